#pragma once

#include <array>
#include <string>
#include <string_view>

namespace firedesk {

// The display attributes the suite uses: light grey on black, black on black
// (invisible), and blinking black on light grey (the text-line mode indicator).
enum class Attribute : unsigned char { normal, hidden, blinking_reverse };

enum class CursorState : unsigned char { hidden, block };

struct Cell {
  char character = ' ';
  Attribute attribute = Attribute::normal;
  bool operator==(const Cell&) const = default;
};

// The 25 x 80 text screen as a value. Programs write into it; a terminal
// backend shows it (ncurses) or keeps it for snapshots (headless). Rows and
// columns count from 1.
class Screen {
 public:
  static constexpr int ROWS = 25;
  static constexpr int COLUMNS = 80;

  // Every cell blank in the normal attribute, the cursor at (1, 1).
  void clear();

  // Moves the cursor. A position off the screen is a programming error and
  // throws std::out_of_range.
  void move_to(int row, int column);

  // Writes the text at the cursor in the current attribute, without a line
  // feed; the cursor ends after the last character. Text that runs past
  // column 80 goes on at column 1 of the next row; past row 25 it is dropped.
  void write(std::string_view text);

  // move_to, then write: a text at its place.
  void write_at(int row, int column, std::string_view text) {
    move_to(row, column);
    write(text);
  }

  void set_attribute(Attribute attribute) { attribute_ = attribute; }
  Attribute attribute() const { return attribute_; }
  void set_cursor(CursorState state) { cursor_state_ = state; }
  CursorState cursor_state() const { return cursor_state_; }

  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }

  const Cell& cell(int row, int column) const;

  // The 80 characters of a row as a person sees them: hidden cells are blank.
  std::string row_text(int row) const;

  // `length` characters of a row from `column`, as row_text shows them.
  std::string text_at(int row, int column, int length) const;

 private:
  std::array<std::array<Cell, COLUMNS>, ROWS> cells_{};
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  Attribute attribute_ = Attribute::normal;
  CursorState cursor_state_ = CursorState::block;
};

}  // namespace firedesk
