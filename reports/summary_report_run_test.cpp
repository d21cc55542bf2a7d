/*
 * Prints summary records through print_selected_summary_reports into a string and compares the
 * text with expected printouts. ReportRig supplies a directory with a small code table and the
 * fixed date, while month_of_every_report and EVERY_REPORT hold matching input and output for the
 * 17 reports. The other tests build their own records to check selection, page breaks, groups,
 * wide figures and code lookup. Several of them read the printout by line index through lines_of,
 * so a change in the number of lines printed shifts the indexes they expect.
 */
#include "reports/summary_report_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "records/code_description_files.h"
#include "records/code_description_record.h"
#include "records/entry_counts_record.h"
#include "reports/summary_report_test_files.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::summary;

// The reports print from the small code table of the tests, under the
// month-end date 01-31-88.
struct ReportRig {
  // dir is a member, so it is already constructed when this body writes the code files into it,
  // although it is declared below.
  ReportRig() { testing::write_summary_report_codes(dir.path()); }
  std::string print(const std::vector<ReportSummaryRecord>& records, SummaryReportSelection selection,
                    int* printed = nullptr) {
    // Opened for each printing and not once in the constructor, so that code files a test writes
    // after building the rig are the ones looked up. The test of the property use codes relies on
    // this.
    CodeDescriptionTable codes = open_code_descriptions(dir.path());
    StringPrintSink sink;
    Printer printer(sink);
    const int count = print_selected_summary_reports(printer, "01-31-88", records, selection, codes);
    // The count is optional: callers that look at the text alone leave the pointer null.
    if (printed) *printed = count;
    return sink.output;
  }
  testing::TempDirectory dir;
};

// A month of every report, as ZKR04008.DAT holds it: in key order, each
// record of a report carrying the report's totals.
const std::vector<ReportSummaryRecord>& month_of_every_report() {
  // The braces hold the figures in the order the report's layout reads them. For the reports of
  // calls by code that is month, year, month total and year total: {3, 12, 5, 18} prints 3 calls
  // as 60.0 percent of 5, and 12 as 66.6 percent of 18, cut after one decimal. Report 06 has month
  // figures, year figures, then totals in the same order: 65 minutes of the month print as 1:05,
  // 200 of the year as 3:20, and the totals 130 and 400 as 2:10 and 6:40.
  static const std::vector<ReportSummaryRecord> records = {
      summary("0111", "1052100", {3, 12, 5, 18}),
      summary("0132", "1052100", {2, 6, 5, 18}),
      // A month average of 12.5 minutes, rounded by the mask.
      summary("02A", "", {2, 10, 25, 250}, {5, 16, 150, 352}),
      summary("02B", "", {3, 6, 0, 102}, {5, 16, 150, 352}),
      // The same 12.5 minutes, cut; 9 of 16 calls is 56.25 percent, cut.
      summary("03012", "", {2, 9, 20, 4}, {25, 63, 5, 16, 40, 96}),
      summary("03014", "", {3, 7, 9, 1}, {15, 33, 5, 16, 40, 96}),
      summary("0401211", "1052100", {3, 12, 5, 18}),
      summary("0401232", "1052100", {1, 2, 5, 18}),
      summary("0401411", "1052100", {1, 4, 5, 18}),
      // 125 minutes of the year out of service: 2:05.
      summary("05012", "", {2, 9, 25, 125}, {20, 4, 5, 16, 40, 200}),
      summary("05014", "", {3, 7, 15, 75}, {9, 1, 5, 16, 40, 200}),
      summary("06012", "G", {1, 0, 65, 3}, {1, 200, 2, 1, 130, 5, 2, 400}),
      summary("07", "", {2, 0, 1, 0}, {0, 0, 5, 1, 3, 0, 2, 0}),
      // 000 is described from "1091XX0", 005 from the base key itself.
      summary("08000", "1091000", {1, 1, 5, 18}),
      summary("08005", "1091000", {1, 2, 5, 18}),
      summary("08419", "1091000", {3, 15, 5, 18}),
      summary("0900521", "1091000", {0, 2, 5, 18}, {}, "1101100"),
      summary("0941914", "1091000", {2, 10, 5, 18}, {}, "1101100"),
      summary("0941921", "1091000", {3, 6, 5, 18}, {}, "1101100"),
      summary("101", "1102100", {2, 3, 2, 3}),
      summary("1121", "1111100", {1, 1, 1, 1}),
      summary("1231", "1123100", {1, 4, 1, 4}),
      summary("133", "1181100", {2, 5, 2, 5}),
      // A year total above 999,999,999 dollars prints whole.
      summary("1411", "1052100", {2500000, 7350000, 2500000, 1000000000}),
      summary("15419", "1091000", {15000, 40000, 15000, 40000}),
      summary("1621", "1101100", {0, 1200, 0, 1200}),
      summary("1712", "1092100", {800, 800, 800, 800}),
  };
  // The list is built on the first call and shared by the tests that use it, which is why it is
  // handed out as const.
  return records;
}

// A report number to choose and the whole printout expected for it, from the title to the form
// feed line. The table below must keep the order of the records in month_of_every_report, because
// one test joins its pages and expects the result of printing all reports.
struct ReportPage {
  int report;
  // A view of a string literal, so the text lives as long as the program. The texts contain
  // derived figures that follow from the records: the total line of report 5 has 200 minutes of
  // the year over 16 calls, 12.5, which is cut to 12, and the same 200 minutes as a time, 3:20.
  std::string_view printed;
};

// clang-format off
const ReportPage EVERY_REPORT[] = {
      {1,
         "          INCIDENT SUMMARY BY SITUATION TYPE             DATE 01-31-88  PAGE  1\n"
         "\n"
         "                                                     MONTH         Y-T-D\n"
         "    CODE              DESCRIPTION               # CALLS  PCT  # CALLS  PCT\n"
         "\n"
         "     11   STRUCTURE FIRE                            3    60.0     12   66.6\n"
         "\n"
         "     32   RESCUE CALL                               2    40.0      6   33.3\n"
         "\n"
         "                                        TOTAL       5             18\n"
         "\f\n"},
      {2,
         "          CALLS PER SHIFT SUMMARY                        DATE 01-31-88  PAGE  1\n"
         "\n"
         "                        MONTH                              Y-T-D\n"
         "    SHIFT    AVG TIME/CALL  # CALLS   PCT       AVG TIME/CALL  # CALLS   PCT\n"
         "\n"
         "    A              13            2    40.0            25           10    62.5\n"
         "\n"
         "    B               0            3    60.0            17            6    37.5\n"
         "\n"
         "    TOTAL          30            5                    22           16\n"
         "\f\n"},
      {3,
         "          RESPONSE TIME ANALYSIS                         DATE 01-31-88  PAGE  1\n"
         "\n"
         " CO INSP  AVERAGE TIME PER CALL   PERIOD   PERIOD        MONTH         Y-T-D\n"
         "  DIST      MONTH      Y-T-D       HIGH     LOW     # CALLS  PCT  # CALLS  PCT\n"
         "\n"
         "   012        12          7         20        4         2    40.0      9   56.2\n"
         "\n"
         "   014         5          4          9        1         3    60.0      7   43.7\n"
         "\n"
         "  TOTAL        8          6                             5             16\n"
         "\f\n"},
      {4,
         "          INCIDENT SUMMARY BY CO INSP DIST               DATE 01-31-88  PAGE  1\n"
         "\n"
         "                                                     MONTH         Y-T-D\n"
         "    CODE              DESCRIPTION               # CALLS  PCT  # CALLS  PCT\n"
         "\n"
         "    CO INSP DIST  012\n"
         "\n"
         "     11   STRUCTURE FIRE                            3    60.0     12   66.6\n"
         "\n"
         "     32   RESCUE CALL                               1    20.0      2   11.1\n"
         "\n"
         "                                    SUB TOTAL       4    80.0     14   77.7\n"
         "\n"
         "    CO INSP DIST  014\n"
         "\n"
         "     11   STRUCTURE FIRE                            1    20.0      4   22.2\n"
         "\n"
         "                                    SUB TOTAL       1    20.0      4   22.2\n"
         "\n"
         "                                        TOTAL       5             18\n"
         "\f\n"},
      {5,
         "          OUT OF SERVICE TIME ANALYSIS                   DATE 01-31-88  PAGE  1\n"
         "\n"
         " CO INSP  AVERAGE TIME PER CALL   PERIOD   PERIOD      MONTH           Y-T-D\n"
         "  DIST      MONTH      Y-T-D       HIGH     LOW   # CALLS  TIME   # CALLS  TIME\n"
         "\n"
         "   012        12         13          20        4      2    0:25       9    2:05\n"
         "\n"
         "   014         5         10           9        1      3    0:15       7    1:15\n"
         "\n"
         "  TOTAL        8         12                           5    0:40      16    3:20\n"
         "\n"
         "\f\n"},
      {6,
         "          MUTUAL AID SUMMARY                             DATE 01-31-88  PAGE  1\n"
         "\n"
         "    CO INSP            AID GIVEN      TIME OUT OF SERVICE      AID RECEIVED\n"
         "     DIST           MONTH     Y-T-D     MONTH     Y-T-D       MONTH     Y-T-D\n"
         "\n"
         "      012              1         3       1:05      3:20          0         1\n"
         "\n"
         "      TOTAL            2         5       2:10      6:40          1         2\n"
         "\f\n"},
      {7,
         "          CASUALTY SUMMARY                               DATE 01-31-88  PAGE  1\n"
         "\n"
         "                          CIVILIAN           FIREFIGHTER           OTHER\n"
         "                      INJURIES  DEATHS    INJURIES  DEATHS    INJURIES  DEATHS\n"
         "\n"
         "          MONTH            2       0           1       0           0       0\n"
         "\n"
         "          Y-T-D            5       1           3       0           2       0\n"
         "\n"
         "\f\n"},
      {8,
         "          FIXED PROPERTY USE                             DATE 01-31-88  PAGE  1\n"
         "\n"
         "                                                         MONTH         Y-T-D\n"
         "          FIXED PROPERTY DESCRIPTION                # CALLS  PCT  # CALLS  PCT\n"
         "\n"
         "    0. UNCLASSIFIED                       \n"
         "\n"
         "       000  USE NOT CLASSIFIED                          1    20.0      1    5.5\n"
         "\n"
         "       005  USE FIVE                                    1    20.0      2   11.1\n"
         "\n"
         "                                    SUB TOTAL           2    40.0      3   16.6\n"
         "\n"
         "    4. RESIDENTIAL                        \n"
         "\n"
         "       419  ONE OR TWO FAMILY DWELLING                  3    60.0     15   83.3\n"
         "\n"
         "                                    SUB TOTAL           3    60.0     15   83.3\n"
         "\n"
         "                                        TOTAL           5             18\n"
         "\f\n"},
      {9,
         "          AREA OF ORIGIN BY FIXED PROPERTY USE           DATE 01-31-88  PAGE  1\n"
         "\n"
         "       FIXED PROPERTY                                    MONTH         Y-T-D\n"
         "             AREA OF ORIGIN                         # CALLS  PCT  # CALLS  PCT\n"
         "\n"
         "    0. UNCLASSIFIED                       \n"
         "\n"
         "         21  BEDROOM                                    0     0.0      2   11.1\n"
         "\n"
         "                                    SUB TOTAL           0     0.0      2   11.1\n"
         "\n"
         "    4. RESIDENTIAL                        \n"
         "\n"
         "         14  COMMON ROOM                                2    40.0     10   55.5\n"
         "\n"
         "         21  BEDROOM                                    3    60.0      6   33.3\n"
         "\n"
         "                                    SUB TOTAL           5   100.0     16   88.8\n"
         "\n"
         "                                        TOTAL           5             18\n"
         "\f\n"},
      {10,
         "          LEVEL OF ORIGIN                                DATE 01-31-88  PAGE  1\n"
         "\n"
         "                                                     MONTH         Y-T-D\n"
         "    CODE              DESCRIPTION               # CALLS  PCT  # CALLS  PCT\n"
         "\n"
         "      1   GRADE LEVEL                               2   100.0      3  100.0\n"
         "\n"
         "                                        TOTAL       2              3\n"
         "\f\n"},
      {11,
         "          EQUIPMENT INVOLVED IN IGNITION                 DATE 01-31-88  PAGE  1\n"
         "\n"
         "                                                     MONTH         Y-T-D\n"
         "    CODE              DESCRIPTION               # CALLS  PCT  # CALLS  PCT\n"
         "\n"
         "     21   FURNACE                                   1   100.0      1  100.0\n"
         "\n"
         "                                        TOTAL       1              1\n"
         "\f\n"},
      {12,
         "          IGNITION FACTOR                                DATE 01-31-88  PAGE  1\n"
         "\n"
         "                                                     MONTH         Y-T-D\n"
         "    CODE              DESCRIPTION               # CALLS  PCT  # CALLS  PCT\n"
         "\n"
         "     31   ABANDONED MATERIAL                        1   100.0      4  100.0\n"
         "\n"
         "                                        TOTAL       1              4\n"
         "\f\n"},
      {13,
         "          METHOD OF EXTINGUISHMENT                       DATE 01-31-88  PAGE  1\n"
         "\n"
         "                                                     MONTH         Y-T-D\n"
         "    CODE              DESCRIPTION               # CALLS  PCT  # CALLS  PCT\n"
         "\n"
         "      3   HAND EXTINGUISHER                         2   100.0      5  100.0\n"
         "\n"
         "                                        TOTAL       2              5\n"
         "\f\n"},
      {14,
         "          SUMMARY OF FIRE LOSSES - SITUATION TYPE        DATE 01-31-88  PAGE  1\n"
         "\n"
         "                                                         EST DOLLAR LOSS\n"
         "    CODE              DESCRIPTION                    MONTH            Y-T-D\n"
         "\n"
         "     11   STRUCTURE FIRE                            2,500,000        7,350,000\n"
         "\n"
         "                                        TOTAL       2,500,000      1,000,000,000\n"
         "\f\n"},
      {15,
         "          SUMMARY OF FIRE LOSSES - FIXED PROPERTY        DATE 01-31-88  PAGE  1\n"
         "\n"
         "                                                         EST DOLLAR LOSS\n"
         "    CODE              DESCRIPTION                    MONTH            Y-T-D\n"
         "\n"
         "    419   ONE OR TWO FAMILY DWELLING                   15,000           40,000\n"
         "\n"
         "                                        TOTAL          15,000           40,000\n"
         "\f\n"},
      {16,
         "          SUMMARY OF FIRE LOSSES - AREA OF ORIGIN        DATE 01-31-88  PAGE  1\n"
         "\n"
         "                                                         EST DOLLAR LOSS\n"
         "    CODE              DESCRIPTION                    MONTH            Y-T-D\n"
         "\n"
         "     21   BEDROOM                                           0            1,200\n"
         "\n"
         "                                        TOTAL               0            1,200\n"
         "\f\n"},
      {17,
         "          SUMMARY OF FIRE LOSSES - MOBILE PROPERTY TYPE  DATE 01-31-88  PAGE  1\n"
         "\n"
         "                                                         EST DOLLAR LOSS\n"
         "    CODE              DESCRIPTION                    MONTH            Y-T-D\n"
         "\n"
         "     12   PASSENGER CAR                                   800              800\n"
         "\n"
         "                                        TOTAL             800              800\n"
         "\f\n"},
};
// clang-format on

TEST(SummaryReports, EachReportPrintsItsPage) {
  ReportRig rig;
  for (const ReportPage& page : EVERY_REPORT) {
    // Names the report in a failure message, since the same comparison serves all 17 pages.
    SCOPED_TRACE("report " + std::to_string(page.report));
    int printed = 0;
    // The records hold 17 reports, yet one page is expected: with print_all false the scan passes
    // over the other numbers and stops after the first run of the chosen one.
    EXPECT_EQ(rig.print(month_of_every_report(), {false, page.report}, &printed), page.printed);
    EXPECT_EQ(printed, 1);
  }
}

TEST(SummaryReports, PrintAllPrintsEveryReportFromPageOneInFileOrder) {
  ReportRig rig;
  std::string expected;
  // Joining the pages with nothing between them checks that a report ends with its form feed line
  // and that the next title follows at once. Each page reads PAGE 1, so the page number has to go
  // back to the start for each report, although one page object prints them all.
  for (const ReportPage& page : EVERY_REPORT) expected += page.printed;
  int printed = 0;
  // With print_all set the choice plays no part; 18 lies outside the reports 1 to 17 and could
  // match none of them.
  EXPECT_EQ(rig.print(month_of_every_report(), {true, 18}, &printed), expected);
  EXPECT_EQ(printed, 17);
}

TEST(SummaryReports, AChoiceWithoutRecordsPrintsNothing) {
  ReportRig rig;
  // The list holds reports 1 and 7, so the scan meets a number below 3 and one above it and must
  // take neither as a match.
  const std::vector<ReportSummaryRecord> without_report_3 = {summary("0111", "1052100", {3, 12, 5, 18}),
                                                             summary("07", "", {1})};
  const struct {
    SummaryReportSelection selection;
    const char* why;
  } cases[] = {
      {{false, 3}, "a report the file does not hold"},
      {{false, 0}, "nothing chosen yet"},
      {{false, -5}, "a number typed with the minus key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // -1 is no possible count, so the 0 expected below must have been stored by the call.
    int printed = -1;
    EXPECT_EQ(rig.print(without_report_3, c.selection, &printed), "");
    EXPECT_EQ(printed, 0);
    // An empty list never enters the scan and gives empty text as well, whatever the choice.
    EXPECT_EQ(rig.print({}, c.selection, &printed), "");
  }
}

TEST(SummaryReports, RecordsOfNoReportAreNeitherPrintedNorPartOfTheReportBefore) {
  ReportRig rig;
  // The first and third records are each expected to form a report alone, so the totals they carry
  // equal their own figures. The middle record has the number 99, outside the range of the
  // reports: it prints nothing but separates the two records of report 01, which would otherwise
  // be one run.
  std::vector<ReportSummaryRecord> records = {summary("0111", "1052100", {3, 12, 3, 12}),
                                              summary("99XX", "", {1, 1, 1, 1}),
                                              summary("0132", "1052100", {7, 7, 7, 7})};
  int printed = 0;
  const std::string all = rig.print(records, {true, 18}, &printed);
  // The record of report 99 ends report 01; the record after it starts a
  // second report 01 of its own.
  EXPECT_EQ(printed, 2);
  // A report closes with one form feed line, and these are far too short for a page break, so the
  // form feeds count the reports in the text itself.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\f'), 2);
  // One report chosen: only its first run of records.
  const std::string one = rig.print(records, {false, 1}, &printed);
  EXPECT_EQ(printed, 1);
  // RESCUE CALL describes code 32, which occurs in the second run alone; its absence shows that
  // the scan stopped after the first.
  EXPECT_EQ(one.find("RESCUE CALL"), std::string::npos);
}

// Count lines of the printout: the lines up to and including the first form
// feed line.
std::vector<std::string> lines_of(const std::string& printout) {
  // Splits the whole printout at its newlines and drops them, so a blank line becomes an empty
  // string and a form feed line becomes "\f". Pages are not separated: the indexes run on from one
  // page to the next.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < printout.size()) {
    // The printout has to end with a newline, as it does after the closing form feed line, because
    // the next start is reckoned from the newline found here.
    const std::size_t end = printout.find('\n', start);
    lines.push_back(printout.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<ReportSummaryRecord> situation_records(int count) {
  std::vector<ReportSummaryRecord> records;
  for (int i = 0; i < count; ++i) {
    // The key is report 01 and a code from 10 upwards, which keeps two digits for a count of up to
    // 90. A record stands for one call and names count as both totals, so the total line agrees
    // with the number of detail lines.
    records.push_back(summary("01" + std::to_string(10 + i), "1052100", {1, 1, double(count), double(count)}));
  }
  return records;
}

TEST(SummaryReports, ThePageBreaksAfterTheDetailLineThatTakesTheCountPast56) {
  ReportRig rig;
  const std::string heading_1 = "          INCIDENT SUMMARY BY SITUATION TYPE             DATE 01-31-88  PAGE  1";
  const std::string heading_2 = "          INCIDENT SUMMARY BY SITUATION TYPE             DATE 01-31-88  PAGE  2";
  const std::string total_25 = "                                        TOTAL      25             25";
  const std::string total_26 = "                                        TOTAL      26             26";
  {
    // 25 lines bring the count to 56: one page.
    const std::vector<std::string> lines = lines_of(rig.print(situation_records(25), {false, 1}));
    // Five heading lines, 25 detail lines with a blank after each, the total line and the form
    // feed line make 57. The line count starts at 6 after a heading of five lines, so it runs one
    // ahead of the lines printed: 55 lines on paper are a count of 56.
    ASSERT_EQ(lines.size(), 5u + 50u + 2u);
    EXPECT_EQ(lines[0], heading_1);
    EXPECT_EQ(lines[55], total_25);
    EXPECT_EQ(lines[56], "\f");
  }
  {
    // The 26th takes it to 58: its blank line, the form feed, the heading of
    // page 2, and the total line on the new page.
    const std::vector<std::string> lines = lines_of(rig.print(situation_records(26), {false, 1}));
    // Page 1 has 5 + 52 lines and a form feed line, page 2 has five heading lines, the total line
    // and the closing form feed line: 65 in all, so the last index is 64.
    ASSERT_EQ(lines.size(), 5u + 52u + 1u + 5u + 2u);
    // Codes start at 10, so the 26th record has code 35. Its index is 5 for the heading plus 2 for
    // each of the 25 records before it.
    EXPECT_TRUE(lines[55].starts_with("     35"));
    EXPECT_EQ(lines[56], "");
    EXPECT_EQ(lines[57], "\f");
    EXPECT_EQ(lines[58], heading_2);
    EXPECT_EQ(lines[62], "");
    // The page is checked after the last record too, before the totals are printed, so page 2
    // holds the total line and no detail line.
    EXPECT_EQ(lines[63], total_26);
    EXPECT_EQ(lines[64], "\f");
  }
}

TEST(SummaryReports, APageBreakInsideAGroupRepeatsTheGroupHeadingWithoutASubTotal) {
  ReportRig rig;
  // The group heading brings the count to 8, 24 lines to 56: the 25th line
  // (code 434) breaks the page.
  std::vector<ReportSummaryRecord> records;
  // The uses 410 to 435 share the first digit 4, so the 26 records form one group. Each stands for
  // one call out of the 26 in the totals.
  for (int i = 0; i < 26; ++i) records.push_back(summary("084" + std::to_string(10 + i), "1091000", {1, 1, 26, 26}));
  const std::vector<std::string> lines = lines_of(rig.print(records, {false, 8}));
  // A description prints at its full width, trailing blanks included: the 11 letters of
  // RESIDENTIAL and 24 blanks make 35 characters.
  const std::string group_heading = "    4. RESIDENTIAL" + std::string(24, ' ');
  EXPECT_EQ(lines[5], group_heading);
  // The group heading and its blank line take the indexes 5 and 6, so record i stands at 7 + 2i:
  // the 25th, with i = 24 and code 434, is at 55.
  EXPECT_TRUE(lines[55].starts_with("       434"));
  EXPECT_EQ(lines[56], "");
  EXPECT_EQ(lines[57], "\f");
  EXPECT_TRUE(lines[58].ends_with("PAGE  2"));
  // The heading of page 2 takes the indexes 58 to 62. The group is still open at that point, so
  // after_heading prints its heading again, and code 435 moves to 65.
  EXPECT_EQ(lines[63], group_heading);
  EXPECT_EQ(lines[64], "");
  EXPECT_TRUE(lines[65].starts_with("       435"));
  const std::string all = rig.print(records, {false, 8});
  const std::size_t first_sub_total = all.find("SUB TOTAL");
  // A second SUB TOTAL would mean that the page break had closed the group and opened it anew.
  EXPECT_EQ(all.find("SUB TOTAL", first_sub_total + 1), std::string::npos);
  // The first form feed is the one of the page break, so the single sub total has to stand on page
  // 2.
  EXPECT_GT(first_sub_total, all.find('\f'));
  // Counted from the end the lines are the form feed, the total, a blank and the sub total. The 26
  // shows that the group's sums ran on across the page break; the records of page 2 alone would
  // give 1.
  EXPECT_EQ(lines[lines.size() - 4], "                                    SUB TOTAL          26   100.0     26  100.0");
}

TEST(SummaryReports, CasualtiesOnlyInEarlierMonthsPrintAMonthOfZerosAndTheYear) {
  ReportRig rig;
  const std::vector<std::string> lines =
      lines_of(rig.print({summary("07", "", {0, 0, 0, 0}, {0, 0, 2, 1, 0, 0, 1, 0})}, {false, 7}));
  // Five heading lines, then the month line and the year line with a blank after each, and the
  // form feed line. This report has no total line.
  ASSERT_EQ(lines.size(), 5u + 4u + 1u);
  // Zeros print as the digit 0 and not as blanks, and a month without casualties still gets its
  // line.
  EXPECT_EQ(lines[5], "          MONTH            0       0           0       0           0       0");
  EXPECT_EQ(lines[7], "          Y-T-D            2       1           0       0           1       0");
  EXPECT_EQ(lines[9], "\f");
}

// Each from its own column, running on to the right.
TEST(SummaryReports, ValuesWiderThanTheirMasksPrintWhole) {
  ReportRig rig;
  // The totals equal the record's own figures, so the percentages are 100.0 and the detail and
  // total lines show the same numbers under their different masks.
  const std::vector<ReportSummaryRecord> records = {
      summary("0111", "1052100", {1234, 12345, 1234, 12345}),
      summary("1411", "1052100", {1234567890, 1234567890, 1234567890, 1234567890}),
  };
  const std::vector<std::string> counts = lines_of(rig.print(records, {false, 1}));
  // The figure 1234 fills the columns 51 to 54, where a one-digit count stands in column 53: the
  // extra digit goes to the right and nothing is cut. The percentage after it keeps its own column
  // and still ends at 61.
  EXPECT_EQ(counts[5], "     11   STRUCTURE FIRE                          1234  100.0   12345 100.0");
  // The total line's masks are a place wider, so 1234 and 12345 fit here and end in the columns
  // where shorter totals end.
  EXPECT_EQ(counts[7], "                                        TOTAL    1234          12345");
  const std::vector<std::string> losses = lines_of(rig.print(records, {false, 14}));
  // Ten digits with their commas take 13 columns, 51 to 63, while the losses of up to nine digits
  // in the page of report 14 end at column 61.
  EXPECT_EQ(losses[5], "     11   STRUCTURE FIRE                          1,234,567,890    1,234,567,890");
  EXPECT_EQ(losses[7], "                                        TOTAL     1,234,567,890    1,234,567,890");
}

// Builds one record of the code table: the codes go into its slots in the order given, from the
// first slot. There must be no more codes than slots, and the slots after the last code keep their
// initial contents.
CodeDescriptionRecord code_record(std::string_view key, const std::vector<std::pair<std::string, std::string>>& codes) {
  CodeDescriptionRecord record;
  record.code_table_key = std::string(key);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    record.slots[i].code = codes[i].first;
    // Pads the description with blanks to the fixed width. It must not be longer than
    // CODE_DESCRIPTION_WIDTH, because the subtraction is unsigned and would wrap to a huge length.
    record.slots[i].description = codes[i].second + std::string(CODE_DESCRIPTION_WIDTH - codes[i].second.size(), ' ');
  }
  return record;
}

// A code table whose records under the incident printout's 3-digit keys hold
// other descriptions than those under the monthly summaries' keys.
void write_two_key_form_codes(const std::filesystem::path& directory) {
  // One-digit codes are stored right-justified in three characters, "  0" and "  4", and these
  // supply the group headings. Code 405 stands under two keys with different texts, and so does
  // 005, so the printed description tells which key was used.
  CodeDescriptionFiles files = prepare_code_description_files(
      directory, {code_record("1091000", {{"  0", "UNCLASSIFIED"}, {"  4", "RESIDENTIAL"}, {"005", "USE FIVE"}}),
                  code_record("1091400", {{"405", "FOUND UNDER 1091400"}}),
                  code_record("10914X0", {{"405", "FOUND UNDER 10914X0"}}),
                  code_record("1091XX0", {{"000", "USE NOT CLASSIFIED"}, {"005", "FOUND UNDER 1091XX0"}})});
  files.data.commit();
  files.index.commit();
  RecordFile eod04(directory / std::string(EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
  EntryCountsRecord counts;
  // Stores the number of entries in the new index in record 1 of the counts file, so that the
  // stored count and the index agree.
  counts.values[EntryCountValue::code_index_count] = files.entry_count;
  write_entry_counts(eod04, 1, counts);
}

TEST(SummaryReports, PropertyUseCodesAreDescribedUnderTheMonthlySummaryKeys) {
  ReportRig rig;
  // Replaces the code files the rig's constructor wrote; this has to come before the first print
  // call, which opens the table.
  write_two_key_form_codes(rig.dir.path());
  // The same three uses, 000, 005 and 405, appear in report 08 and in report 15, so that both
  // reports are checked for the same descriptions. The base table key is 1091000 in all six
  // records, and any other key is derived from it and the code.
  const std::vector<ReportSummaryRecord> records = {
      summary("08000", "1091000", {1, 1, 3, 3}),     summary("08005", "1091000", {1, 1, 3, 3}),
      summary("08405", "1091000", {1, 1, 3, 3}),     summary("15000", "1091000", {10, 10, 30, 30}),
      summary("15005", "1091000", {10, 10, 30, 30}), summary("15405", "1091000", {10, 10, 30, 30}),
  };
  const std::vector<std::string> fixed_property = lines_of(rig.print(records, {false, 8}));
  // UNCLASSIFIED has 12 letters, so 23 blanks fill its 35 characters. The text comes from code "
  // 0" under the base key.
  EXPECT_EQ(fixed_property[5], "    0. UNCLASSIFIED" + std::string(23, ' '));
  // The two blanks after the description belong to the check: they show that the text ends there
  // and is not the start of a longer one. The actual line is added to a failure message.
  EXPECT_TRUE(fixed_property[7].starts_with("       000  USE NOT CLASSIFIED  ")) << fixed_property[7];
  EXPECT_TRUE(fixed_property[9].starts_with("       005  USE FIVE  ")) << fixed_property[9];
  // SUB TOTAL starts at column 37, so the 36 columns before it are blank. A detail line would have
  // its code within them.
  EXPECT_EQ(fixed_property[11].substr(0, 36), "                                    ");  // the sub total of group 0
  EXPECT_EQ(fixed_property[13], "    4. RESIDENTIAL" + std::string(24, ' '));
  // Use 405 is looked up under 1091400, formed with its first digit, and not under 10914X0, which
  // holds the same code with another text.
  EXPECT_TRUE(fixed_property[15].starts_with("       405  FOUND UNDER 1091400  ")) << fixed_property[15];

  const std::vector<std::string> losses = lines_of(rig.print(records, {false, 15}));
  // Report 15 has no groups, so its detail lines follow one another at the indexes 5, 7 and 9,
  // without headings or sub totals between them. The descriptions must be the same as in report
  // 08, though the columns differ.
  EXPECT_TRUE(losses[5].starts_with("    000   USE NOT CLASSIFIED  ")) << losses[5];
  EXPECT_TRUE(losses[7].starts_with("    005   USE FIVE  ")) << losses[7];
  EXPECT_TRUE(losses[9].starts_with("    405   FOUND UNDER 1091400  ")) << losses[9];
}

}  // namespace
}  // namespace firedesk
