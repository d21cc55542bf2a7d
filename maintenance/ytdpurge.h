#pragma once

#include "foundation/program.h"

namespace firedesk {

// YTDPURGE, started from the utilities menu: takes a date and removes from
// the year-to-date history every incident report dated on or before it,
// with the casualty reports no kept report claims, then has the three new
// indexes sorted through ZKSORT, resuming after the first two sorts at its
// own restart points "1" and "2"; ZKSORT starts TOOLMENU after the last.
// The new history (three data files, three indexes) and the first sort
// request are put in place in one commit, once the history is checked
// whole (maintenance/year_to_date_check.h): damaged history is a
// PlatformError and no file is changed. F1 at the date leaves for TOOLMENU
// without touching any file of the history.
NextProgram run_ytdpurge(ProgramContext& context);

}  // namespace firedesk
