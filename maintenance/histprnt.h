#pragma once

#include "foundation/program.h"

namespace firedesk {

// HISTPRNT: prints incident reports, civilian and fire service casualty
// reports and comment pages of a past month from the history files that
// HISTLOAD restored (HST04001 to HST04004), all of a kind or one chosen on
// ZKS04010, until F1 hands back to TOOLMENU. Nothing is written to the
// history files, and no sort is started.
//
// The month's counts come from EODH04.DAT record 1 and the heading from
// FDMAST.DAT record 1: without either (or without a history file) there is
// nothing to print from, which is a PlatformError naming the file, and
// nothing is created. A casualty or comment whose incident report is not in
// the history files is printed without the incident's fields, and the
// message line says "INVALID REPORT NO".
NextProgram run_histprnt(ProgramContext& context);

}  // namespace firedesk
