#pragma once

#include "foundation/printer.h"
#include "maintenance/incident_printout.h"
#include "records/comment_page_record.h"
#include "records/incident_master_record.h"

namespace firedesk {

// The three lines that head the comment pages of a report: the department,
// the comment's change or delete mark, and the number, date, day and times
// of its incident. `incident` is the incident report of the comment's
// report number; when the file set has none (nullptr) the number is taken
// from the comment and the incident's date, day and times are left blank.
// A run that heads a second page sends its form feed first.
void print_comment_header(Printer& printer, const CommentPageRecord& comment, const IncidentMasterRecord* incident,
                          const PrintoutHeading& heading);

// The 20 lines of one comment part, each in full width.
void print_comment_lines(Printer& printer, const CommentPageRecord& comment);

}  // namespace firedesk
