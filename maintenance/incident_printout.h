#pragma once

#include <string>

#include "foundation/printer.h"
#include "records/code_descriptions.h"
#include "records/incident_master_record.h"

namespace firedesk {

// The department as every printout heading names it: record 1 of FDMAST.DAT,
// read once when a program starts. Both texts are printed in full width.
struct PrintoutHeading {
  std::string fire_department_id = std::string(5, ' ');
  std::string fire_department_name = std::string(30, ' ');
};

// The two editions of the incident report. HISTPRNT prints the history
// edition; DELREPRT prints the deletion edition of a report about to be
// deleted, which starts on a new page, is headed "DELETED", says ": NONE"
// for a report without mutual aid, leaves a line after the action taken and
// prints the fixed property use for fires only.
enum class IncidentReportEdition { history, deletion };

// Prints one incident report, from its blank first line to the "REPORT BY:"
// line, every code with its description from `codes`. The fire rows (and
// the structure fire rows) print their codes only for a fire (a structure
// fire), worked out afresh from this report's situation found. The deletion
// edition begins with a form feed; the history edition begins with its
// blank first line, so a run puts its own form feed between two reports.
// Nothing follows the last line: the caller sends the form feed that ends
// the page (send_form_feed, printout_lines.h).
void print_incident_report(Printer& printer, const IncidentMasterRecord& incident, const PrintoutHeading& heading,
                           CodeDescriptionTable& codes, IncidentReportEdition edition);

}  // namespace firedesk
