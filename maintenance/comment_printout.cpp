/*
 * Prints the heading of a report's comment pages and the comment text itself, straight to the
 * printer. The heading prints every label whether or not there is an incident, and only the values
 * taken from the incident depend on it, so the columns stay the same either way.
 */
#include "maintenance/comment_printout.h"

#include <string_view>

#include "maintenance/printout_lines.h"

namespace firedesk {

void print_comment_header(Printer& printer, const CommentPageRecord& comment, const IncidentMasterRecord* incident,
                          const PrintoutHeading& heading) {
  const auto at = [&printer](int column, std::string_view text) {
    printer.move_to_column(column);
    printer.print(text);
  };
  at(1, "COMMENTS:");
  at(20, heading.fire_department_name);
  at(51, "FDID:");
  at(57, heading.fire_department_id);
  if (!status_word(comment.status_mark).empty()) at(63, status_word(comment.status_mark));
  printer.new_line();

  // Both sources are cut alike, six characters of incident number and two of exposure.
  const std::string_view report_number = incident != nullptr ? incident->report_number : comment.report_number;
  at(1, "INC NO");
  at(9, report_number.substr(0, 6));
  at(16, "EXP NO");
  at(23, report_number.substr(6, 2));
  at(26, "DATE");
  if (incident != nullptr)
    at(31, printed_date(incident->incident_month, incident->incident_day, incident->incident_year));
  at(40, "DAY");
  if (incident != nullptr) at(43, plain_number(incident->day_of_week));
  at(46, "TIME: ALM:");
  if (incident != nullptr) at(56, printed_time(incident->alarm_time));
  at(62, "ARR");
  if (incident != nullptr) at(66, printed_time(incident->arrival_time));
  at(72, "I/S");
  if (incident != nullptr) at(76, printed_time(incident->in_service_time));
  printer.new_line();
  // The second new_line leaves an empty line between the heading and the comment text.
  printer.new_line();
}

void print_comment_lines(Printer& printer, const CommentPageRecord& comment) {
  for (const std::string& line : comment.comment_lines) {
    printer.print(line);
    printer.new_line();
  }
}

}  // namespace firedesk
