#include "records/date_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using Items = std::vector<std::string>;

TEST(QuotedLine, WritesQuotedItemsAndCrLfReplacingTheOldFile) {
  testing::TempDirectory dir;
  const auto path = dir / "LINE.DAT";
  testing::write_file(path, std::string(500, 'x'));
  write_quoted_line(path, {"01", "15", "86"});
  EXPECT_EQ(testing::read_file(path), "\"01\",\"15\",\"86\"\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "LINE.DAT.NEW"));
  EXPECT_EQ(read_quoted_line(path), (Items{"01", "15", "86"}));
}

TEST(QuotedLine, ReadsItemsWithOrWithoutQuotesAndAnyLineEnd) {
  const struct {
    const char* bytes;
    Items items;
  } cases[] = {
      {"\"01\",\"15\",\"86\"\r\n", {"01", "15", "86"}},
      {"01,15,86\r\n", {"01", "15", "86"}},
      {"01,\"15\", 86 \n", {"01", "15", "86"}},
      {"01,15,86", {"01", "15", "86"}},
      {"A\rB,C\r\n", {"A"}},
      {"\"A,B\" , \" C \"\r\nnext line", {"A,B", " C "}},
      {"\"unclosed", {"unclosed"}},
      {"1,,\"\",", {"1", "", "", ""}},
      {"", {}},
      {"   \r\n", {}},
      {"\r\n01,02\r\n", {}},
  };
  testing::TempDirectory dir;
  const auto path = dir / "LINE.DAT";
  for (const auto& c : cases) {
    testing::write_file(path, c.bytes);
    EXPECT_EQ(read_quoted_line(path), c.items) << '"' << c.bytes << '"';
  }
}

TEST(QuotedLine, AMissingFileIsNoLine) {
  testing::TempDirectory dir;
  EXPECT_EQ(read_quoted_line(dir / "NONE.DAT"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(dir / "NONE.DAT"));
}

TEST(QuotedLine, AFifoOrADirectoryIsRefusedWithoutWaiting) {
  testing::TempDirectory dir;
  // No writer is on the FIFO: a plain open for reading would wait for one.
  ASSERT_EQ(::mkfifo((dir / "FIFO.DAT").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "DIRECTORY.DAT");
  for (const auto& [name, kind] : {std::pair{"FIFO.DAT", "a FIFO"}, std::pair{"DIRECTORY.DAT", "a directory"}}) {
    try {
      read_quoted_line(dir / name);
      ADD_FAILURE() << name << " was read";
    } catch (const PlatformError& error) {
      EXPECT_EQ(std::string(error.what()),
                "cannot open " + (dir / name).string() + ": it is " + kind + ", not a regular file");
    }
  }
}

TEST(QuotedLine, ItemsThatCannotBeReadBackAreRefused) {
  testing::TempDirectory dir;
  EXPECT_THROW(write_quoted_line(dir / "LINE.DAT", {"A\"B"}), std::invalid_argument);
  EXPECT_THROW(write_quoted_line(dir / "LINE.DAT", {"A\r\nB"}), std::invalid_argument);
  EXPECT_THROW(write_text_line(dir / "LINE.DAT", "A\nB"), std::invalid_argument);
  EXPECT_FALSE(std::filesystem::exists(dir / "LINE.DAT"));
}

TEST(ReportDateFiles, RoundTripInTheirFiles) {
  testing::TempDirectory dir;
  EXPECT_EQ(read_report_date_range(dir.path()), std::nullopt);
  EXPECT_EQ(read_report_month_end(dir.path()), std::nullopt);

  const ReportDateRange range{"01", "15", "86", "02", "28", "86"};
  write_report_date_range(dir.path(), range);
  EXPECT_EQ(testing::read_file(dir / REPORT_DATES_FILE), "\"01\",\"15\",\"86\",\"02\",\"28\",\"86\"\r\n");
  EXPECT_EQ(read_report_date_range(dir.path()), range);

  const ReportMonthEnd month_end{"06", "30", "87"};
  write_report_month_end(dir.path(), month_end);
  EXPECT_EQ(testing::read_file(dir / TEST_DATE_FILE), "\"06\",\"30\",\"87\"\r\n");
  EXPECT_EQ(read_report_month_end(dir.path()), month_end);
}

TEST(ReportDateFiles, APreparedRangeTakesItsPlaceOnlyWhenCommitted) {
  testing::TempDirectory dir;
  const ReportDateRange range{"03", "01", "86", "03", "31", "86"};
  { ReplacementFile abandoned = prepare_report_date_range(dir.path(), range); }
  EXPECT_TRUE(testing::snapshot(dir.path()).empty());
  ReplacementFile prepared = prepare_report_date_range(dir.path(), range);
  EXPECT_FALSE(std::filesystem::exists(dir / REPORT_DATES_FILE));
  prepared.commit();
  EXPECT_EQ(read_report_date_range(dir.path()), range);
}

TEST(ReportDateFiles, AWrongNumberOfItemsIsReportedWithTheFileName) {
  testing::TempDirectory dir;
  testing::write_file(dir / TEST_DATE_FILE, "06,30\r\n");
  testing::write_file(dir / REPORT_DATES_FILE, "01,15,86,02,28,86,99\r\n");
  try {
    read_report_month_end(dir.path());
    FAIL() << "two items read as a date";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find("TESTDATE.DAT"), std::string::npos) << error.what();
  }
  EXPECT_THROW(read_report_date_range(dir.path()), PlatformError);
}

}  // namespace
}  // namespace firedesk
