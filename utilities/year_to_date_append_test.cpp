/*
 * Exercises the step that adds a month's ZKR064 files to the HSTY40 year-to-date files, and the
 * check that the year files are sound. The tests fill a temporary directory with generated data
 * and index files, run one of the two functions and compare what is on disk or the error thrown.
 * The append hands back ReplacementFile objects, so the tests that expect a result commit them
 * before reading. Month entries gain the number of records the year's data file already held,
 * which ties each index to its data file. Refused input must leave the directory as it was.
 */
#include "utilities/year_to_date_append.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

// `count` records of `length` bytes, each filled with a letter that tells
// which file and which record it is.
std::string records(std::size_t count, std::size_t length, char first) {
  std::string bytes;
  // The letter repeats after 20 records, so 'a' runs to 't' and record 21 is 'a' again. Starting
  // the year at 'a' and the month at 'A' keeps the two apart in a joined file.
  for (std::size_t i = 0; i < count; ++i) bytes += std::string(length, static_cast<char>(first + i % 20));
  return bytes;
}

// Entries 1 to `count` keyed "K<n>" naming records `first_record`, ...
std::string entries(std::size_t count, std::size_t key_length, std::uint32_t first_record, char tag) {
  std::string bytes;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Keys restart at 1 whatever first_record is. With first_record 101 and tag 'M', the first
    // entry is key "M1" naming record 101, so an expected index can keep the month's keys while
    // its record numbers move on.
    append_index_entry(bytes, std::string(1, tag) + std::to_string(i + 1), first_record + i, key_length);
  }
  return bytes;
}

void commit_all(std::vector<ReplacementFile>& files) {
  for (ReplacementFile& file : files) file.commit();
}

TEST(YearToDateAppend, TheMonthFollowsTheYearAndItsEntriesNameTheirOwnRecords) {
  TempDirectory data;
  // 100 incidents of the year so far and 20 of the month; 7 and 3 civilian
  // casualties; no fire service casualties in the year yet, 2 this month.
  write_file(data / "HSTY4001.DAT", records(100, 450, 'a'));
  write_file(data / "HSTY4001.IDX", entries(100, 8, 1, 'Y'));
  write_file(data / "ZKR06401.DAT", records(20, 450, 'A'));
  write_file(data / "ZKR06401.IDX", entries(20, 8, 1, 'M'));
  write_file(data / "HSTY4002.DAT", records(7, 110, 'a'));
  write_file(data / "HSTY4002.IDX", entries(7, 11, 1, 'Y'));
  write_file(data / "ZKR06402.DAT", records(3, 110, 'A'));
  write_file(data / "ZKR06402.IDX", entries(3, 11, 1, 'M'));
  write_file(data / "ZKR06404.DAT", records(2, 100, 'A'));
  write_file(data / "ZKR06404.IDX", entries(2, 11, 1, 'M'));
  // Comments never go to the year-to-date history.
  write_file(data / "ZKR06403.DAT", records(1, 1430, 'C'));

  std::vector<ReplacementFile> files = year_to_date_with_month_appended(data.path());
  // Three pairs of data and index file, counting the HSTY4004 pair, which is not on disk
  // beforehand.
  ASSERT_EQ(files.size(), 6u);
  commit_all(files);

  EXPECT_EQ(read_file(data / "HSTY4001.DAT"), records(100, 450, 'a') + records(20, 450, 'A'));
  // The month's own numbers 1 to 20 become 101 to 120, since 100 records stand before them.
  EXPECT_EQ(read_file(data / "HSTY4001.IDX"), entries(100, 8, 1, 'Y') + entries(20, 8, 101, 'M'));
  EXPECT_EQ(read_file(data / "HSTY4002.DAT"), records(7, 110, 'a') + records(3, 110, 'A'));
  EXPECT_EQ(read_file(data / "HSTY4002.IDX"), entries(7, 11, 1, 'Y') + entries(3, 11, 8, 'M'));
  EXPECT_EQ(read_file(data / "HSTY4004.DAT"), records(2, 100, 'A'));
  // With no year file there are 0 records to add, so the month's entries keep numbers 1 and 2.
  EXPECT_EQ(read_file(data / "HSTY4004.IDX"), entries(2, 11, 1, 'M'));
  EXPECT_FALSE(std::filesystem::exists(data / "HSTY4003.DAT"));
}

TEST(YearToDateAppend, EntriesAreRenumberedByTheRecordsTheYearHeldNotByItsEntries) {
  TempDirectory data;
  // A year whose index is behind its data file (entries not yet rebuilt):
  // the month's records still stand after all 5 data records.
  write_file(data / "HSTY4001.DAT", records(5, 450, 'a'));
  write_file(data / "HSTY4001.IDX", entries(2, 8, 1, 'Y'));
  write_file(data / "ZKR06401.DAT", records(2, 450, 'A'));
  // The month's index in its sorted order: record 2 first.
  std::string month_index;
  append_index_entry(month_index, "00000001", 2, 8);
  append_index_entry(month_index, "00000002", 1, 8);
  write_file(data / "ZKR06401.IDX", month_index);

  std::vector<ReplacementFile> files = year_to_date_with_month_appended(data.path());
  commit_all(files);

  std::string expected = entries(2, 8, 1, 'Y');
  // The shift is the 5 data records, not the 2 entries: 2 becomes 7 and 1 becomes 6. The entries
  // keep the order of the month's index and are not sorted by record number.
  append_index_entry(expected, "00000001", 7, 8);
  append_index_entry(expected, "00000002", 6, 8);
  EXPECT_EQ(read_file(data / "HSTY4001.IDX"), expected);
}

TEST(YearToDateAppend, MissingMonthFilesAddNothingAndAreNotCreated) {
  TempDirectory data;
  write_file(data / "HSTY4002.DAT", records(4, 110, 'a'));
  std::vector<ReplacementFile> files = year_to_date_with_month_appended(data.path());
  commit_all(files);

  EXPECT_EQ(read_file(data / "HSTY4002.DAT"), records(4, 110, 'a'));
  EXPECT_EQ(read_file(data / "HSTY4001.DAT"), "");
  for (const char* month :
       {"ZKR06401.DAT", "ZKR06401.IDX", "ZKR06402.DAT", "ZKR06402.IDX", "ZKR06404.DAT", "ZKR06404.IDX"}) {
    EXPECT_FALSE(std::filesystem::exists(data / month)) << month;
  }
}

TEST(YearToDateAppend, ANumberBeyondSixDigitsIsRefusedBeforeAnythingChanges) {
  TempDirectory data;
  write_file(data / "HSTY4001.DAT", records(1, 450, 'a'));
  write_file(data / "HSTY4001.IDX", entries(1, 8, 1, 'Y'));
  write_file(data / "ZKR06401.DAT", records(1, 450, 'A'));
  // The highest number an entry holds: after the year's one record it
  // would be 1000000.
  write_file(data / "ZKR06401.IDX", entries(1, 8, INDEX_MAX_RECORD_NUMBER, 'M'));
  const testing::DirectorySnapshot before = snapshot(data.path());

  try {
    // Nothing is committed here, so the error has to come from the call itself, while the
    // replacements are being prepared.
    year_to_date_with_month_appended(data.path());
    FAIL() << "the append went on";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find("ZKR06401.IDX entry 1"), std::string::npos) << error.what();
  }
  // The whole directory is compared, so the year's data file must be untouched too, though only an
  // index entry was out of range.
  EXPECT_EQ(snapshot(data.path()), before);
}

TEST(YearToDateCheck, AYearOfWholeRecordsOrNoYearAtAllPasses) {
  TempDirectory data;
  EXPECT_NO_THROW(check_year_to_date_files(data.path()));
  // The check must not create the files it finds absent.
  EXPECT_TRUE(std::filesystem::is_empty(data.path()));
  write_file(data / "HSTY4001.DAT", records(3, 450, 'a'));
  write_file(data / "HSTY4001.IDX", entries(3, 8, 1, 'Y'));
  write_file(data / "HSTY4004.DAT", records(2, 100, 'a'));
  write_file(data / "HSTY4004.IDX", entries(2, 11, 1, 'Y'));
  EXPECT_NO_THROW(check_year_to_date_files(data.path()));
}

TEST(YearToDateCheck, APieceOfARecordOrAnEntryThatNamesNoRecordIsAnErrorNamingTheFile) {
  const struct {
    std::string data_file, index_file;  // HSTY4002.DAT and .IDX
    // Start of the expected error text; the message may go on after it. Where an input breaks
    // several rules, this also fixes which is reported first. In the first case 329 bytes are 2
    // records of 110 and 109 over, and that is named before the 3 entries for 2 whole records. In
    // the sixth the counts agree at 3, but the entries name 2, 3 and 4, so entry 3 fails.
    std::string message;
  } cases[] = {
      {records(3, 110, 'a').substr(1), entries(3, 11, 1, 'Y'), "HSTY4002.DAT: its last 109 bytes make no whole record"},
      {records(3, 110, 'a') + "X", entries(3, 11, 1, 'Y'), "HSTY4002.DAT: its last 1 bytes make no whole record"},
      {records(3, 110, 'a'), entries(3, 11, 1, 'Y') + "Y4", "HSTY4002.IDX: its last 2 bytes make no whole entry"},
      {records(2, 110, 'a'), entries(3, 11, 1, 'Y'), "HSTY4002.IDX: holds 3 entries, but HSTY4002.DAT holds 2 records"},
      {"", entries(1, 11, 1, 'Y'), "HSTY4002.IDX: holds 1 entry, but HSTY4002.DAT holds 0 records"},
      {records(3, 110, 'a'), entries(3, 11, 2, 'Y'), "HSTY4002.IDX entry 3: names record 4 of HSTY4002.DAT"},
      {records(3, 110, 'a'), std::string(57, '\0'), "HSTY4002.IDX entry 1: names record 0 of HSTY4002.DAT"},
  };
  for (const auto& c : cases) {
    TempDirectory data;
    write_file(data / "HSTY4002.DAT", c.data_file);
    write_file(data / "HSTY4002.IDX", c.index_file);
    const testing::DirectorySnapshot before = snapshot(data.path());
    try {
      check_year_to_date_files(data.path());
      // Unlike FAIL, this does not leave the test, so the snapshot comparison and the remaining
      // cases still run.
      ADD_FAILURE() << c.message;
    } catch (const PlatformError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
    }
    EXPECT_EQ(snapshot(data.path()), before);
  }
}

TEST(YearToDateCheck, ADirectoryInPlaceOfAFileIsAnError) {
  TempDirectory data;
  // An absent file passes the check, so a directory under that name must not be taken for one.
  std::filesystem::create_directory(data / "HSTY4001.IDX");
  EXPECT_THROW(check_year_to_date_files(data.path()), PlatformError);
}

}  // namespace
}  // namespace firedesk
