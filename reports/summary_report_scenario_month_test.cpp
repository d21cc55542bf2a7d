// The month of summaries that the scenario "reporter_monthly_reports_print_
// every_report" prints, built here from readable records: the test fails
// when the scenario's ZKR04008.DAT is not exactly this month. Run it with
// FIREDESK_WRITE_SCENARIO_MONTH=1 to write the file after changing the month.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "reports/summary_report_test_files.h"

namespace firedesk {
namespace {

using testing::summary;

// A February of a department with two inspection districts, 7 calls in the
// month and 20 in the fiscal year, a structure fire and a car fire among
// them.
std::vector<ReportSummaryRecord> scenario_month() {
  // Except in report 07, the rows of a report add up to the totals that each of them repeats. For
  // report 01 the month counts 3 + 1 + 3 make 7 and the year counts 9 + 4 + 7 make 20; for report
  // 02 the minutes 75 + 25 + 0 make 100. Reports also agree with each other: the 86200 of report
  // 14 is the 85000 of report 15 plus the 1200 of report 17. A changed figure has to be followed
  // into all of these.
  return {
      summary("0111", "1052100", {3, 9, 7, 20}),
      summary("0113", "1052100", {1, 4, 7, 20}),
      summary("0132", "1052100", {3, 7, 7, 20}),
      summary("02A", "", {3, 8, 75, 240}, {7, 20, 100, 445}),
      summary("02B", "", {2, 7, 25, 160}, {7, 20, 100, 445}),
      summary("02C", "", {2, 5, 0, 45}, {7, 20, 100, 445}),
      summary("03001", "", {4, 11, 12, 3}, {30, 77, 7, 20, 44, 121}),
      summary("03002", "", {3, 9, 9, 2}, {14, 44, 7, 20, 44, 121}),
      summary("0400111", "1052100", {2, 5, 7, 20}),
      summary("0400132", "1052100", {2, 4, 7, 20}),
      summary("0400211", "1052100", {1, 4, 7, 20}),
      summary("0400213", "1052100", {1, 4, 7, 20}),
      summary("0400232", "1052100", {1, 3, 7, 20}),
      summary("05001", "", {4, 11, 250, 700}, {120, 20, 7, 20, 380, 1100}),
      summary("05002", "", {3, 9, 130, 400}, {60, 25, 7, 20, 380, 1100}),
      summary("06001", "G", {1, 0, 95, 2}, {1, 210, 1, 1, 140, 2, 2, 330}),
      summary("06002", "R", {0, 1, 45, 0}, {1, 120, 1, 1, 140, 2, 2, 330}),
      summary("07", "", {1, 0, 1, 0}, {0, 0, 2, 1, 1, 0, 0, 0}),
      summary("08000", "1091000", {0, 1, 4, 11}),
      summary("08419", "1091000", {3, 8, 4, 11}),
      summary("08519", "1091000", {1, 2, 4, 11}),
      summary("0941914", "1091000", {2, 5, 4, 11}, {}, "1101100"),
      summary("0941921", "1091000", {1, 3, 4, 11}, {}, "1101100"),
      summary("0951984", "1091000", {1, 3, 4, 11}, {}, "1101100"),
      summary("102", "1102100", {2, 6, 4, 11}),
      summary("107", "1102100", {2, 5, 4, 11}),
      summary("1121", "1111100", {2, 4, 4, 11}),
      summary("1187", "1111100", {2, 7, 4, 11}),
      summary("1221", "1123100", {3, 6, 4, 11}),
      summary("1233", "1123100", {1, 5, 4, 11}),
      summary("131", "1181100", {1, 3, 4, 11}),
      summary("133", "1181100", {3, 8, 4, 11}),
      summary("1411", "1052100", {85000, 2250000, 86200, 2263500}),
      summary("1413", "1052100", {1200, 13500, 86200, 2263500}),
      summary("15419", "1091000", {85000, 1250000, 85000, 2250000}),
      summary("15519", "1091000", {0, 1000000, 85000, 2250000}),
      summary("1614", "1101100", {85000, 2250000, 86200, 2263500}),
      summary("1684", "1101100", {1200, 13500, 86200, 2263500}),
      summary("1708", "1092100", {1200, 13500, 1200, 13500}),
  };
}

TEST(SummaryReportScenarioMonth, TheScenarioPrintsThisMonth) {
  // The path starts from the source path the compiler was given. The first parent_path gives the
  // reports directory and the second the directory above it, which also holds tests. If the
  // compiler was given a relative path, the test has to run from the directory where that path
  // begins.
  const std::filesystem::path file = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" /
                                     "scenarios" / "reporter_monthly_reports_print_every_report" / "before" /
                                     "ZKR04008.DAT";
  const std::string bytes = testing::summary_file_bytes(scenario_month());
  // The null check comes first because getenv returns null for an unset variable and a std::string
  // cannot be built from null. Any value other than "1" leaves the file as it is.
  if (const char* write = std::getenv("FIREDESK_WRITE_SCENARIO_MONTH"); write && std::string(write) == "1") {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is opened again for reading.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  // The extra parentheses around the first iterator keep this line from being parsed as a function
  // declaration. These iterators do not skip blanks, which matters because the keys are padded
  // with them.
  const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(stored, bytes);
}

}  // namespace
}  // namespace firedesk
