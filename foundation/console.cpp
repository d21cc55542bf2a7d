#include "foundation/console.h"

#include "foundation/function_keys.h"

namespace firedesk {

Key Console::read_key() {
  if (key_read_hook_) key_read_hook_(*this);
  const Key key = terminal_.read_key();
  return function_keys_installed_ ? translate_function_key(key) : key;
}

void start_program(Console& console) { console.setup_function_keys(); }

void show_message_line(Console& console, std::string_view text) {
  Screen& screen = console.screen();
  screen.set_cursor(console.edition() == Edition::reports ? CursorState::hidden : CursorState::block);
  screen.move_to(24, 1);
  screen.write(text);
}

void show_please_wait(Console& console, int row, int column) {
  console.screen().clear();
  console.screen().write_at(row, column, "PLEASE WAIT");
}

}  // namespace firedesk
