#include "tests/support/screen_text.h"

namespace firedesk::testing {

std::string screen_lines(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= Screen::ROWS; ++row) {
    std::string line = screen.row_text(row);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace firedesk::testing
