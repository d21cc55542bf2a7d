#pragma once

#include <string>
#include <string_view>

#include "foundation/printer.h"
#include "records/code_descriptions.h"

namespace firedesk {

// The print conventions that the incident, casualty and comment printouts
// share: fields placed at columns (a column left of the print position goes
// on at that column of the next line), numbers, times, dates and telephone
// numbers in the forms the printouts show, and codes with their
// descriptions.
class PrintoutLines {
 public:
  PrintoutLines(Printer& printer, CodeDescriptionTable& codes) : printer_(printer), codes_(codes) {}

  // Moves to `column` (from 1) and prints the text as it stands.
  PrintoutLines& at(int column, std::string_view text);
  void end_line() { printer_.new_line(); }

  // Moves to `column` and prints the description of a code (the text of its
  // 1, 2 or 3 digits) from the table named by `base_key`, then ends the
  // line. A code without a description leaves the line blank from `column`.
  void description(int column, std::string_view base_key, std::string_view code_digits);
  // The same without ending the line, for a row that goes on after it.
  void description_open(int column, std::string_view base_key, std::string_view code_digits);

  // For tables longer than one record: looks the whole code up under
  // `first_key` and each following key (read as a number, plus 1), at most
  // `records` keys in all. The first description found is printed at
  // `column` and ends the line; when none is found nothing is printed and
  // the line stays open, so the next row starts its own line.
  void searched_description(int column, std::string_view first_key, std::string_view code_digits, int records);

  Printer& printer() { return printer_; }

 private:
  Printer& printer_;
  CodeDescriptionTable& codes_;
};

// The form feed that ends a page, on a line of its own.
void send_form_feed(Printer& printer);

// A number as the printer's default number output: a blank where a sign
// would stand, the digits and one trailing blank (5 is " 5 ").
std::string plain_number(int value);

// A time of day kept as hhmm: 945 is "09:45".
std::string printed_time(int hhmm);

// A date of three texts as they stand: "07-04-88".
std::string printed_date(std::string_view month, std::string_view day, std::string_view year);

// A telephone number of three digit fields: "555-012-0042".
std::string printed_telephone(int area, int exchange, int line);

// "CHANGE" for a change report, "DELETE" for a delete report, else nothing.
std::string_view status_word(char status_mark);

}  // namespace firedesk
