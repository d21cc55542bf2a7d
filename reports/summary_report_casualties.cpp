/*
 * Turns each summary record into a month line and a year line of six figures, both set by one
 * helper so their columns agree. The figures pass as an array whose order must match
 * FIGURE_COLUMNS, since position alone decides the heading a figure stands under. Nothing is kept
 * from one record to the next.
 */
#include "reports/summary_report_casualties.h"

#include <array>

namespace firedesk {

namespace {

// Civilian injuries and deaths, firefighter injuries and deaths, other
// injuries and deaths.
constexpr std::array<int, 6> FIGURE_COLUMNS = {26, 34, 46, 54, 66, 74};

void print_figure_line(SummaryReportPage& page, std::string_view period, const std::array<double, 6>& figures) {
  page.at(11, period);
  for (std::size_t i = 0; i < figures.size(); ++i) page.at(FIGURE_COLUMNS[i], figures[i], "###");
  page.end_line_and_blank();
}

}  // namespace

void CasualtyReport::print_column_headings(SummaryReportPage& page) {
  page.at(27, "CIVILIAN");
  page.at(46, "FIREFIGHTER");
  page.at(68, "OTHER");
  page.end_line();
  page.at(23, "INJURIES  DEATHS");
  page.at(43, "INJURIES  DEATHS");
  page.at(63, "INJURIES  DEATHS");
  page.end_line();
}

void CasualtyReport::print_record(SummaryReportPage& page, const ReportSummaryRecord& record) {
  print_figure_line(
      page, "MONTH",
      {static_cast<double>(record.double_1), static_cast<double>(record.double_2), static_cast<double>(record.double_3),
       static_cast<double>(record.double_4), record.single_1, record.single_2});
  // The month's last two figures already use single_1 and single_2, so the year's six start at
  // single_3.
  print_figure_line(
      page, "Y-T-D",
      {record.single_3, record.single_4, record.single_5, record.single_6, record.single_7, record.single_8});
}

}  // namespace firedesk
