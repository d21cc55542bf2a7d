#pragma once

#include <cstdint>

#include "foundation/console.h"

namespace firedesk {

// Waiting for the operator on a screen without entry fields: each wait is a
// hidden field of one character with an empty default at (row, column), asked
// again until the operator's answer is one the screen takes. Typing a
// character is never an answer.

// Enter alone goes on (true); F1 backs out (false); any other key, function
// key or backspace waits again.
bool wait_for_enter_or_f1(Console& console, int16_t row, int16_t column);

// Only Enter alone ends the wait.
void wait_for_enter(Console& console, int16_t row, int16_t column);

// Anything but a typed character ends the wait: Enter alone, a function key
// or backspace.
void wait_for_nothing_typed(Console& console, int16_t row, int16_t column);

}  // namespace firedesk
