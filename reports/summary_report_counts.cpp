/*
 * Prints the count reports by code, and supplies the headings, figures and total line that the
 * district counts print too. A record brings its own counts, while the totals they are divided by
 * come from take_totals, which must therefore run before the first record.
 */
#include "reports/summary_report_counts.h"

#include "reports/summary_report_codes.h"
#include "reports/summary_report_figures.h"

namespace firedesk {

void print_count_column_headings(SummaryReportPage& page) {
  page.at(54, "MONTH");
  page.at(68, "Y-T-D");
  page.end_line();
  page.at(5, "CODE");
  page.at(23, "DESCRIPTION");
  page.at(49, "# CALLS  PCT  # CALLS  PCT");
  page.end_line();
}

void print_count_figures(SummaryReportPage& page, double month, double month_total, double year, double year_total) {
  // With totals of 5 and 18, counts of 3 and 12 print shares of 60.0 and 66.6; a total of 0 gives
  // 0.0.
  page.at(51, month, "###");
  page.at(57, percentage_of(month, month_total), "###.#");
  page.at(65, year, "####");
  page.at(71, percentage_of(year, year_total), "###.#");
}

void print_count_total_line(SummaryReportPage& page, double month_total, double year_total) {
  page.at(41, "TOTAL");
  // Each total is one digit wider than the counts above and starts one column earlier, so the last
  // digits line up in columns 53 and 68.
  page.at(50, month_total, "####");
  page.at(64, year_total, "#####");
  page.end_line();
}

void CodeCountReport::print_column_headings(SummaryReportPage& page) { print_count_column_headings(page); }

void CodeCountReport::print_record(SummaryReportPage& page, const ReportSummaryRecord& record) {
  const std::string_view code = summary_code(record.summary_key, form_.code_first, form_.code_width);
  page.at(form_.code_column, code);
  page.at(11, form_.code_width == 1 ? one_digit_code_description(codes_, record.table_key, code)
                                    : decade_code_description(codes_, record.table_key, code));
  print_count_figures(page, static_cast<double>(record.double_1), month_total_, static_cast<double>(record.double_2),
                      year_total_);
  page.end_line_and_blank();
}

void CodeCountReport::print_totals(SummaryReportPage& page) { print_count_total_line(page, month_total_, year_total_); }

}  // namespace firedesk
