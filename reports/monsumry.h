#pragma once

#include "foundation/program.h"

namespace firedesk {

// MONSUMRY, the monthly summary reports: on its selection screen the
// operator picks one of the seventeen reports, or all of them (18), which
// are printed from the month's summaries in ZKR04008.DAT under the
// month-end date of TESTDATE.DAT, as often as wanted. F1 there hands back to
// REPORTER. A missing ZKR04008.DAT, TESTDATE.DAT or EOD04.DAT is a
// PlatformError before anything is shown; no data file is ever written.
NextProgram run_monsumry(ProgramContext& context);

}  // namespace firedesk
