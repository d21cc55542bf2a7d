#pragma once

#include "foundation/console.h"
#include "foundation/printer.h"

namespace firedesk {

// Tells the operator that the printer lost a job: the failure's heading, the
// printer (command, file or directory), its reason line by line as far as the
// screen holds it, and "PRESS 'ENTER' TO GO ON"; other keys beep. The screen
// the program had, cursor and attribute included, is back when it returns,
// so the program goes on to its own key read as if nothing had come between.
void show_printer_failure(Console& console, const PrintFailure& failure);

}  // namespace firedesk
