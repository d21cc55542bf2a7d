#pragma once

#include "foundation/program.h"

namespace firedesk {

// TOOLMENU, the utilities menu. Started from FRONTDSK (no hand-off record:
// the opening notice, then the menu), by ZKSORT after the NFIRS sort
// (restart point "3": the NFIRS diskette goes on, then the month-end menu),
// and by the utility programs when they end (restart point "2": the
// month-end menu; anything else: the utilities menu). From the menu the
// operator edits the master information, reaches the month-end menu (the
// month-end edit list, the NFIRS diskette, the history diskette), or hands
// over to a utility program; F1 hands over to FRONTDSK. Every hand-over
// clears the screen first, and FDMAST.DAT, open from the start, is closed.
NextProgram run_toolmenu(ProgramContext& context);

}  // namespace firedesk
