#include "platform/printer_failure_notice.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless_terminal.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

// What the operator sees of a screen, and where the next text goes.
std::string state_of(const Screen& screen) {
  std::string state;
  for (int row = 1; row <= 25; ++row) state += screen.row_text(row) + "\n";
  return state + std::to_string(screen.cursor_row()) + "," + std::to_string(screen.cursor_column()) + " " +
         std::to_string(static_cast<int>(screen.cursor_state())) + " " +
         std::to_string(static_cast<int>(screen.attribute()));
}

// Keeps the screen of the notice as it was at its key read.
class NoticeTerminal : public HeadlessTerminal {
 public:
  NoticeTerminal(std::string_view keys, Drives& drives, const testing::TempDirectory& dir)
      : HeadlessTerminal(parse_key_script(keys), drives, dir.path()) {}
  Key read_key() override {
    if (key_reads() == 0) shown = screen();
    return HeadlessTerminal::read_key();
  }
  Screen shown;
};

TEST(PrinterFailureNotice, WaitsForEnterAndGivesTheProgramItsScreenBack) {
  testing::TempDirectory dir;
  Drives drives;
  NoticeTerminal terminal("YN<F1><ENTER>", drives, dir);
  Console console(terminal, Edition::utilities);
  terminal.screen().write_at(12, 28, "PRINT ANOTHER REPORT (Y/N) _");
  terminal.screen().set_attribute(Attribute::blinking_reverse);
  terminal.screen().move_to(12, 55);
  const std::string program_screen = state_of(terminal.screen());

  const std::string long_line(100, 'M');
  show_printer_failure(console, {"PRINTER COMMAND FAILED", "lp -d front",
                                 "lp: Error - The printer or class does not exist.\n\x1b[2J" + long_line});
  EXPECT_EQ(terminal.key_reads(), 4);  // Y, N and F1 only beep
  EXPECT_EQ(terminal.beeps(), 3);
  EXPECT_EQ(state_of(terminal.screen()), program_screen);

  const Screen& shown = terminal.shown;
  EXPECT_EQ(shown.row_text(5).find("PRINTER COMMAND FAILED"), 29u);
  EXPECT_EQ(shown.text_at(7, 3, 11), "lp -d front");
  EXPECT_EQ(shown.text_at(10, 3, 48), "lp: Error - The printer or class does not exist.");
  // A control character from the command is shown, never sent to the terminal.
  EXPECT_EQ(shown.text_at(11, 3, 9), "\\x1b[2JMM");
  EXPECT_EQ(shown.row_text(11).substr(78), "  ");  // cut at the screen's width
  EXPECT_NE(shown.row_text(22).find("PRESS 'ENTER' TO GO ON"), std::string::npos);
}

}  // namespace
}  // namespace firedesk
