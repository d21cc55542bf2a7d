#include "foundation/screen.h"

#include <stdexcept>

namespace firedesk {

void Screen::clear() {
  for (auto& row : cells_) row.fill(Cell{});
  cursor_row_ = 1;
  cursor_column_ = 1;
}

void Screen::move_to(int row, int column) {
  if (row < 1 || row > ROWS || column < 1 || column > COLUMNS) {
    throw std::out_of_range("cursor position " + std::to_string(row) + "," + std::to_string(column) +
                            " is off the 25 x 80 screen");
  }
  cursor_row_ = row;
  cursor_column_ = column;
}

void Screen::write(std::string_view text) {
  for (char c : text) {
    if (cursor_row_ > ROWS) break;
    cells_[static_cast<std::size_t>(cursor_row_ - 1)][static_cast<std::size_t>(cursor_column_ - 1)] =
        Cell{c, attribute_};
    if (cursor_column_ < COLUMNS) {
      ++cursor_column_;
    } else if (cursor_row_ < ROWS) {
      ++cursor_row_;
      cursor_column_ = 1;
    } else {
      // The last cell of the screen: the cursor stays on it and further
      // text has nowhere to go.
      cursor_row_ = ROWS + 1;
    }
  }
  if (cursor_row_ > ROWS) {
    cursor_row_ = ROWS;
    cursor_column_ = COLUMNS;
  }
}

const Cell& Screen::cell(int row, int column) const {
  if (row < 1 || row > ROWS || column < 1 || column > COLUMNS) {
    throw std::out_of_range("cell " + std::to_string(row) + "," + std::to_string(column) + " is off the screen");
  }
  return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

std::string Screen::row_text(int row) const { return text_at(row, 1, COLUMNS); }

std::string Screen::text_at(int row, int column, int length) const {
  std::string text;
  for (int c = column; c < column + length && c <= COLUMNS; ++c) {
    const Cell& here = cell(row, c);
    text += here.attribute == Attribute::hidden ? ' ' : here.character;
  }
  return text;
}

}  // namespace firedesk
