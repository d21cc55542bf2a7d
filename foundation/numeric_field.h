#pragma once

#include <cstdint>

#include "foundation/console.h"

namespace firedesk {

// The parameter block of the single-precision numeric editor. The caller sets
// every input before each call (the block keeps its values between calls) and
// reads `result` back; `default_value` is the value the field showed last and
// becomes the result when a value is accepted.
struct NumericField {
  int16_t row = 1;
  int16_t column = 1;
  int16_t length = 1;  // L, digit positions
  float minimum = 0;
  float maximum = 0;
  float default_value = 0;
  int16_t decimals = 0;  // P; the typed digits are the value times 10 to the P
  float result = 0;
};

// The same for the double-precision editor (utilities edition): the limits
// stay single precision, the default and the result are doubles.
struct DoubleField {
  int16_t row = 1;
  int16_t column = 1;
  int16_t length = 1;
  float minimum = 0;
  float maximum = 0;
  double default_value = 0;
  int16_t decimals = 0;  // changes only the redisplay
  double result = 0;
};

// Takes a number of up to L digits at (row, column) with the block cursor
// shown. Every printable key is echoed at the cursor before it is judged;
// only digits are taken, anything else stays visible until overwritten and
// the cursor goes back to the entry position. Backspace steps back one
// position; at the first position it ends the field with EXIT_BACK and steps
// console.field_index back (see below).
//
// The field ends with Enter, with the minus key (EXIT_MINUS: the value is
// negated after the range check, so it may lie below the minimum), or by
// itself when the L-th digit is typed. Enter or minus with nothing typed
// takes the default, as number_to_text gives it in the console's edition
// (the reports edition drops the sign of a negative default). The digits,
// read as a whole number, must lie within minimum and maximum; otherwise
// entry restarts silently at the first position with an empty buffer, the
// old digits still showing, and field_exit_code keeps what the rejected
// attempt set. An accepted value (the digits divided by 10 to the P) becomes
// result and default_value and is redisplayed right-justified in L columns,
// or with P > 0 in L + 1 columns from column - 1 with P decimals; a value that
// does not fit (a negative value needs a column for its sign) is written in
// full after a percent sign, cut at column 80.
//
// Backspace at the first position takes the default the same way, and steps
// field_index back only when the default passes the range check; a default
// outside the limits restarts entry. A function key, or Ctrl+W (EXIT_CTRL_W),
// ends the field at once: result is the unchanged default, nothing is
// redisplayed. Other control characters and extended keys are ignored.
//
// The field must fit on its row and 0 <= P <= L, or std::out_of_range.
void enter_numeric_field(Console& console, NumericField& field);

// As enter_numeric_field, except that Enter (or minus) with nothing typed
// returns the default at once, with EXIT_ENTER, no range check and no
// redisplay; the accepted value is the digits as a whole number (P changes
// only the redisplay); and a default taken by backspace passes through single
// precision before it becomes digits.
void enter_double_field(Console& console, DoubleField& field);

}  // namespace firedesk
