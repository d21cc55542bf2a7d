#include "platform/key_check.h"

#include <array>
#include <cstddef>
#include <deque>
#include <string>

#include "foundation/function_keys.h"
#include "foundation/key.h"
#include "foundation/screen.h"

namespace firedesk {
namespace {

constexpr int KEYS_READ_ROW = 7;
constexpr int LAST_KEY_ROW = 8;
constexpr int EARLIER_TITLE_ROW = 10;
constexpr int FIRST_EARLIER_ROW = 11;
constexpr std::size_t EARLIER_KEYS_SHOWN = 10;
constexpr int TEXT_COLUMN = 3;
constexpr int EARLIER_COLUMN = 5;
// Wide enough for the longest key description, so that writing a line
// covers whatever the line showed before.
constexpr std::size_t LINE_WIDTH = 50;

struct ExtendedName {
  unsigned char scan_code;
  const char* name;
};

constexpr std::array<ExtendedName, 10> EXTENDED_NAMES = {{
    {SCAN_HOME, "HOME"},
    {SCAN_UP, "UP"},
    {SCAN_PAGE_UP, "PGUP"},
    {SCAN_LEFT, "LEFT"},
    {SCAN_RIGHT, "RIGHT"},
    {SCAN_END, "END"},
    {SCAN_DOWN, "DOWN"},
    {SCAN_PAGE_DOWN, "PGDN"},
    {SCAN_INSERT, "INS"},
    {SCAN_DELETE, "DEL"},
}};

// What the key is called on the keyboard, as far as its code tells.
std::string key_name(Key key) {
  if (key.is_extended()) {
    for (const ExtendedName& named : EXTENDED_NAMES) {
      if (named.scan_code == key.scan_code) return named.name;
    }
    // Before the function-key table is installed F1 to F10 come this way.
    if (key.scan_code >= SCAN_F1 && key.scan_code < SCAN_F1 + 10)
      return "F" + std::to_string(key.scan_code - SCAN_F1 + 1);
    return "";
  }
  const unsigned char c = key.character;
  // A function key delivers the same character as a control key; the
  // programs cannot tell them apart, so the screen names both.
  for (std::size_t i = 0; i < FUNCTION_KEY_CHARACTERS.size(); ++i) {
    if (c == FUNCTION_KEY_CHARACTERS[i]) {
      return "F" + std::to_string(i + 1) + " / CTRL-" + static_cast<char>('A' + c - 1);
    }
  }
  switch (c) {
    case KEY_BACKSPACE:
      return "BACKSPACE";
    case KEY_TAB:
      return "TAB";
    case KEY_ENTER:
      return "ENTER";
    case KEY_ESCAPE:
      return "ESC";
    case ' ':
      return "BLANK";
    default:
      break;
  }
  if (c < 32) return std::string("CTRL-") + static_cast<char>('A' + c - 1);
  if (c < 127) return std::string(1, static_cast<char>(c));
  return "";
}

// "CHARACTER 13 (ENTER)", "EXTENDED 72 (UP)".
std::string describe(Key key) {
  std::string text =
      key.is_extended() ? "EXTENDED " + std::to_string(key.scan_code) : "CHARACTER " + std::to_string(key.character);
  const std::string name = key_name(key);
  if (!name.empty()) text += " (" + name + ")";
  return text;
}

void write_line(Screen& screen, int row, int column, std::string text) {
  text.resize(LINE_WIDTH, ' ');
  screen.move_to(row, column);
  screen.write(text);
}

void paint(Screen& screen) {
  screen.set_cursor(CursorState::hidden);
  screen.set_attribute(Attribute::normal);
  screen.clear();
  screen.move_to(1, 3);
  screen.write("ZKS00099");
  screen.move_to(1, 36);
  screen.write("KEY CHECK");
  screen.move_to(1, 72);
  screen.write("F1 = END");
  screen.move_to(3, TEXT_COLUMN);
  screen.write("PRESS A KEY TO SEE THE CODE THAT THE PROGRAMS RECEIVE FOR IT.");
  screen.move_to(4, TEXT_COLUMN);
  screen.write("F1 TO F10 GIVE THE CHARACTERS 1, 2, 3, 4, 6, 14, 15, 17, 20 AND 21;");
  screen.move_to(5, TEXT_COLUMN);
  screen.write("ARROWS, HOME, END, PGUP, PGDN, INS AND DEL GIVE EXTENDED CODES.");
  write_line(screen, KEYS_READ_ROW, TEXT_COLUMN, "KEYS READ: 0");
  write_line(screen, LAST_KEY_ROW, TEXT_COLUMN, "LAST KEY: NONE");
  screen.move_to(EARLIER_TITLE_ROW, TEXT_COLUMN);
  screen.write("EARLIER KEYS:");
}

}  // namespace

NextProgram run_key_check(ProgramContext& context) {
  Console& console = context.console;
  start_program(console);
  Screen& screen = console.screen();
  paint(screen);

  // The descriptions of the keys before the last one, the latest first.
  std::deque<std::string> earlier;
  std::string last;
  long keys_read = 0;
  for (;;) {
    const Key key = console.read_key();
    if (key == Key::plain(FUNCTION_KEY_CHARACTERS[0])) return end_suite();
    ++keys_read;
    if (!last.empty()) {
      earlier.push_front(last);
      if (earlier.size() > EARLIER_KEYS_SHOWN) earlier.pop_back();
    }
    last = describe(key);
    write_line(screen, KEYS_READ_ROW, TEXT_COLUMN, "KEYS READ: " + std::to_string(keys_read));
    write_line(screen, LAST_KEY_ROW, TEXT_COLUMN, "LAST KEY: " + last);
    for (std::size_t i = 0; i < earlier.size(); ++i) {
      write_line(screen, FIRST_EARLIER_ROW + static_cast<int>(i), EARLIER_COLUMN, earlier[i]);
    }
  }
}

}  // namespace firedesk
