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

TEST_F(CodeDescriptionLookup, AnEntryCountBeyondTheIndexStillFindsWhatIsThere) {
  CodeDescriptionTable table(dir_.path(), entry_count_ + 50);
  EXPECT_NE(look_up_code_description(table, "1141100", "7", 1), "");
  CodeDescriptionTable no_entries(dir_.path(), 0);
  EXPECT_EQ(look_up_code_description(no_entries, "1141100", "7", 1), "");
}

TEST_F(CodeDescriptionLookup, OpensWithTheCountThatEod04Keeps) {
  RecordFile eod04(dir_.path() / "EOD04.DAT", ENTRY_COUNTS_RECORD_LENGTH);
  EntryCountsRecord counts;
  counts.values[EntryCountValue::code_index_count] = 2.0;  // the first two keys: 1052100 and 1052110
  write_entry_counts(eod04, 1, counts);
  CodeDescriptionTable table = open_code_descriptions(dir_.path());
  EXPECT_NE(look_up_code_description(table, "1052110", "11", 2), "");
  EXPECT_EQ(look_up_code_description(table, "10521X0", "05", 2), "");
}

TEST(CodeDescriptionTable, WithoutEod04NothingIsOpenedOrCreated) {
  testing::TempDirectory dir;
  EXPECT_THROW(open_code_descriptions(dir.path()), PlatformError);
  EXPECT_TRUE(testing::snapshot(dir.path()).empty());
}

TEST(CodeDescriptionTable, MissingFilesGiveNoDescriptions) {
  testing::TempDirectory dir;
  CodeDescriptionTable table(dir.path(), 12);
  EXPECT_EQ(look_up_code_description(table, "1052110", "11", 2), "");
}

}  // namespace
}  // namespace firedesk
