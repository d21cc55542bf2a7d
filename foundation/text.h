#pragma once

#include <string>
#include <string_view>

#include "foundation/edition.h"

namespace firedesk {

// Program-wide constants.
inline constexpr char FORM_FEED = 12;  // sent to the printer before a new page
inline constexpr std::string_view MASK_INTEGER = "##########";
inline constexpr std::string_view MASK_AMOUNT = "###,###,###.##";
// The numeric editors cut their redisplay masks from this one.
inline constexpr std::string_view MASK_FIELD = "############.######";
inline constexpr std::string_view BLANKS80 =
    "                                                                                ";
inline constexpr std::string_view ZEROS40 = "0000000000000000000000000000000000000000";
inline constexpr std::string_view UNDERSCORES80 =
    "________________________________________________________________________________";

// Which precision a number is printed in: a single keeps at most 7
// significant digits, a double at most 16.
enum class Precision { single, double_precision };

// The shortest decimal text of a number, with no leading blank, the way the
// BASIC of the suite prints it: integers without a decimal point, no zero
// before the point of a fraction (".5"), exponent form for numbers that do
// not fit the precision's digits. For a negative number the reports edition
// drops the sign (the text is its magnitude); the utilities edition keeps it.
std::string number_to_text(double value, Edition edition, Precision precision = Precision::single);

// The last `width` characters of ZEROS40 followed by the text of the value
// (reports edition): 7 to width 2 is "07", 123 to width 2 is "23", a negative
// number gives its magnitude.
std::string format_zero_padded(double value, int width, Precision precision = Precision::single);

// format_zero_padded of the magnitude; a negative value becomes a minus sign
// followed by the last width - 1 characters of that text (-5 to width 3 is
// "-05"). Utilities edition.
std::string format_signed_zero_padded(double value, int width, Precision precision = Precision::single);

// The first `width` characters of the text, blank-filled to `width`. Width at
// most 80.
std::string pad_right(std::string_view text, int width);

// The length of the text without its trailing blanks.
int trimmed_length(std::string_view text);

// The text without its trailing blanks, followed by underscores up to `width`
// characters in all. The trimmed text must not be longer than `width`.
std::string pad_with_underscores(std::string_view text, int width);

}  // namespace firedesk
