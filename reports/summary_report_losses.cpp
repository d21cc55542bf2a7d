/*
 * Prints a dollar loss for the month and the year beside each code, then the totals saved from the
 * first record by the base class. The form's code width decides both how much of the key is read
 * and which description lookup is used.
 */
#include "reports/summary_report_losses.h"

#include "reports/summary_report_codes.h"

namespace firedesk {

namespace {

// Eleven characters, filling columns 51 to 61 and 68 to 78; 1,000,000,000 needs thirteen and runs
// on to column 80.
constexpr std::string_view DOLLARS = "###,###,###";

}  // namespace

void LossReport::print_column_headings(SummaryReportPage& page) {
  page.at(58, "EST DOLLAR LOSS");
  page.end_line();
  page.at(5, "CODE");
  page.at(23, "DESCRIPTION");
  page.at(54, "MONTH");
  page.at(71, "Y-T-D");
  page.end_line();
}

void LossReport::print_record(SummaryReportPage& page, const ReportSummaryRecord& record) {
  const std::string_view code = summary_code(record.summary_key, 3, form_.code_width);
  page.at(form_.code_column, code);
  page.at(11, form_.code_width == 3 ? property_use_code_description(codes_, record.table_key, code)
                                    : decade_code_description(codes_, record.table_key, code));
  page.at(51, static_cast<double>(record.double_1), DOLLARS);
  page.at(68, static_cast<double>(record.double_2), DOLLARS);
  page.end_line_and_blank();
}

void LossReport::print_totals(SummaryReportPage& page) {
  page.at(41, "TOTAL");
  page.at(51, month_total_, DOLLARS);
  page.at(68, year_total_, DOLLARS);
  page.end_line();
}

}  // namespace firedesk
