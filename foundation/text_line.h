#pragma once

#include <cstdint>
#include <string>

#include "foundation/console.h"

namespace firedesk {

// The parameter block of the text-line editor (utilities edition): a line of
// `width` (W) characters at (row, column) holding `text` (T) on entry.
struct TextLine {
  int16_t row = 1;
  int16_t column = 1;
  int16_t width = 1;
  std::string text;
  std::string result;
};

// A free-text editor over the line, with an overwrite and an insert mode.
// While it runs, "TEXT LINE" (or "INSERT ON" in insert mode) stands at (2, 1)
// blinking black on light grey; nine blanks erase it when the editor returns.
// When field_exit_code is EXIT_BACK on entry (the operator came back from the
// next field) the line is first shown as T padded with underscores.
//
// Keys: a printable character is written at the cursor (overwriting, or in
// insert mode pushing the rest right), the line cut to W; the terminal beeps
// on reaching the last position, and typing it ends the field with EXIT_ENTER
// and the whole line. Backspace and the left arrow move left without
// deleting; moving left of the first position ends the field with EXIT_BACK,
// field_index stepped back and the result T. The right arrow moves right,
// extending the line by a blank, and ends the field past the last position
// (with a beep). Del removes the character at the cursor; Ins turns insert
// mode on until backspace, an arrow or Del. Enter gives the line cut at the
// cursor (T when the cursor stands at the first position); Tab gives the whole
// line. A function key gives T with its exit code; Ctrl+W is not an exit key
// here. Anything else is ignored. The editor's redisplays of the line hide
// the cursor; it waits for each key with the block cursor at the entry
// position. The line must fit on its row (std::out_of_range).
void enter_text_line(Console& console, TextLine& line);

}  // namespace firedesk
