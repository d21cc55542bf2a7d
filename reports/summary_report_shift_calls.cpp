/*
 * Prints calls and average minutes for each shift, for the month and the year. take_totals keeps
 * the report's totals from the first record's singles and has to run before print_record, which
 * needs them for the percentages. print_totals works from the kept totals alone.
 */
#include "reports/summary_report_shift_calls.h"

#include "reports/summary_report_codes.h"
#include "reports/summary_report_figures.h"

namespace firedesk {

void ShiftCallsReport::print_column_headings(SummaryReportPage& page) {
  page.at(25, "MONTH");
  page.at(60, "Y-T-D");
  page.end_line();
  page.at(5, "SHIFT");
  page.at(14, "AVG TIME/CALL  # CALLS   PCT");
  page.at(49, "AVG TIME/CALL  # CALLS   PCT");
  page.end_line();
}

void ShiftCallsReport::take_totals(const ReportSummaryRecord& first) {
  month_calls_ = first.single_1;
  year_calls_ = first.single_2;
  month_minutes_ = first.single_3;
  year_minutes_ = first.single_4;
}

void ShiftCallsReport::print_record(SummaryReportPage& page, const ReportSummaryRecord& record) {
  const auto calls = static_cast<double>(record.double_1);
  const auto year_calls = static_cast<double>(record.double_2);
  page.at(5, summary_code(record.summary_key, 3, 5));
  // double_3 is the shift's sum of minutes, so 75 minutes over 3 calls give an average of 25.
  page.at(18, average_minutes(static_cast<double>(record.double_3), calls), "####");
  page.at(31, calls, "####");
  page.at(38, percentage_of(calls, month_calls_), "###.#");
  page.at(53, average_minutes(static_cast<double>(record.double_4), year_calls), "####");
  page.at(65, year_calls, "#####");
  page.at(73, percentage_of(year_calls, year_calls_), "###.#");
  page.end_line_and_blank();
}

void ShiftCallsReport::print_totals(SummaryReportPage& page) {
  page.at(5, "TOTAL");
  // The average is taken over all calls, not over the shifts' averages: one call of 10 minutes and
  // three of 20 give 70 / 4.
  page.at(18, average_minutes(month_minutes_, month_calls_), "####");
  page.at(31, month_calls_, "####");
  page.at(53, average_minutes(year_minutes_, year_calls_), "####");
  page.at(65, year_calls_, "#####");
  page.end_line();
}

}  // namespace firedesk
