/*
 * Places text at columns on a printer and builds the number, time, date and telephone texts that
 * go there. A code row derives its table key from a base key and the code's digits, looks the text
 * up and prints it through at(). Calls on one PrintoutLines share the printer's print position, so
 * their order decides where lines break.
 */
#include "maintenance/printout_lines.h"

#include "foundation/text.h"
#include "records/code_table_keys.h"
#include "records/incident_master_record.h"

namespace firedesk {

PrintoutLines& PrintoutLines::at(int column, std::string_view text) {
  printer_.move_to_column(column);
  printer_.print(text);
  return *this;
}

void PrintoutLines::description(int column, std::string_view base_key, std::string_view code_digits) {
  description_open(column, base_key, code_digits);
  end_line();
}

void PrintoutLines::description_open(int column, std::string_view base_key, std::string_view code_digits) {
  // The length of the text is the match width: "05" is looked up on 2 digits, "213" on 3.
  const int match_width = static_cast<int>(code_digits.size());
  at(column, look_up_code_description(codes_, code_table_key_for(base_key, code_digits), code_digits, match_width));
}

void PrintoutLines::searched_description(int column, std::string_view first_key, std::string_view code_digits,
                                         int records) {
  const int match_width = static_cast<int>(code_digits.size());
  std::string key(first_key);
  // The key moves on after a miss, so 3030200 with 2 records tries 3030200, then 3030201.
  for (int tried = 0; tried < records; ++tried, key = next_table_key(key)) {
    const std::string found = look_up_code_description(codes_, key, code_digits, match_width);
    if (!found.empty()) {
      at(column, found);
      end_line();
      return;
    }
  }
}

void send_form_feed(Printer& printer) {
  printer.print(std::string(1, FORM_FEED));
  printer.new_line();
}

std::string plain_number(int value) {
  return (value < 0 ? "-" : " ") + number_to_text(value < 0 ? -value : value, Edition::reports) + " ";
}

std::string printed_time(int hhmm) {
  // Padding to 4 digits keeps both cuts in range: 945 becomes "0945", then "09" and "45".
  const std::string digits = format_zero_padded(hhmm, 4);
  return digits.substr(0, 2) + ":" + digits.substr(2, 2);
}

std::string printed_date(std::string_view month, std::string_view day, std::string_view year) {
  std::string date(month);
  date += '-';
  date += day;
  date += '-';
  date += year;
  return date;
}

std::string printed_telephone(int area, int exchange, int line) {
  return format_zero_padded(area, 3) + "-" + format_zero_padded(exchange, 3) + "-" + format_zero_padded(line, 4);
}

std::string_view status_word(char status_mark) {
  if (status_mark == STATUS_CHANGE) return "CHANGE";
  if (status_mark == STATUS_DELETE) return "DELETE";
  return "";
}

}  // namespace firedesk
