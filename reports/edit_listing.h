#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/printer.h"
#include "reports/edit_mode.h"

namespace firedesk {

// The printed "INCIDENT REPORT EDIT" listing of one edit run: the problems
// grouped by report number, under a page heading that is repeated when a
// page is full. Nothing is printed for a run without problems.
//
//   (form feed)                                  month-end run: every page;
//   DEPARTMENT NAME   INCIDENT REPORT EDIT   DATE 03-31-86   PAGE   1
//                                                trial run: pages 2 on
//   REPORT NUMBER
//         SEVERITY  PROBLEM
//
//      123-00
//         FATAL     EXPOSURE NUMBER NOT CONSECUTIVE
//         SUSPECT   PROPERTY USED AS A 1 OR 2 FAMILY DWELLING AND COMPLEX NOT
//                      COMPATIBLE
//
// The heading counts 5 lines, a report number 2 and a problem 1 or 2. Once a
// problem takes the count past 57 the next page's heading follows at once,
// before the problem's line is ended, so that its form feed stands behind
// the problem's text; ending the line then leaves a blank line under the
// heading.
class EditListing {
 public:
  // `month_end_date` is the number yymmdd; it is printed as mm-dd-yy.
  EditListing(Printer& printer, EditMode mode, std::string_view department_name, int month_end_date);

  // The report whose problems follow; its number is printed before the
  // first of them.
  void begin_report(std::string_view report_number);

  // Prints problem `code` of the current report (the heading and the report
  // number first, where they are due) and counts its lines. The protective
  // clothing problems 16 to 22 name the fire service casualty
  // `casualty_number`.
  void report_problem(int code, int casualty_number = 0);

  // Ends a listing that has begun: the month-end run with a blank line and a
  // form feed line, the trial run with the form feed line alone.
  void end_listing();

  bool errors_detected() const { return errors_detected_; }

 private:
  void print_page_heading();
  void print_report_number();

  Printer& printer_;
  EditMode mode_;
  std::string department_name_;
  std::string date_text_;
  std::string report_number_;
  bool errors_detected_ = false;
  bool report_started_ = false;
  bool report_number_printed_ = false;
  std::int16_t page_number_ = 0;
  std::int16_t line_count_ = 0;
};

}  // namespace firedesk
