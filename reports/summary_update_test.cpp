#include "reports/summary_update.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/platform_error.h"
#include "records/summary_records.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::write_file;

std::string situation_summary(std::string key, long double month, long double year) {
  ReportSummaryRecord record;
  record.summary_key = std::move(key);
  record.table_key = "1052100";
  record.double_1 = month;
  record.double_2 = year;
  record.double_3 = 3;
  record.double_4 = 9;
  return encode_report_summary(record);
}

const std::string MONTH = situation_summary("0110", 1, 4) + situation_summary("0111", 2, 5);
const std::string PRIOR = situation_summary("0110", 3, 3);

TEST(SummaryUpdate, TheMonthsSummariesBecomeThePriorOnes) {
  for (const bool prior_exists : {true, false}) {
    TempDirectory dir;
    write_file(dir / "ZKR04008.DAT", MONTH);
    if (prior_exists) write_file(dir / "ZKR04010.DAT", PRIOR);
    EXPECT_TRUE(update_report_summaries(dir.path()));
    EXPECT_EQ(read_file(dir / "ZKR04010.DAT"), MONTH);
    EXPECT_FALSE(std::filesystem::exists(dir / "ZKR04008.DAT"));
    EXPECT_FALSE(update_report_summaries(dir.path())) << "a second update has nothing to take";
    EXPECT_EQ(read_file(dir / "ZKR04010.DAT"), MONTH);
  }
}

TEST(SummaryUpdate, AnEmptyOrMissingMonthChangesNothing) {
  for (const bool month_exists : {true, false}) {
    TempDirectory dir;
    if (month_exists) write_file(dir / "ZKR04008.DAT", "");
    write_file(dir / "ZKR04010.DAT", PRIOR);
    const testing::DirectorySnapshot before = testing::snapshot(dir.path());
    EXPECT_FALSE(update_report_summaries(dir.path()));
    EXPECT_EQ(testing::snapshot(dir.path()), before) << "a missing ZKR04008.DAT is not created";
  }
}

TEST(SummaryUpdate, ADamagedMonthIsAnErrorAndNothingIsRenamed) {
  constexpr std::size_t L = REPORT_SUMMARY_RECORD_LENGTH;
  const struct {
    const char* label;
    std::string month;
    const char* message;
  } cases[] = {
      {"shorter than one summary", MONTH.substr(0, L - 1), "ZKR04008.DAT: its last 89 bytes make no whole record"},
      {"a summary zeroed", MONTH.substr(0, L) + std::string(L, '\0'), "ZKR04008.DAT record 2: its key"},
      {"summaries swapped", MONTH.substr(L) + MONTH.substr(0, L),
       "ZKR04008.DAT record 2: its key \"0110     \" is below that of record 1"},
  };
  for (const auto& c : cases) {
    TempDirectory dir;
    write_file(dir / "ZKR04008.DAT", c.month);
    write_file(dir / "ZKR04010.DAT", PRIOR);
    const testing::DirectorySnapshot before = testing::snapshot(dir.path());
    try {
      update_report_summaries(dir.path());
      ADD_FAILURE() << c.label << ": renamed";
    } catch (const PlatformError& error) {
      EXPECT_EQ(std::string(error.what()).find(c.message), 0U) << c.label << ": " << error.what();
    }
    EXPECT_EQ(testing::snapshot(dir.path()), before) << c.label;
  }
}

}  // namespace
}  // namespace firedesk
