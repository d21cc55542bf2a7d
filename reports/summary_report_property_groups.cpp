/*
 * Prints month and year call counts grouped by the first digit of the fixed property use, in the
 * line form that lines_ selects. take_totals has to run before the first heading: it takes the
 * report's totals, against which the percentages are reckoned, and empties the group. print_record
 * then closes and opens groups as the digit changes and adds its figures to the open one, and
 * print_totals closes the last. Records must therefore arrive with equal first digits together.
 */
#include "reports/summary_report_property_groups.h"

#include "reports/summary_report_codes.h"
#include "reports/summary_report_figures.h"

namespace firedesk {

std::string_view PropertyUseGroupReport::title() const {
  return lines_ == Lines::property_use ? "FIXED PROPERTY USE" : "AREA OF ORIGIN BY FIXED PROPERTY USE";
}

void PropertyUseGroupReport::print_column_headings(SummaryReportPage& page) {
  if (lines_ == Lines::area_of_origin) page.at(8, "FIXED PROPERTY");
  page.at(58, "MONTH");
  page.at(72, "Y-T-D");
  page.end_line();
  if (lines_ == Lines::property_use) {
    page.at(11, "FIXED PROPERTY DESCRIPTION");
  } else {
    page.at(14, "AREA OF ORIGIN");
  }
  page.at(53, "# CALLS  PCT  # CALLS  PCT");
  page.end_line();
}

void PropertyUseGroupReport::after_heading(SummaryReportPage& page) {
  // No group is open at the heading of page 1, where the first record prints the group heading; on
  // later pages the open group's heading is repeated here.
  if (first_digit_.started()) print_group_heading(page);
}

void PropertyUseGroupReport::take_totals(const ReportSummaryRecord& first) {
  MonthAndYearTotalLayout::take_totals(first);
  first_digit_.clear();
}

void PropertyUseGroupReport::print_record(SummaryReportPage& page, const ReportSummaryRecord& record) {
  // Positions count from 1 and the first two characters are the report number: key "08419" gives
  // digit "4" and use "419".
  const std::string_view digit = summary_code(record.summary_key, 3, 1);
  if (first_digit_.is_new(digit)) {
    // The old group's sub total has to be printed before start() puts the new digit in its place.
    if (first_digit_.started()) print_sub_total(page);
    first_digit_.start(digit);
    group_table_key_ = record.table_key;
    print_group_heading(page);
  }
  if (lines_ == Lines::property_use) {
    const std::string_view code = summary_code(record.summary_key, 3, 3);
    page.at(8, code);
    page.at(13, property_use_code_description(codes_, record.table_key, code));
  } else {
    // The area of origin follows the 3-digit use in the key.
    const std::string_view code = summary_code(record.summary_key, 6, 2);
    page.at(10, code);
    page.at(14, decade_code_description(codes_, record.second_table_key, code));
  }
  const auto month = static_cast<double>(record.double_1);
  const auto year = static_cast<double>(record.double_2);
  page.at(55, month, "###");
  page.at(61, percentage_of(month, month_total_), "###.#");
  page.at(69, year, "####");
  page.at(75, percentage_of(year, year_total_), "###.#");
  page.end_line_and_blank();
  first_digit_.add(month, year);
}

void PropertyUseGroupReport::print_totals(SummaryReportPage& page) {
  // The last group has no following digit to close it.
  if (first_digit_.started()) print_sub_total(page);
  page.at(41, "TOTAL");
  page.at(54, month_total_, "####");
  page.at(68, year_total_, "#####");
  page.end_line();
}

void PropertyUseGroupReport::print_group_heading(SummaryReportPage& page) {
  page.at(5, first_digit_.name());
  page.at(6, ".");
  page.at(8, one_digit_code_description(codes_, group_table_key_, first_digit_.name()));
  page.end_line_and_blank();
}

void PropertyUseGroupReport::print_sub_total(SummaryReportPage& page) {
  page.at(37, "SUB TOTAL");
  page.at(54, first_digit_.month_sum(), "####");
  page.at(61, percentage_of(first_digit_.month_sum(), month_total_), "###.#");
  page.at(68, first_digit_.year_sum(), "#####");
  page.at(75, percentage_of(first_digit_.year_sum(), year_total_), "###.#");
  page.end_line_and_blank();
}

}  // namespace firedesk
