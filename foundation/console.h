#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "foundation/edition.h"
#include "foundation/key.h"
#include "foundation/screen.h"
#include "foundation/terminal.h"

namespace firedesk {

// What a running program has of the terminal: the screen and keyboard, its
// edition, and the two values that the field editors and a screen's entry
// loop share. A program gets a new console when it starts; nothing of it
// survives a hand-over.
class Console {
 public:
  Console(Terminal& terminal, Edition edition) : terminal_(terminal), edition_(edition) {}

  Terminal& terminal() { return terminal_; }
  Screen& screen() { return terminal_.screen(); }
  Edition edition() const { return edition_; }

  // The exit code of the last field editor (EXIT_ENTER, EXIT_BACK, ...).
  int16_t field_exit_code = 0;
  // The entry field that the screen's entry loop is working on.
  int16_t field_index = 0;
  // The number of entry fields of the screen painted last.
  int16_t screen_field_count = 0;

  // Installs the function-key table: from then on F1 to F10 arrive as the
  // characters 1, 2, 3, 4, 6, 14, 15, 17, 20 and 21.
  void setup_function_keys() { function_keys_installed_ = true; }

  // The next key, function keys translated once the table is installed.
  // The key-read hook runs first.
  Key read_key();

  // Runs before every key read, so that what happens "before the program
  // waits for a key" stands in one place (the launcher hands the printer's
  // job over there). A hook that needs a key of its own reads it from
  // terminal(), which does not run the hook again.
  void set_key_read_hook(std::function<void(Console&)> hook) { key_read_hook_ = std::move(hook); }

  void beep() { terminal_.beep(); }

 private:
  Terminal& terminal_;
  Edition edition_;
  bool function_keys_installed_ = false;
  std::function<void(Console&)> key_read_hook_;
};

// The first action of every program: installs the function-key table.
void start_program(Console& console);

// Writes the text at row 24, column 1 without a line feed. The reports edition
// hides the cursor, the utilities edition shows the block cursor. A message
// is removed by writing blanks over it.
void show_message_line(Console& console, std::string_view text);

// While a program works without input: the screen cleared and "PLEASE WAIT"
// near its middle, at (12, 36) unless the program's screen says otherwise.
void show_please_wait(Console& console, int row = 12, int column = 36);

}  // namespace firedesk
