/*
 * Prints two reports by district that share their totals and the left part of their headings. The
 * shared take_totals keeps calls and minutes from the first record, and both print_record and
 * print_totals then read the kept values in their own layouts. It has to run before the response
 * report's records are printed, because their percentages divide by the totals. The two reports
 * keep their minutes and extremes in different fields of the record.
 */
#include "reports/summary_report_time_analysis.h"

#include "reports/summary_report_codes.h"
#include "reports/summary_report_figures.h"

namespace firedesk {

namespace {

// Line 3 of both headings, whose month column stands where each report's
// month figures do.
void print_time_heading_line_3(SummaryReportPage& page, int month_column) {
  page.at(2, "CO INSP  AVERAGE TIME PER CALL   PERIOD   PERIOD");
  page.at(month_column, "MONTH");
  page.at(72, "Y-T-D");
  page.end_line();
  // This line is left open on purpose: the caller adds its own column titles to the right and then
  // ends it.
  page.at(3, "DIST      MONTH      Y-T-D       HIGH     LOW");
}

std::string_view district(const ReportSummaryRecord& record) { return summary_code(record.summary_key, 3, 3); }

}  // namespace

void ResponseTimeReport::print_column_headings(SummaryReportPage& page) {
  print_time_heading_line_3(page, 58);
  page.at(53, "# CALLS  PCT  # CALLS  PCT");
  page.end_line();
}

void TimeAnalysisReport::take_totals(const ReportSummaryRecord& first) {
  // The totals start at single_3 because single_1 and single_2 hold figures of the single district
  // in both reports.
  month_calls_ = first.single_3;
  year_calls_ = first.single_4;
  month_minutes_ = first.single_5;
  year_minutes_ = first.single_6;
}

void ResponseTimeReport::print_record(SummaryReportPage& page, const ReportSummaryRecord& record) {
  const auto calls = static_cast<double>(record.double_1);
  const auto year_calls = static_cast<double>(record.double_2);
  page.at(4, district(record));
  // In this report the summed minutes are in single_1 and single_2, since double_3 and double_4
  // hold the month's highest and lowest times.
  page.at(14, whole_average_minutes(record.single_1, calls), "###");
  page.at(25, whole_average_minutes(record.single_2, year_calls), "###");
  page.at(36, static_cast<double>(record.double_3), "###");
  page.at(45, static_cast<double>(record.double_4), "###");
  page.at(55, calls, "###");
  page.at(61, percentage_of(calls, month_calls_), "###.#");
  page.at(69, year_calls, "####");
  page.at(75, percentage_of(year_calls, year_calls_), "###.#");
  page.end_line_and_blank();
}

void ResponseTimeReport::print_totals(SummaryReportPage& page) {
  page.at(3, "TOTAL");
  page.at(14, whole_average_minutes(month_minutes_, month_calls_), "###");
  page.at(25, whole_average_minutes(year_minutes_, year_calls_), "###");
  // The total starts one column further left than the district's count and its mask is one digit
  // wider, so the units stay in line: 54 with four digits and 55 with three both end in column 57.
  page.at(54, month_calls_, "####");
  page.at(68, year_calls_, "#####");
  page.end_line();
}

void OutOfServiceTimeReport::print_column_headings(SummaryReportPage& page) {
  print_time_heading_line_3(page, 56);
  page.at(51, "# CALLS  TIME   # CALLS  TIME");
  page.end_line();
}

void OutOfServiceTimeReport::print_record(SummaryReportPage& page, const ReportSummaryRecord& record) {
  const auto calls = static_cast<double>(record.double_1);
  const auto year_calls = static_cast<double>(record.double_2);
  const auto minutes = static_cast<double>(record.double_3);
  const auto year_minutes = static_cast<double>(record.double_4);
  page.at(4, district(record));
  // Here the doubles hold the summed minutes and the singles the extremes, the reverse of the
  // response report. The same sum serves twice, for the average and for the hours and minutes
  // further right.
  page.at(14, whole_average_minutes(minutes, calls), "###");
  page.at(25, whole_average_minutes(year_minutes, year_calls), "###");
  page.at(36, record.single_1, "####");
  page.at(45, record.single_2, "####");
  page.at(53, calls, "###");
  page.at(56, hours_and_minutes(minutes));
  page.at(68, year_calls, "####");
  page.at(72, hours_and_minutes(year_minutes));
  page.end_line_and_blank();
}

void OutOfServiceTimeReport::print_totals(SummaryReportPage& page) {
  page.at(3, "TOTAL");
  page.at(14, whole_average_minutes(month_minutes_, month_calls_), "###");
  page.at(25, whole_average_minutes(year_minutes_, year_calls_), "###");
  page.at(52, month_calls_, "####");
  page.at(56, hours_and_minutes(month_minutes_));
  page.at(67, year_calls_, "#####");
  page.at(72, hours_and_minutes(year_minutes_));
  page.end_line();
  page.end_line();
}

}  // namespace firedesk
