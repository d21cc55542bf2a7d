#include "utilities/month_end_reset.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "records/entry_counts_record.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::DirectorySnapshot;
using testing::read_file;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

std::string counts(std::array<double, 10> values) {
  EntryCountsRecord record;
  record.values = values;
  return encode_entry_counts(record);
}

// A month closed by the edit list: working files of the month (50
// incidents and their casualties and comments), the month's copies (20
// incidents, 3 civilian and 2 fire service casualties, 1 comment), the
// carried files (4, 1, 0, 2) and the transfer lines.
class MonthEndReset : public ::testing::Test {
 protected:
  void SetUp() override {
    eod04_ = counts({50, 20, 30, 40, 5, 66, 7, 8, 9, 10}) + counts({20, 3, 1, 2, 0, 0, 0, 0, 0, 0}) +
             counts({4, 1, 0, 2, 99, 99, 99, 99, 99, 99});
    write_file(data_ / "EOD04.DAT", eod04_);
    const char* kinds[] = {"1", "2", "3", "4"};
    const std::size_t lengths[] = {450, 110, 1430, 100};
    for (int i = 0; i < 4; ++i) {
      write_file(data_ / ("ZKR0400" + std::string(kinds[i]) + ".DAT"), std::string(lengths[i], 'W'));
      write_file(data_ / ("ZKR0400" + std::string(kinds[i]) + ".IDX"), "WORKING INDEX " + std::string(kinds[i]));
      write_file(data_ / ("ZKR0640" + std::string(kinds[i]) + ".DAT"), std::string(lengths[i], 'M'));
      write_file(data_ / ("ZKR0650" + std::string(kinds[i]) + ".DAT"), std::string(lengths[i], 'C'));
      write_file(data_ / ("ZKR0650" + std::string(kinds[i]) + ".IDX"), "CARRIED INDEX " + std::string(kinds[i]));
    }
    std::string month_index;
    append_index_entry(month_index, "R1", 1, 8);
    write_file(data_ / "ZKR06401.IDX", month_index);
    write_file(data_ / "ZKR04901.DAT", std::string(82, 'T'));
    write_file(data_ / "HSTY4001.DAT", std::string(450 * 3, 'Y'));
  }

  // What the reset leaves whether or not the month goes to the history.
  void expect_next_month() {
    const char* kinds[] = {"1", "2", "3", "4"};
    const std::size_t lengths[] = {450, 110, 1430, 100};
    for (int i = 0; i < 4; ++i) {
      const std::string kind = kinds[i];
      EXPECT_EQ(read_file(data_ / ("ZKR0400" + kind + ".DAT")), std::string(lengths[i], 'C')) << kind;
      EXPECT_EQ(read_file(data_ / ("ZKR0400" + kind + ".IDX")), "CARRIED INDEX " + kind) << kind;
      EXPECT_FALSE(std::filesystem::exists(data_ / ("ZKR0650" + kind + ".DAT"))) << kind;
      EXPECT_FALSE(std::filesystem::exists(data_ / ("ZKR0650" + kind + ".IDX"))) << kind;
      EXPECT_EQ(read_file(data_ / ("ZKR0640" + kind + ".DAT")), std::string(lengths[i], 'M')) << kind;
    }
    EXPECT_FALSE(std::filesystem::exists(data_ / "ZKR04901.DAT"));
    EXPECT_FALSE(std::filesystem::exists(data_ / "COMMIT.JNL"));
    // Record 1 counts the carried files; its values 5 to 10 and records 2
    // and 3 stay as they were.
    EXPECT_EQ(read_file(data_ / "EOD04.DAT"), counts({4, 1, 0, 2, 5, 66, 7, 8, 9, 10}) + eod04_.substr(75));
    EXPECT_EQ(missing_carried_files(data_.path()).size(), 8u);
  }

  TempDirectory data_;
  std::string eod04_;
};

TEST_F(MonthEndReset, WithoutTheYearToDateTheHistoryIsUntouched) {
  reset_working_files(data_.path(), YearToDate::untouched);
  expect_next_month();
  EXPECT_EQ(read_file(data_ / "HSTY4001.DAT"), std::string(450 * 3, 'Y'));
  EXPECT_FALSE(std::filesystem::exists(data_ / "HSTY4001.IDX"));
  EXPECT_FALSE(std::filesystem::exists(data_ / "HSTY4002.DAT"));
}

TEST_F(MonthEndReset, WithTheYearToDateTheMonthIsAppendedInTheSameStep) {
  reset_working_files(data_.path(), YearToDate::month_appended);
  expect_next_month();
  EXPECT_EQ(read_file(data_ / "HSTY4001.DAT"), std::string(450 * 3, 'Y') + std::string(450, 'M'));
  std::string entry;
  append_index_entry(entry, "R1", 4, 8);
  EXPECT_EQ(read_file(data_ / "HSTY4001.IDX"), entry);
  EXPECT_EQ(read_file(data_ / "HSTY4002.DAT"), std::string(110, 'M'));
  EXPECT_EQ(read_file(data_ / "HSTY4004.DAT"), std::string(100, 'M'));
  EXPECT_FALSE(std::filesystem::exists(data_ / "HSTY4003.DAT"));
}

TEST_F(MonthEndReset, AMissingTransferFileIsNoObstacle) {
  std::filesystem::remove(data_ / "ZKR04901.DAT");
  reset_working_files(data_.path(), YearToDate::untouched);
  expect_next_month();
}

TEST_F(MonthEndReset, MissingCarriedFilesAreNamedInOrderAndStopTheResetWithNothingChanged) {
  EXPECT_TRUE(missing_carried_files(data_.path()).empty());
  std::filesystem::remove(data_ / "ZKR06503.IDX");
  std::filesystem::remove(data_ / "ZKR06501.DAT");
  EXPECT_EQ(missing_carried_files(data_.path()), (std::vector<std::string>{"ZKR06501.DAT", "ZKR06503.IDX"}));

  const DirectorySnapshot before = snapshot(data_.path());
  for (const YearToDate year_to_date : {YearToDate::untouched, YearToDate::month_appended}) {
    EXPECT_THROW(reset_working_files(data_.path(), year_to_date), PlatformError);
    EXPECT_EQ(snapshot(data_.path()), before);
  }
}

TEST_F(MonthEndReset, AnAppendThatCannotBeMadeResetsNothing) {
  std::string month_index;
  append_index_entry(month_index, "R1", INDEX_MAX_RECORD_NUMBER, 8);
  write_file(data_ / "ZKR06401.IDX", month_index);
  const DirectorySnapshot before = snapshot(data_.path());
  EXPECT_THROW(reset_working_files(data_.path(), YearToDate::month_appended), PlatformError);
  EXPECT_EQ(snapshot(data_.path()), before);
}

TEST_F(MonthEndReset, AnythingButAFileWhereTheResetPutsOneIsAnErrorBeforeAnythingChanges) {
  const struct {
    std::string name;
    bool named_pipe;
    std::string message;
  } cases[] = {
      {"ZKR04001.DAT", false,
       "ZKR04001.DAT: is a directory, not a data file, so the reset cannot put ZKR06501.DAT in its place"},
      {"ZKR04003.IDX", true,
       "ZKR04003.IDX: is a named pipe, not a data file, so the reset cannot put ZKR06503.IDX in its place"},
      {"ZKR04901.DAT", false, "ZKR04901.DAT: is a directory, not the transfer file, so the reset cannot remove it"},
  };
  for (const auto& c : cases) {
    SetUp();
    const std::filesystem::path path = data_ / c.name;
    std::filesystem::remove(path);
    if (c.named_pipe) {
      ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    } else {
      std::filesystem::create_directory(path);
    }
    try {
      check_reset_targets(data_.path());
      ADD_FAILURE() << c.name;
    } catch (const PlatformError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    // The files are listed, not read: the named pipe would block a read.
    std::vector<std::filesystem::path> before(std::filesystem::directory_iterator(data_.path()), {});
    EXPECT_THROW(reset_working_files(data_.path(), YearToDate::month_appended), PlatformError) << c.name;
    std::vector<std::filesystem::path> after(std::filesystem::directory_iterator(data_.path()), {});
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before) << c.name;
    EXPECT_EQ(read_file(data_ / "EOD04.DAT"), eod04_) << c.name;
    EXPECT_EQ(read_file(data_ / "ZKR06501.DAT"), std::string(450, 'C')) << c.name;
    std::filesystem::remove_all(path);
  }
}

TEST(MonthEndCounts, RecordTwoIsReadAndRecordsTwoAndThreeAreRequired) {
  TempDirectory data;
  EXPECT_THROW(read_month_end_counts(data.path()), PlatformError);
  EXPECT_FALSE(std::filesystem::exists(data / "EOD04.DAT"));
  EXPECT_THROW(reset_working_files(data.path(), YearToDate::untouched), PlatformError);
  EXPECT_FALSE(std::filesystem::exists(data / "EOD04.DAT"));

  const std::string record1 = counts({1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const std::string record2 = counts({2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const std::string record3 = counts({3, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // An installation that has never closed a month, and one whose record 3
  // is cut short.
  for (const std::string& stored : {record1, record1 + record2, record1 + record2 + record3.substr(0, 74)}) {
    write_file(data / "EOD04.DAT", stored);
    EXPECT_THROW(read_month_end_counts(data.path()), PlatformError);
    EXPECT_EQ(read_file(data / "EOD04.DAT"), stored);
  }
  write_file(data / "EOD04.DAT", record1 + record2 + record3);
  EXPECT_EQ(read_month_end_counts(data.path()), record2);

  // A piece of a record after them: the file was cut or added to.
  for (const std::string& stored :
       {record1 + record2 + record3 + "X", record1 + record2 + record3 + record1.substr(1)}) {
    write_file(data / "EOD04.DAT", stored);
    try {
      read_month_end_counts(data.path());
      ADD_FAILURE() << stored.size();
    } catch (const PlatformError& error) {
      EXPECT_EQ(std::string(error.what()),
                "EOD04.DAT: its last " + std::to_string(stored.size() - 225) +
                    " bytes make no whole record (the file is cut short or has a piece added)");
    }
  }

  // Cut short before record 1 ends: the counts of the working files are
  // what is missing.
  write_file(data / "EOD04.DAT", record1.substr(0, 74));
  EXPECT_THROW(read_month_end_counts(data.path()), MissingControlRecord);
  EXPECT_EQ(read_file(data / "EOD04.DAT"), record1.substr(0, 74));
}

}  // namespace
}  // namespace firedesk
