#include "records/code_descriptions.h"

#include <gtest/gtest.h>

#include "foundation/platform_error.h"
#include "records/code_description_files.h"
#include "records/code_list.h"
#include "records/code_table_keys.h"
#include "records/entry_counts_record.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

constexpr const char* CODES =
    "TABLE 1052100 TYPE OF SITUATION FOUND\n"
    "1052100 05 FIVE\n"
    "1052100 11 STRUCTURE FIRE\n"
    "TABLE 1091000 FIXED PROPERTY USE\n"
    "1091000 4 RESIDENTIAL\n"
    "1091000 419 ONE OR TWO FAMILY DWELLING\n"
    "TABLE 1141100 EXTENT OF FLAME DAMAGE\n"
    "1141100 7 SEVEN\n";

class CodeDescriptionLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    CodeDescriptionFiles files =
        prepare_code_description_files(dir_.path(), build_code_description_records(parse_code_list(CODES)));
    files.data.commit();
    files.index.commit();
    entry_count_ = files.entry_count;
  }
  std::string look_up(std::string_view key, std::string_view code, int width) {
    CodeDescriptionTable table(dir_.path(), entry_count_);
    const std::string found = look_up_code_description(table, key, code, width);
    return found.substr(0, found.find_last_not_of(' ') + 1);
  }

  testing::TempDirectory dir_;
  std::uint32_t entry_count_ = 0;
};

TEST_F(CodeDescriptionLookup, FindsCodesUnderTheirKeys) {
  EXPECT_EQ(entry_count_, 6u);  // 1052100, 10521X0, 1052110, 1091000, 1091410, 1141100
  EXPECT_EQ(look_up(decade_table_key("1052100", 1), "11", 2), "STRUCTURE FIRE");
  EXPECT_EQ(look_up(decade_table_key("1052100", 0), "05", 2), "FIVE");
  EXPECT_EQ(look_up(hundred_table_key("1091000", 4, 1), "419", 3), "ONE OR TWO FAMILY DWELLING");
  EXPECT_EQ(look_up("1091000", "4", 1), "RESIDENTIAL");
  EXPECT_EQ(look_up("1141100", "7", 1), "SEVEN");
  EXPECT_EQ(look_up("1141100", "6", 1), "");
  EXPECT_EQ(look_up("1052150", "51", 2), "");
}

TEST_F(CodeDescriptionLookup, AMissingKeyFindsNothingEvenAfterAFoundOne) {
  CodeDescriptionTable table(dir_.path(), entry_count_);
  EXPECT_NE(look_up_code_description(table, "1052110", "11", 2), "");
  EXPECT_EQ(look_up_code_description(table, "1052120", "11", 2), "");
  EXPECT_NE(look_up_code_description(table, "1052110", "11", 2), "");
}

TEST_F(CodeDescriptionLookup, OpensWithTheCountThatEod04Keeps) {
  RecordFile eod04(dir_.path() / "EOD04.DAT", ENTRY_COUNTS_RECORD_LENGTH);
  EntryCountsRecord counts;
  counts.values[EntryCountValue::code_index_count] = static_cast<double>(entry_count_);
  write_entry_counts(eod04, 1, counts);
  CodeDescriptionTable table = open_code_descriptions(dir_.path());
  EXPECT_NE(look_up_code_description(table, "1052110", "11", 2), "");
  counts.values[EntryCountValue::code_index_count] = 2.0;
  write_entry_counts(eod04, 1, counts);
  try {
    (void)open_code_descriptions(dir_.path());
    ADD_FAILURE() << "a count that is not the index's was taken";
  } catch (const PlatformError& error) {
    EXPECT_STREQ(error.what(), "ZKR06001.IDX: holds 6 entries, but EOD04.DAT counts 2");
  }
}

TEST(CodeDescriptionTable, WithoutEod04NothingIsOpenedOrCreated) {
  testing::TempDirectory dir;
  EXPECT_THROW(open_code_descriptions(dir.path()), PlatformError);
  EXPECT_TRUE(testing::snapshot(dir.path()).empty());
}

// A damaged table is an error naming the file, never descriptions printed
// blank, and it leaves the directory as it was: a missing file is not
// created.
TEST_F(CodeDescriptionLookup, ADamagedTableIsAnErrorNamingTheFile) {
  constexpr std::size_t R = CODE_DESCRIPTION_RECORD_LENGTH;
  constexpr std::size_t E = 15;  // an index entry
  const std::string data = testing::read_file(dir_ / "ZKR06001.DAT");
  const std::string index = testing::read_file(dir_ / "ZKR06001.IDX");
  const struct {
    const char* label;
    std::string data;  // "-": the file is removed
    std::string index;
    std::uint32_t count;
    const char* message;
  } cases[] = {
      {"data file missing", "-", index, 6,
       "the code descriptions are missing: ZKR06001.DAT is not in the data directory; it comes with the "
       "installation"},
      {"index missing", data, "-", 6, "the code descriptions are missing: ZKR06001.IDX is not in the data directory"},
      {"data file empty", "", index, 6, "ZKR06001.IDX: holds 6 entries, but ZKR06001.DAT holds 0 records, each with"},
      {"data file cut", data.substr(0, data.size() - 1), index, 6, "ZKR06001.DAT: its last 399 bytes make no whole"},
      {"index extended", data, index + "1", 6, "ZKR06001.IDX: its last 1 bytes make no whole record"},
      {"index cut by an entry", data, index.substr(0, index.size() - E), 6,
       "ZKR06001.IDX: holds 5 entries, but EOD04.DAT counts 6"},
      {"a count of more entries", data, index, 7, "ZKR06001.IDX: holds 6 entries, but EOD04.DAT counts 7"},
      {"a record zeroed", data.substr(0, R) + std::string(R, '\0') + data.substr(2 * R), index, 6,
       "ZKR06001.IDX entry 2: names record 2 of ZKR06001.DAT, whose table key is "
       "\"\\x00\\x00\\x00\\x00\\x00\\x00\\x00\", not \"1052110\""},
      {"records swapped", data.substr(R, R) + data.substr(0, R) + data.substr(2 * R), index, 6,
       "ZKR06001.IDX entry 1: names record 1 of ZKR06001.DAT, whose table key is \"1052110\", not \"1052100\""},
      {"entries swapped", data, index.substr(E, E) + index.substr(0, E) + index.substr(2 * E), 6,
       "ZKR06001.IDX entry 2: its key \"1052100\" is not above \"1052110\" of entry 1: the index must ascend, each "
       "key once"},
      {"an entry beyond the file", data, index.substr(0, 5 * E) + "1141100000009  ", 6,
       "ZKR06001.IDX entry 6: names record 9 of ZKR06001.DAT, which holds 6 records"},
  };
  for (const auto& c : cases) {
    testing::TempDirectory dir;
    if (std::string(c.data) != "-") testing::write_file(dir / "ZKR06001.DAT", c.data);
    if (std::string(c.index) != "-") testing::write_file(dir / "ZKR06001.IDX", c.index);
    const testing::DirectorySnapshot before = testing::snapshot(dir.path());
    try {
      CodeDescriptionTable table(dir.path(), c.count);
      ADD_FAILURE() << c.label << ": taken";
    } catch (const PlatformError& error) {
      EXPECT_EQ(std::string(error.what()).find(c.message), 0U) << c.label << ": " << error.what();
    }
    EXPECT_EQ(testing::snapshot(dir.path()), before) << c.label;
  }
}

}  // namespace
}  // namespace firedesk
