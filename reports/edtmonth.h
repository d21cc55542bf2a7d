#pragma once

#include "foundation/program.h"

namespace firedesk {

// EDTMONTH, the month-end edit list: takes the month-end date, edits every
// incident of the working files, prints the listing and builds the
// month-end files, which it keeps only when no problem was found. It
// always returns to TOOLMENU's month-end menu.
NextProgram run_edtmonth(ProgramContext& context);

}  // namespace firedesk
