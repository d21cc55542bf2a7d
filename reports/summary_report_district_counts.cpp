/*
 * Prints situation counts grouped by district, with a heading and a sub total around each group. A
 * change of district in the key closes one group and opens the next, so a district's records must
 * arrive together; one that came back later would get a second heading and sub total.
 */
#include "reports/summary_report_district_counts.h"

#include "reports/summary_report_codes.h"
#include "reports/summary_report_counts.h"
#include "reports/summary_report_figures.h"

namespace firedesk {

void DistrictCountReport::print_column_headings(SummaryReportPage& page) { print_count_column_headings(page); }

void DistrictCountReport::after_heading(SummaryReportPage& page) {
  // No group is open at the first page heading, so the first record prints the group heading
  // itself.
  if (district_.started()) print_group_heading(page);
}

void DistrictCountReport::take_totals(const ReportSummaryRecord& first) {
  MonthAndYearTotalLayout::take_totals(first);
  // Forgets the last district of an earlier run, which would otherwise appear under the first page
  // heading.
  district_.clear();
}

void DistrictCountReport::print_record(SummaryReportPage& page, const ReportSummaryRecord& record) {
  const std::string_view district = summary_code(record.summary_key, 3, 3);
  if (district_.is_new(district)) {
    // The sub total must come before start(), which sets the sums to 0.
    if (district_.started()) print_sub_total(page);
    district_.start(district);
    print_group_heading(page);
  }
  // The situation found follows the district in the key.
  const std::string_view code = summary_code(record.summary_key, 6, 2);
  const auto month = static_cast<double>(record.double_1);
  const auto year = static_cast<double>(record.double_2);
  page.at(6, code);
  page.at(11, decade_code_description(codes_, record.table_key, code));
  print_count_figures(page, month, month_total_, year, year_total_);
  page.end_line_and_blank();
  district_.add(month, year);
}

void DistrictCountReport::print_totals(SummaryReportPage& page) {
  if (district_.started()) print_sub_total(page);
  print_count_total_line(page, month_total_, year_total_);
}

void DistrictCountReport::print_group_heading(SummaryReportPage& page) {
  page.at(5, "CO INSP DIST");
  page.at(19, district_.name());
  page.end_line_and_blank();
}

void DistrictCountReport::print_sub_total(SummaryReportPage& page) {
  page.at(37, "SUB TOTAL");
  page.at(50, district_.month_sum(), "####");
  // Divided afresh from the sums: two lines of 1 in 6 show 16.6 each, their sub total 33.3.
  page.at(57, percentage_of(district_.month_sum(), month_total_), "###.#");
  page.at(64, district_.year_sum(), "#####");
  page.at(71, percentage_of(district_.year_sum(), year_total_), "###.#");
  page.end_line_and_blank();
}

}  // namespace firedesk
