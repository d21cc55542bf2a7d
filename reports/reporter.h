#pragma once

#include "foundation/program.h"

namespace firedesk {

// REPORTER, the menu of the reports: the incident list by dates (through
// ZKSORT to CALLLIST), a trial run of the incident edit, the monthly report
// file (SUMBUILD), the monthly reports (MONSUMRY) and the update of the
// report summaries. F1 at the menu goes back to FRONTDSK.
NextProgram run_reporter(ProgramContext& context);

}  // namespace firedesk
