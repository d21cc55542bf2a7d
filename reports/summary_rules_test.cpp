/*
 * Checks the summary rules from the reading of a time up to the placing of totals. Most cases sit
 * in tables with one row for each report or time, and each row starts with an empty record and
 * empty totals so that nothing carries over. Whole records are compared through Figures, which
 * lists the twelve figures in a fixed order, so a value written to a wrong field fails as surely
 * as a missing one. Different numbers in the input fields show which field a wrong value came
 * from.
 */
#include "reports/summary_rules.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/text.h"

namespace firedesk {
namespace {

TEST(ElapsedMinutes, RunsFromTheAlarmToTheEndTimeAcrossMidnight) {
  // Two rows show how odd values are read. 12345 keeps its last four digits, 2345, which is minute
  // 1425, and 1425 - 720 is 705. -1230 loses its sign and ends 30 minutes after 1200.
  const struct {
    long double end;
    double alarm;
    int minutes;
  } cases[] = {
      {1200, 1200, 0}, {1215, 1200, 15},   {1300, 1259, 1}, {10, 2350, 20},     {0, 2359, 1},      {100, 2300, 120},
      {2359, 0, 1439}, {1159, 1200, 1439}, {905, 855, 10},  {12345, 1200, 705}, {-1230, 1200, 30},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(elapsed_minutes(c.end, c.alarm), c.minutes) << static_cast<double>(c.end) << " after " << c.alarm;
  }
}

// Every whole time of up to four digits, either sign, against the times
// read from the digits the suite writes for them; the alarm at 0 makes the
// elapsed minutes the end's minutes of the day.
TEST(ElapsedMinutes, EveryWholeTimeReadsAsItsFourDigitsSay) {
  for (int hhmm = -9999; hhmm <= 9999; ++hhmm) {
    // The expected value is worked out from formatted digits, while the code under test takes
    // whole times like these from arithmetic, so the two ways of reading are held against each
    // other.
    const std::string digits = format_zero_padded(hhmm < 0 ? -hhmm : hhmm, 4);
    const int expected = std::stoi(digits.substr(0, 2)) * 60 + std::stoi(digits.substr(2, 2));
    // ASSERT stops at the first time that differs; EXPECT could report thousands of them.
    ASSERT_EQ(elapsed_minutes(hhmm, 0), expected) << hhmm;
  }
}

TEST(ElapsedMinutes, ATimeWithAFractionReadsOnlyItsLeadingDigits) {
  // The decimal point takes one of the four characters that are kept. 99999.5 leaves "99.5", so
  // the hours are 99 and the minutes, read from ".5", are 0.
  const struct {
    long double end;
    int minutes;
  } cases[] = {{1234.5L, 34 * 60}, {905.25L, 5 * 60 + 25}, {0.5L, 0}, {99999.5L, 99 * 60}};
  for (const auto& c : cases) EXPECT_EQ(elapsed_minutes(c.end, 0), c.minutes) << static_cast<double>(c.end);
}

// For the timed reports amount is the end time and value_1 the alarm; for the loss reports amount
// is the loss. The keys are passed with their padding already in place.
SummaryWorkRecord work(std::string key, std::string table_key = "", long double amount = 0, double value_1 = 0) {
  SummaryWorkRecord record;
  record.summary_key = key;
  record.table_key = table_key;
  record.work_amount = amount;
  record.work_value_1 = value_1;
  return record;
}

// The twelve figures of a summary record, doubles first.
struct Figures {
  long double d1, d2, d3, d4;
  double s1, s2, s3, s4, s5, s6, s7, s8;
};

Figures figures_of(const ReportSummaryRecord& r) {
  // The order has to match the declaration of Figures, because the values are assigned by
  // position.
  return {r.double_1, r.double_2, r.double_3, r.double_4, r.single_1, r.single_2,
          r.single_3, r.single_4, r.single_5, r.single_6, r.single_7, r.single_8};
}

void expect_figures(const ReportSummaryRecord& record, const Figures& expected, const std::string& label) {
  const Figures got = figures_of(record);
  // Doubles and singles have different types, so both sides are widened to long double to be
  // compared in one loop. Widening a double changes no value.
  const long double got_values[] = {got.d1, got.d2, got.d3, got.d4, got.s1, got.s2,
                                    got.s3, got.s4, got.s5, got.s6, got.s7, got.s8};
  const long double expected_values[] = {expected.d1, expected.d2, expected.d3, expected.d4, expected.s1, expected.s2,
                                         expected.s3, expected.s4, expected.s5, expected.s6, expected.s7, expected.s8};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(got_values[i], expected_values[i]) << label << ": figure " << i + 1 << " (doubles 1-4, singles 5-12)";
  }
}

TEST(WorkRecordRule, CountsEachReportIntoItsFieldsAndTotals) {
  // Amounts 1, 2 and 5 of the six are... set to 1 and the rest stay 0, so the expected row shows
  // the same pattern, 1 0 1 0 0 1, once for the month and once for the year.
  SummaryWorkRecord casualty = work("07       ", "", 1, 0);
  casualty.work_value_2 = 1;
  casualty.work_value_5 = 1;
  const struct {
    const char* label;
    SummaryWorkRecord record;
    Figures figures;
    ReportTotals totals;
  } cases[] = {
      {"01 situation",
       work("0111     ", "1052100"),
       {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {.month_count = 1, .year_count = 1}},
      {"04 district",
       work("041  11  ", "1052100"),
       {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {.month_count = 1, .year_count = 1}},
      {"13 extinguishment",
       work("131      ", "1181100"),
       {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {.month_count = 1, .year_count = 1}},
      {"02 shift 2350 to 0015",
       work("02A      ", "", 15, 2350),
       {1, 1, 25, 25, 0, 0, 0, 0, 0, 0, 0, 0},
       {.month_count = 1, .year_count = 1, .month_minutes = 25, .year_minutes = 25}},
      {"03 response 1200 to 1207",
       work("03001    ", "", 1207, 1200),
       {1, 1, 7, 7, 7, 7, 0, 0, 0, 0, 0, 0},
       {.month_count = 1, .year_count = 1, .month_minutes = 7, .year_minutes = 7}},
      {"05 out of service 1200 to 1345",
       work("05001    ", "", 1345, 1200),
       {1, 1, 105, 105, 105, 105, 0, 0, 0, 0, 0, 0},
       {.month_count = 1, .year_count = 1, .month_minutes = 105, .year_minutes = 105}},
      {"06 aid given",
       work("06001    ", "G      ", 1330, 1300),
       {1, 0, 30, 1, 0, 30, 0, 0, 0, 0, 0, 0},
       {.month_minutes = 30, .year_minutes = 30, .month_given = 1, .year_given = 1}},
      {"06 aid received",
       work("06001    ", "R      ", 1330, 1300),
       {0, 1, 30, 0, 1, 30, 0, 0, 0, 0, 0, 0},
       {.month_minutes = 30, .year_minutes = 30, .month_received = 1, .year_received = 1}},
      {"07 casualty", casualty, {1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1}, {}},
      {"14 loss",
       work("1411     ", "1052100", 2500.5L),
       {2500.5L, 2500.5L, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {.month_loss = 2500.5L, .year_loss = 2500.5L}},
      {"17 loss",
       work("1721     ", "1092100", 75),
       {75, 75, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {.month_loss = 75, .year_loss = 75}},
  };
  for (const auto& c : cases) {
    ReportSummaryRecord out;
    ReportTotals totals;
    apply_work_record(c.record, out, totals);
    // The expected zeros count as well: they show that a report leaves the fields of the other
    // reports alone.
    expect_figures(out, c.figures, c.label);
    // The comparison covers all ten totals, so a call that also slipped into a loss or aid total
    // would fail here.
    EXPECT_EQ(totals, c.totals) << c.label;
    EXPECT_EQ(out.summary_key, c.record.summary_key) << c.label;
  }
}

TEST(WorkRecordRule, TakesTheCodeTableKeysOnlyForReportsThatShowADescription) {
  const struct {
    const char* key;
    const char* table_key;
    const char* expected_table_key;
    const char* expected_second_key;
  } cases[] = {
      {"0111     ", "1052100", "1052100", ""}, {"02A      ", "X      ", "", ""},
      {"06001    ", "G      ", "", ""},        {"0941921  ", "1091000", "1091000", "1101100"},
      {"08419    ", "1091000", "1091000", ""}, {"1721     ", "1092100", "1092100", ""},
  };
  for (const auto& c : cases) {
    SummaryWorkRecord record = work(c.key, c.table_key);
    // Each record gets a second table key, though only the row of report 09 expects to find it in
    // the output.
    record.second_table_key = "1101100";
    ReportSummaryRecord out;
    ReportTotals totals;
    apply_work_record(record, out, totals);
    EXPECT_EQ(out.table_key, c.expected_table_key) << c.key;
    EXPECT_EQ(out.second_table_key, c.expected_second_key) << c.key;
  }
}

TEST(WorkRecordRule, TheHighestAndLowestStartAgainWhileBothAreZero) {
  // A first elapsed time of 0 leaves both fields at 0, which reads as "none
  // taken yet": the next time, 5, becomes both the highest and the lowest.
  const struct {
    const char* key;
    int first_arrival;
    int second_arrival;
    double highest, lowest;
  } cases[] = {
      {"03001    ", 1200, 1205, 5, 5},
      {"03001    ", 1209, 1204, 9, 4},
      {"03001    ", 1204, 1209, 9, 4},
  };
  for (const auto& c : cases) {
    ReportSummaryRecord response;
    ReportSummaryRecord out_of_service;
    ReportTotals totals;
    for (int arrival : {c.first_arrival, c.second_arrival}) {
      apply_work_record(work(c.key, "", arrival, 1200), response, totals);
      apply_work_record(work("05001    ", "", arrival, 1200), out_of_service, totals);
    }
    EXPECT_EQ(response.double_3, c.highest) << c.first_arrival;
    EXPECT_EQ(response.double_4, c.lowest) << c.first_arrival;
    EXPECT_EQ(out_of_service.single_1, c.highest) << c.first_arrival;
    EXPECT_EQ(out_of_service.single_2, c.lowest) << c.first_arrival;
  }
}

ReportSummaryRecord prior_with_every_figure(std::string key) {
  ReportSummaryRecord prior;
  prior.summary_key = key;
  prior.table_key = "1052100";
  prior.second_table_key = "1101100";
  // Each figure's value is its position in Figures, 1 to 12, so an expected row shows directly
  // which fields were carried: a 6 can only come from single_2.
  prior.double_1 = 1;
  prior.double_2 = 2;
  prior.double_3 = 3;
  prior.double_4 = 4;
  prior.single_1 = 5;
  prior.single_2 = 6;
  prior.single_3 = 7;
  prior.single_4 = 8;
  prior.single_5 = 9;
  prior.single_6 = 10;
  prior.single_7 = 11;
  prior.single_8 = 12;
  return prior;
}

TEST(PriorSummaryRule, CarriesOnlyTheYearFiguresOfEachReport) {
  // The zeros in each row stand for the month's figures and the old report totals, which must not
  // pass into the new month. Report 07 carries six figures yet expects empty totals.
  const struct {
    const char* key;
    Figures figures;
    ReportTotals totals;
  } cases[] = {
      {"0111     ", {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {.year_count = 2}},
      {"12 1     ", {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {.year_count = 2}},
      {"02A      ", {0, 2, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0}, {.year_count = 2, .year_minutes = 4}},
      {"03001    ", {0, 2, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0}, {.year_count = 2, .year_minutes = 6}},
      {"05001    ", {0, 2, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0}, {.year_count = 2, .year_minutes = 4}},
      {"06001    ", {0, 0, 0, 4, 5, 6, 0, 0, 0, 0, 0, 0}, {.year_minutes = 6, .year_given = 4, .year_received = 5}},
      {"07       ", {0, 0, 0, 0, 0, 0, 7, 8, 9, 10, 11, 12}, {}},
      {"1511     ", {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {.year_loss = 2}},
  };
  for (const auto& c : cases) {
    ReportSummaryRecord out;
    ReportTotals totals;
    apply_prior_summary(prior_with_every_figure(c.key), out, totals);
    expect_figures(out, c.figures, c.key);
    EXPECT_EQ(totals, c.totals) << c.key;
    EXPECT_EQ(out.summary_key, c.key);
  }
}

TEST(PriorSummaryRule, ADistrictWithOnlyAidGivenAddsNothingReceived) {
  ReportSummaryRecord prior;
  prior.summary_key = "06001    ";
  prior.double_4 = 3;  // given before this month
  prior.single_2 = 90;
  ReportSummaryRecord out;
  ReportTotals totals;
  // The prior summary goes first because it assigns the year figures, to which the work record
  // then adds.
  apply_prior_summary(prior, out, totals);
  apply_work_record(work("06001    ", "G      ", 1320, 1300), out, totals);
  EXPECT_EQ(out.double_2, 0);
  EXPECT_EQ(out.single_1, 0);
  EXPECT_EQ(totals.year_received, 0);
  EXPECT_EQ(totals.month_received, 0);
  EXPECT_EQ(out.double_1, 1);
  // The 3 carried from before and this month's 1 make 4. In the same way the 90 minutes carried
  // and the 20 from 1300 to 1320 make 110.
  EXPECT_EQ(out.double_4, 4);
  EXPECT_EQ(out.single_2, 110);
  EXPECT_EQ(totals.year_given, 4);
}

TEST(ReportTotalsPlacement, PutsEachReportsTotalsIntoItsTotalFields) {
  // The ten totals all differ, so an expected row names its sources: the 5 7 3 6 8 4 of mutual aid
  // are given, received and minutes for the month, then the same for the year.
  const ReportTotals totals{.month_count = 1,
                            .year_count = 2,
                            .month_minutes = 3,
                            .year_minutes = 4,
                            .month_given = 5,
                            .year_given = 6,
                            .month_received = 7,
                            .year_received = 8,
                            .month_loss = 9,
                            .year_loss = 10};
  const struct {
    int report;
    Figures figures;
  } cases[] = {
      {REPORT_SITUATION_TYPE, {0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
      {REPORT_INCIDENTS_BY_DISTRICT, {0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
      {REPORT_EXTINGUISHMENT_METHOD, {0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
      {REPORT_LOSS_BY_SITUATION_TYPE, {0, 0, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {REPORT_LOSS_BY_MOBILE_PROPERTY, {0, 0, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {REPORT_CALLS_PER_SHIFT, {0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0}},
      {REPORT_RESPONSE_TIME, {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 0}},
      {REPORT_OUT_OF_SERVICE_TIME, {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 0}},
      {REPORT_MUTUAL_AID, {0, 0, 0, 0, 0, 0, 5, 7, 3, 6, 8, 4}},
      {REPORT_CASUALTIES, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // The record starts empty, so the zeros expected outside the total fields show that placing
    // totals writes nowhere else. For casualties the whole record stays empty.
    ReportSummaryRecord record;
    place_report_totals(c.report, totals, record);
    expect_figures(record, c.figures, "report " + std::to_string(c.report));
  }
}

TEST(SummaryRules, AKeyOfNoReportIsRefused) {
  ReportSummaryRecord out;
  ReportTotals totals;
  // Report 18 lies just above the last report, the blank key names none, and 0 lies just below the
  // first. place_report_totals is given a number instead of a key and has a range check of its
  // own, so it needs its own case.
  EXPECT_THROW(apply_work_record(work("18       "), out, totals), std::invalid_argument);
  EXPECT_THROW(apply_prior_summary(prior_with_every_figure("  "), out, totals), std::invalid_argument);
  EXPECT_THROW(place_report_totals(0, totals, out), std::invalid_argument);
}

}  // namespace
}  // namespace firedesk
