/*
 * Prints the problems of an edit run as a paged listing and keeps the paper untouched until the
 * first one arrives. The caller names a report with begin_report, which prints nothing, then
 * passes its problems to report_problem, which adds whatever heading or number is due. end_listing
 * comes once, after the last report.
 */
#include "reports/edit_listing.h"

#include "foundation/print_mask.h"
#include "foundation/text.h"
#include "records/incident_master_record.h"
#include "reports/edit_problems.h"

namespace firedesk {

namespace {

constexpr std::int16_t LINES_PER_PAGE = 57;
constexpr std::int16_t HEADING_LINES = 5;

// yymmdd as mm-dd-yy.
std::string listing_date(int month_end_date) {
  // The padding keeps the positions fixed for years below 10: 50331 becomes 050331 and prints as
  // 03-31-05.
  const std::string digits = format_zero_padded(month_end_date, 6);
  return digits.substr(2, 2) + "-" + digits.substr(4, 2) + "-" + digits.substr(0, 2);
}

}  // namespace

EditListing::EditListing(Printer& printer, EditMode mode, std::string_view department_name, int month_end_date)
    : printer_(printer), mode_(mode), department_name_(department_name), date_text_(listing_date(month_end_date)) {}

void EditListing::begin_report(std::string_view report_number) {
  report_number_ = report_number;
  report_number_printed_ = false;
}

void EditListing::report_problem(int code, int casualty_number) {
  // Looked up first, so that an unknown code throws before anything is printed or marked as an
  // error.
  const ProblemText& text = problem_text(code);
  errors_detected_ = true;
  if (!report_started_) {
    print_page_heading();
    report_started_ = true;
  }
  if (!report_number_printed_) {
    print_report_number();
    report_number_printed_ = true;
  }
  printer_.move_to_column(7);
  if (is_protective_clothing_problem(code)) {
    printer_.print("WARNING CASUALTY NO  " + number_to_text(casualty_number, Edition::reports) + "  ");
  }
  printer_.print(text.first_line);
  ++line_count_;
  if (!text.second_line.empty()) {
    printer_.new_line();
    printer_.move_to_column(20);
    printer_.print(text.second_line);
    ++line_count_;
  }
  // A count of 57 still fits and 58 starts a page. The report number is not repeated there, as its
  // flag stays set.
  if (line_count_ > LINES_PER_PAGE) print_page_heading();
  printer_.new_line();
}

void EditListing::end_listing() {
  if (!report_started_) return;
  if (mode_ == EditMode::month_end) printer_.new_line();
  printer_.print(std::string(1, FORM_FEED));
  printer_.new_line();
}

void EditListing::print_page_heading() {
  // The page number is still 0 at the first heading, which lets the trial run start without a form
  // feed.
  if (mode_ == EditMode::month_end || page_number_ > 0) {
    printer_.print(std::string(1, FORM_FEED));
    printer_.new_line();
  }
  ++page_number_;
  printer_.print(department_name_);
  printer_.move_to_column(32);
  printer_.print("INCIDENT REPORT EDIT");
  printer_.move_to_column(58);
  printer_.print("DATE " + date_text_);
  printer_.move_to_column(72);
  printer_.print("PAGE " + format_with_mask(page_number_, "###"));
  printer_.new_line();
  printer_.new_line();
  printer_.print("REPORT NUMBER");
  printer_.new_line();
  printer_.move_to_column(7);
  printer_.print("SEVERITY  PROBLEM");
  printer_.new_line();
  line_count_ = HEADING_LINES;
}

void EditListing::print_report_number() {
  printer_.new_line();
  printer_.print(printed_report_number(report_number_));
  printer_.new_line();
  line_count_ += 2;
}

}  // namespace firedesk
