#pragma once

#include "foundation/program.h"

namespace firedesk {

// CALLLIST, the incident list by dates. REPORTER leaves the date range in
// RPTDAT.DAT and the incidents of the range in ZKR04001.RDX, which the sort
// program orders and then starts CALLLIST. CALLLIST reads the range and
// deletes RPTDAT.DAT, prints the list (reports/incident_list.h) while
// "PLEASE WAIT" stands, and asks "PRINT ANOTHER REPORT (Y/N) _": "Y" prints
// the list again from the same index, with the incidents read afresh; "N"
// ends the printout with a form feed line, leaves the hand-off record that
// asks for no sort and hands back to REPORTER.
//
// CALLLIST writes no data file; ZKR04001.RDX stays for REPORTER to build
// anew. A missing RPTDAT.DAT (the program was not started through
// REPORTER's "INCIDENT LIST BY DATES"), an EOD04.DAT without record 1, or
// an index entry naming no incident ends the program with a PlatformError;
// the launcher ends the printer job.
NextProgram run_calllist(ProgramContext& context);

}  // namespace firedesk
