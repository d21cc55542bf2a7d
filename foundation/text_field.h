#pragma once

#include <cstdint>
#include <string>

#include "foundation/console.h"

namespace firedesk {

// The parameter block of the text and hidden editors. The caller sets every
// input before each call and reads `result` back; `default_value` is the text
// the field showed last and is replaced when text was typed.
struct TextField {
  int16_t row = 1;
  int16_t column = 1;
  int16_t length = 1;  // L
  std::string default_value;
  std::string result;
};

// Takes a text of up to L characters at (row, column) with the block cursor
// shown. Every printable key is echoed at the cursor before it is judged; the
// characters from blank to "z" are taken as typed (no change of case), others
// ("{", "|", "}", "~", codes above 126) stay visible until overwritten and the
// cursor goes back to the entry position. Backspace steps back one position.
//
// Enter after typing, or the L-th character typed, ends the field with
// EXIT_ENTER: the text becomes result and default_value and is written at
// (row, column) followed by blanks that clear the rest of the field. Enter
// with nothing typed (EXIT_ENTER), or backspace at the first position
// (EXIT_BACK, field_index stepped back), gives the default, written at
// (row, column) as far as the field reaches; the rest of the field stays as
// it was. A function key, or Ctrl+W (EXIT_CTRL_W), ends the field at once
// with the unchanged default and no redisplay. Other control characters and
// extended keys are ignored. The field must fit on its row (std::out_of_range).
void enter_text_field(Console& console, TextField& field);

// enter_text_field with the cursor hidden and every echo and redisplay of the
// text written black on black; the blanks that clear the rest of the field are
// written in the normal attribute. Programs use it, typically with length 1
// and an empty default, to wait for Enter or a function key and then look
// only at field_exit_code.
void enter_hidden_field(Console& console, TextField& field);

// A "(Y/N) _" answer at (row, column): enter_text_field of length 1 with an
// empty default, asked again until the answer is a capital "Y" or "N", which
// it returns. Enter alone, a function key or backspace asks again (a
// backspace has still stepped field_index back each time), so the question
// itself never ends on F1.
char enter_yes_no(Console& console, int16_t row, int16_t column);

// The "DATA CORRECT (Y/N) _" answer at (row, column): true for "Y"; "N" sets
// field_index to 0, so that the entry loop restarts at field 1 with the values
// already entered as defaults.
bool enter_data_correct(Console& console, int16_t row, int16_t column);

}  // namespace firedesk
