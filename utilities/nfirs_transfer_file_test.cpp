#include "utilities/nfirs_transfer_file.h"

#include <gtest/gtest.h>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::write_file;

// A transfer record: the line's characters 1 to 17 as given, blank-filled to
// the 82 bytes of a record.
std::string record(std::string_view start) {
  std::string bytes(start);
  bytes.resize(82, ' ');
  return bytes;
}

TEST(NfirsTransferFile, MonthAbbreviationsWithJanuaryForAnyOtherMonth) {
  const struct {
    int month;
    std::string_view abbreviation;
  } cases[] = {{1, "JAN"},  {2, "FEB"}, {3, "MAR"},  {6, "JUN"},  {9, "SEP"},
               {12, "DEC"}, {0, "JAN"}, {13, "JAN"}, {-3, "JAN"}, {99, "JAN"}};
  for (const auto& c : cases) EXPECT_EQ(month_abbreviation(c.month), c.abbreviation) << c.month;
}

TEST(NfirsTransferFile, MonthIsReadFromCharacters16And17) {
  const struct {
    std::string_view start;
    int month;
  } cases[] = {
      {"10123450000004203", 3}, {"10123450000004212", 12}, {"10123450000004213", 13},
      {"101234500000042 7", 7}, {"1012345000000427 ", 7},  {"101234500000042AB", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(transfer_month(record(c.start)), c.month) << c.start;
  EXPECT_EQ(month_abbreviation(transfer_month(record("10123450000004213"))), "JAN");
}

TEST(NfirsTransferFile, NameFromTheTrimmedIdOfLettersAndDigitsOnly) {
  const struct {
    std::string_view id;
    int month;
    std::optional<std::string> name;
  } cases[] = {
      {"12345", 3, "12345MAR.TRN"}, {"123  ", 3, "123MAR.TRN"}, {"  123", 12, "123DEC.TRN"},
      {"AB1x ", 13, "AB1xJAN.TRN"}, {"7", 1, "7JAN.TRN"},       {"12 45", 3, std::nullopt},
      {"     ", 3, std::nullopt},   {"", 3, std::nullopt},      {"../..", 3, std::nullopt},
      {"a/b", 3, std::nullopt},     {"1.2", 3, std::nullopt},   {"123456", 3, std::nullopt},
      {"\t1234", 3, std::nullopt},  {"12-4", 3, std::nullopt},  {std::string_view("12\0", 3), 3, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(nfirs_transfer_file_name(c.id, c.month), c.name) << "id \"" << c.id << "\"";
}

TEST(NfirsTransferFile, LineIsItsEightyCharactersAndCrLf) {
  std::string bytes = record("10123450000004203");
  bytes[79] = 'Z';
  bytes[80] = 'x';  // the record's two unused bytes are not part of the line
  EXPECT_EQ(transfer_file_line(bytes), bytes.substr(0, 80) + "\r\n");
  EXPECT_EQ(transfer_file_line("SHORT"), "SHORT" + std::string(75, ' ') + "\r\n");
}

TEST(NfirsTransferFile, ReportsCountWhereCharacters8To15Change) {
  // Characters 1 to 7 (the kind of line and the rest of the key) do not
  // start a report; a report seen before counts again when it comes back.
  const std::vector<std::pair<std::vector<std::string_view>, int>> cases = {
      {{}, 0},
      {{"10AAAAA00000001"}, 1},
      {{"10AAAAA00000001", "11BBBBB00000001", "12AAAAA00000001"}, 1},
      {{"10AAAAA00000001", "10AAAAA00000002", "11AAAAA00000002", "10AAAAA00000003"}, 3},
      {{"10AAAAA00000001", "10AAAAA00000002", "10AAAAA00000001"}, 3},
      {{"10AAAAA        ", "10AAAAA        "}, 1},
  };
  for (const auto& [lines, expected] : cases) {
    ReportCounter counter;
    for (std::string_view line : lines) counter.add(record(line));
    EXPECT_EQ(counter.reports_transferred(), expected) << lines.size() << " lines";
  }
}

TEST(NfirsTransferFile, WritesTheWholeFileOrLeavesTheOldOne) {
  TempDirectory dir;
  write_transfer_file(dir / "12345MAR.TRN", "ONE\r\n");
  EXPECT_EQ(read_file(dir / "12345MAR.TRN"), "ONE\r\n");
  write_transfer_file(dir / "12345MAR.TRN", "");
  EXPECT_EQ(read_file(dir / "12345MAR.TRN"), "");
  write_transfer_file(dir / "12345MAR.TRN", "TWO\r\n");

  // The temporary cannot be made: the file under the real name is as it was.
  std::filesystem::create_directories(dir / "12345MAR.TRN.NEW" / "in the way");
  EXPECT_THROW(write_transfer_file(dir / "12345MAR.TRN", "THREE\r\n"), PlatformError);
  EXPECT_EQ(read_file(dir / "12345MAR.TRN"), "TWO\r\n");

  // A diskette directory that is gone.
  EXPECT_THROW(write_transfer_file(dir / "gone" / "12345MAR.TRN", "ONE\r\n"), PlatformError);
  EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

}  // namespace
}  // namespace firedesk
