#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "foundation/console.h"

namespace firedesk {

// One text of a fixed screen, printed as it stands at (row, column): a
// prompt, a title, or an entry placeholder drawn as underscores ("_",
// "__/__/__", "______-__"). Row 1 to 25, column 1 to 80, at most 80
// characters.
struct ScreenItem {
  int16_t row;
  int16_t column;
  std::string_view text;
};

// A fixed screen: its items in the order they are printed, and the number of
// its entry fields (M), the upper bound of the screen's entry loop; 0 for a
// screen without entry (a notice, a help page). Each program holds its
// screens as constant arrays and refers to them by number from 1.
struct ScreenTable {
  std::span<const ScreenItem> items;
  int16_t field_count;
};

// Paints screen k (1-based) of the program's list: clears the whole screen,
// then writes each item at its position in table order, without a line feed.
// The reports edition hides the cursor; the utilities edition shows the block
// cursor, which therefore stands after the last item. Afterwards
// console.screen_field_count is the screen's M. A k outside the list, or an
// item off the screen, is a programming error: std::out_of_range.
void paint_screen(Console& console, std::span<const ScreenTable> tables, int k);

// The entry loop every entry screen follows: field_index starts at 1 and the
// screen's routine for field field_index runs (it sets the field's place,
// limits and default, calls an editor and stores the result) until
// field_index exceeds field_count; after each routine the loop steps
// field_index forward, unless the field ended with EXIT_F1. The editors step
// field_index back on EXIT_BACK, and a "DATA CORRECT" answer of "N" sets it
// to 0, which restarts the screen at field 1.
// Returns true when the screen's input is complete, false when a field ended
// with EXIT_F1 (the operator leaves the screen for its menu).
bool run_entry_loop(Console& console, int16_t field_count, const std::function<void(int16_t field)>& field_routine);

}  // namespace firedesk
