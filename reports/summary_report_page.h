#pragma once

#include <string>
#include <string_view>

#include "foundation/printer.h"

namespace firedesk {

class SummaryReportLayout;

// The paper of one monthly summary report: places text at its columns,
// counts the lines of the page and prints the heading every report shares.
//
// The heading, on every page:
//
//   line 1  the title at column 11, "DATE" at 58, the month-end date
//           ("01-31-88") at 63, "PAGE" at 73 and the page number ("##") at 78
//   line 2  blank
//   3, 4    the report's column headings
//   line 5  blank
//
// after which the line count stands at 6 (and a grouped report adds its
// group heading). A page is full once a detail line takes the count past 56;
// the next page then starts with a form feed on a line of its own.
class SummaryReportPage {
 public:
  // A page full at this count after a detail line starts a new one.
  static constexpr int PAGE_LINES = 56;

  // `date` is the month-end date as printed in the heading.
  SummaryReportPage(Printer& printer, std::string date) : printer_(printer), date_(std::move(date)) {}

  // Text at a column (from 1) of the line being printed.
  void at(int column, std::string_view text);
  // A figure at a column, through a print mask (format_with_mask).
  void at(int column, double value, std::string_view mask);
  // Ends the line being printed.
  void end_line() { printer_.new_line(); }
  // Ends a detail or group line and prints the blank line after it: 2 lines.
  void end_line_and_blank();
  // Counts lines printed that the page has not counted yet.
  void count_lines(int lines) { line_count_ += lines; }
  int line_count() const { return line_count_; }

  // A new report: page 1 comes next.
  void start_report() { page_number_ = 0; }
  // The heading of the next page, then what the layout prints after it.
  void print_heading(SummaryReportLayout& layout);
  // After a detail line: a new page when this one is full.
  void break_page_when_full(SummaryReportLayout& layout);
  // A form feed on a line of its own.
  void form_feed_line();

 private:
  Printer& printer_;
  std::string date_;
  int page_number_ = 0;
  int line_count_ = 0;
};

}  // namespace firedesk
