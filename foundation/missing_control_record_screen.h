#pragma once

#include "foundation/console.h"
#include "foundation/missing_control_record.h"

namespace firedesk {

// The screen of a missing control record: the file and record missing, what
// the operator can do about it, and "PRESS 'ENTER' TO RETURN TO THE MENU".
// It waits until the operator presses Enter or a function key (a typed
// character waits again), then leaves the screen as it is for the caller,
// who goes back to its menu.
void show_missing_control_record(Console& console, const MissingControlRecord& missing);

}  // namespace firedesk
