/*
 * Places text and masked numbers on the printer by column, and keeps the page number and line
 * count that decide when a new page starts. Page and layout call each other: the page prints the
 * frame of a heading, the layout fills it through the same page.
 */
#include "reports/summary_report_page.h"

#include "foundation/print_mask.h"
#include "reports/summary_report_layout.h"

namespace firedesk {

namespace {

constexpr char FORM_FEED_CHARACTER = '\f';
// The title line and the blank line, the two column heading lines and the
// blank line below them.
constexpr int HEADING_LINES = 6;

}  // namespace

void SummaryReportPage::at(int column, std::string_view text) {
  printer_.move_to_column(column);
  printer_.print(text);
}

void SummaryReportPage::at(int column, double value, std::string_view mask) {
  at(column, format_with_mask(value, mask));
}

void SummaryReportPage::end_line_and_blank() {
  end_line();
  end_line();
  line_count_ += 2;
}

void SummaryReportPage::print_heading(SummaryReportLayout& layout) {
  ++page_number_;
  at(11, layout.title());
  at(58, "DATE");
  at(63, date_);
  at(73, "PAGE");
  at(78, page_number_, "##");
  end_line();
  end_line();
  layout.print_column_headings(*this);
  end_line();
  line_count_ = HEADING_LINES;
  // Runs after the count is set, so a group heading's two lines raise it from 6 to 8 instead of
  // being overwritten.
  layout.after_heading(*this);
}

void SummaryReportPage::break_page_when_full(SummaryReportLayout& layout) {
  if (line_count_ <= PAGE_LINES) return;
  form_feed_line();
  print_heading(layout);
}

void SummaryReportPage::form_feed_line() {
  // The explicit length is needed because a single character has no terminating null.
  printer_.print(std::string_view(&FORM_FEED_CHARACTER, 1));
  printer_.new_line();
}

}  // namespace firedesk
