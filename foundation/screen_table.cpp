#include "foundation/screen_table.h"

#include <stdexcept>
#include <string>

#include "foundation/function_keys.h"

namespace firedesk {

void paint_screen(Console& console, std::span<const ScreenTable> tables, int k) {
  if (k < 1 || static_cast<std::size_t>(k) > tables.size()) {
    throw std::out_of_range("screen " + std::to_string(k) + " of a program with " + std::to_string(tables.size()) +
                            " screens");
  }
  const ScreenTable& table = tables[static_cast<std::size_t>(k - 1)];
  Screen& screen = console.screen();
  screen.clear();
  screen.set_cursor(console.edition() == Edition::reports ? CursorState::hidden : CursorState::block);
  for (const ScreenItem& item : table.items) {
    screen.move_to(item.row, item.column);
    screen.write(item.text);
  }
  console.screen_field_count = table.field_count;
}

bool run_entry_loop(Console& console, int16_t field_count, const std::function<void(int16_t field)>& field_routine) {
  console.field_index = 1;
  while (console.field_index <= field_count) {
    field_routine(console.field_index);
    if (console.field_exit_code == EXIT_F1) return false;
    ++console.field_index;
  }
  return true;
}

}  // namespace firedesk
