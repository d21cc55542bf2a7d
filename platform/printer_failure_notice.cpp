#include "platform/printer_failure_notice.h"

#include <string>
#include <string_view>

#include "foundation/escaped_text.h"

namespace firedesk {
namespace {

constexpr int TEXT_COLUMN = 3;
constexpr int TEXT_WIDTH = 76;
constexpr int FIRST_REASON_ROW = 10;
constexpr int LAST_REASON_ROW = 18;

// A line of outside text (a command's message) as the screen can show it:
// control characters escaped, cut at the screen's width.
std::string screen_line(std::string_view text) {
  std::string line = escape_control_characters(text);
  if (line.size() > static_cast<std::size_t>(TEXT_WIDTH)) line.resize(TEXT_WIDTH);
  return line;
}

void centre(Screen& screen, int row, std::string_view text) {
  screen.write_at(row, 1 + (80 - static_cast<int>(text.size())) / 2, text);
}

void paint(Screen& screen, const PrintFailure& failure) {
  screen.set_attribute(Attribute::normal);
  screen.clear();
  centre(screen, 5, failure.heading);
  screen.write_at(7, TEXT_COLUMN, screen_line(failure.device));
  int row = FIRST_REASON_ROW;
  std::string_view reason = failure.reason;
  while (!reason.empty() && row <= LAST_REASON_ROW) {
    const std::size_t end = reason.find('\n');
    screen.write_at(row++, TEXT_COLUMN, screen_line(reason.substr(0, end)));
    reason = end == std::string_view::npos ? std::string_view() : reason.substr(end + 1);
  }
  centre(screen, 20, "THE PRINTOUT WAS NOT PRINTED; IT CAN BE PRINTED AGAIN.");
  centre(screen, 22, "PRESS 'ENTER' TO GO ON");
  screen.set_cursor(CursorState::hidden);
}

}  // namespace

void show_printer_failure(Console& console, const PrintFailure& failure) {
  Screen& screen = console.screen();
  const Screen program_screen = screen;
  paint(screen, failure);
  // Read from the terminal itself: Enter is Enter before and after the
  // function-key table, and the console's key-read hook must not run again.
  while (console.terminal().read_key() != Key::plain(KEY_ENTER)) console.beep();
  screen = program_screen;
}

}  // namespace firedesk
