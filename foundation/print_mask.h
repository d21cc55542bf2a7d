#pragma once

#include <string>
#include <string_view>

namespace firedesk {

// A number printed through one of the suite's print masks, as the reports
// line up their figures:
//
//   "#"  a digit position;
//   ","  left of the point: the integer part is printed with a comma every
//        three digits ("###,###,###" of 1234567 is "  1,234,567"); the comma
//        of the mask counts as a position, wherever it stands;
//   "."  the decimal point, followed by the "#" positions of the decimals.
//
// The value is rounded half away from zero to the mask's decimals (its
// decimal form to 15 significant digits is what is rounded, so 2.675 is
// 2.68 to two places) and right-aligned in as many characters as the mask
// has. A negative value's "-" takes a position; a value that rounds to zero
// is printed without a sign. A fraction keeps its 0 before the point when
// the mask has a position for it ("###.#" of 0.5 is "  0.5", "#.#" of -0.5
// is "-.5"). A value wider than its mask is printed in full, without any
// mark ("###" of 1234 is "1234"), and so runs on past the mask's last
// column.
//
// A mask that is empty, holds another character, a second point or a comma
// after the point, or no "#" at all, is a programming error
// (std::invalid_argument); so is a value that is not finite.
std::string format_with_mask(double value, std::string_view mask);

// The same appended to `text`; a whole number (most of what the reports
// print) takes no allocation but the text's own growth.
void append_with_mask(std::string& text, double value, std::string_view mask);

}  // namespace firedesk
