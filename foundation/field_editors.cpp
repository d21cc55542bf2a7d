#include "foundation/field_editors.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace firedesk {

void step_back_field_index(Console& console) {
  console.field_index = static_cast<int16_t>(std::max(console.field_index - 2, 0));
}

void require_field_on_row(int row, int column, int length) {
  if (row < 1 || row > Screen::ROWS || column < 1 || length < 1 || column + length - 1 > Screen::COLUMNS) {
    throw std::out_of_range("a field of " + std::to_string(length) + " columns at " + std::to_string(row) + "," +
                            std::to_string(column) + " does not fit on its row");
  }
}

void write_within_row(Screen& screen, int row, int column, std::string_view text) {
  if (column < 1) {
    const auto hidden_left = static_cast<std::size_t>(1 - column);
    text.remove_prefix(std::min(hidden_left, text.size()));
    column = 1;
  }
  if (column > Screen::COLUMNS) return;
  screen.move_to(row, column);
  screen.write(text.substr(0, static_cast<std::size_t>(Screen::COLUMNS - column + 1)));
}

bool is_valid_date(int16_t month, int16_t day, int16_t year) {
  if (month == 0 || day == 0) return false;
  if (day <= 28) return true;
  switch (month) {
    case 2:
      return day == 29 && year % 4 == 0;
    case 4:
    case 6:
    case 9:
    case 11:
      return day <= 30;
    default:
      return day <= 31;
  }
}

}  // namespace firedesk
