#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/console.h"
#include "foundation/screen.h"

namespace firedesk {

// What the field editors (numeric_field.h, text_field.h, text_line.h) have in
// common. Each editor takes one field at a fixed place on the screen, reads
// keys one at a time, echoes what it takes, and leaves its exit code in
// console.field_exit_code (EXIT_ENTER, EXIT_MINUS, EXIT_BACK, EXIT_F1 to
// EXIT_F10, EXIT_CTRL_W). Backing out of a field at its first position steps
// console.field_index back, which is how a screen's entry loop returns to the
// previous field.

// Steps field_index back for EXIT_BACK: to field_index - 2, but not below 0,
// so that the entry loop's own step forward lands on the previous field, or
// stays on field 1 when backing out of field 1.
void step_back_field_index(Console& console);

// A field of `length` columns at (row, column) must lie within one row of the
// screen; the editors check their field with this on entry. Otherwise (and
// for a length below 1) a programming error: std::out_of_range.
void require_field_on_row(int row, int column, int length);

// Writes the part of the text that falls within columns 1 to 80 when the text
// starts at `column` (which may lie left of the screen). A text that runs
// past column 80 is cut there rather than carried onto the next row, so that
// a field's redisplay never spoils another row.
void write_within_row(Screen& screen, int row, int column, std::string_view text);

// The date check of the utilities programs, for two-digit month, day and
// year: invalid when the month or the day is 0; valid for any day up to 28;
// February 29 only in a year that divides by 4; April, June, September and
// November up to 30; every other month (and any month above 12) up to 31.
bool is_valid_date(int16_t month, int16_t day, int16_t year);

}  // namespace firedesk
