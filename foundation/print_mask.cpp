#include "foundation/print_mask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace firedesk {

namespace {

// Significant digits taken from a value before it is rounded: as many as a
// double holds for certain, so that 2.675 (stored as 2.67499999...) rounds
// the way it reads.
constexpr int SIGNIFICANT_DIGITS = 15;

struct MaskShape {
  std::size_t width = 0;
  std::size_t decimals = 0;
  bool has_point = false;
  bool thousands = false;
};

MaskShape shape_of(std::string_view mask) {
  MaskShape shape;
  bool has_digit = false;
  bool valid = true;
  for (char c : mask) {
    if (c == '#') {
      has_digit = true;
      if (shape.has_point) ++shape.decimals;
    } else if (c == ',' && !shape.has_point) {
      shape.thousands = true;
    } else if (c == '.' && !shape.has_point) {
      shape.has_point = true;
    } else {
      valid = false;
    }
  }
  if (!valid || !has_digit) {
    throw std::invalid_argument("\"" + std::string(mask) + "\" is not a print mask of \"#\", \",\" and \".\"");
  }
  shape.width = mask.size();
  return shape;
}

// The magnitude in fixed form, its integer digits (without leading zeros,
// "0" for none) and exactly `decimals` fraction digits, rounded half away
// from zero.
void fixed_digits(double magnitude, std::size_t decimals, std::string& integer, std::string& fraction) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*e", SIGNIFICANT_DIGITS - 1, magnitude);
  // buffer: d.ddddddddddddddde+XX
  std::string digits(1, buffer[0]);
  digits.append(buffer + 2, SIGNIFICANT_DIGITS - 1);
  const long point = std::strtol(buffer + SIGNIFICANT_DIGITS + 2, nullptr, 10) + 1;  // integer digit count

  if (point <= 0) {
    integer = "0";
    fraction.assign(static_cast<std::size_t>(-point), '0');
    fraction += digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    integer = digits;
    integer.append(static_cast<std::size_t>(point) - digits.size(), '0');
    fraction.clear();
  } else {
    integer = digits.substr(0, static_cast<std::size_t>(point));
    fraction = digits.substr(static_cast<std::size_t>(point));
  }

  const bool round_up = fraction.size() > decimals && fraction[decimals] >= '5';
  fraction.resize(decimals, '0');
  if (round_up) {
    std::size_t i = fraction.size();
    while (i > 0 && fraction[i - 1] == '9') fraction[--i] = '0';
    if (i > 0) {
      ++fraction[i - 1];
    } else {
      std::size_t j = integer.size();
      while (j > 0 && integer[j - 1] == '9') integer[--j] = '0';
      if (j > 0) {
        ++integer[j - 1];
      } else {
        integer.insert(integer.begin(), '1');
      }
    }
  }
  const std::size_t first = integer.find_first_not_of('0');
  integer.erase(0, first == std::string::npos ? integer.size() - 1 : first);
}

void insert_thousands(std::string& integer) {
  for (std::size_t at = integer.size(); at > 3; at -= 3) integer.insert(at - 3, 1, ',');
}

// Whole numbers, which most masks print, need no rounding: their digits go
// straight into the text, through no string of their own.
void append_whole(std::string& text, bool negative, std::uint64_t magnitude, const MaskShape& shape) {
  char digits[32];
  char* const digits_end = std::to_chars(digits, digits + 20, magnitude).ptr;
  const std::size_t digit_count = static_cast<std::size_t>(digits_end - digits);
  const std::size_t commas = shape.thousands ? (digit_count - 1) / 3 : 0;
  const bool zero = magnitude == 0;
  const bool sign = negative && !zero;
  std::size_t integer_width = digit_count + commas;
  const std::size_t fraction_width = shape.has_point ? 1 + shape.decimals : 0;
  // The 0 before the point goes only when the mask has no room for it.
  const bool drop_zero = zero && shape.has_point && (sign ? 1 : 0) + integer_width + fraction_width > shape.width;
  if (drop_zero) integer_width = 0;
  const std::size_t printed = (sign ? 1 : 0) + integer_width + fraction_width;
  // One append of the whole width, then the characters in place.
  text.append(std::max(printed, shape.width), ' ');
  char* at = text.data() + text.size() - printed;
  if (sign) *at++ = '-';
  if (integer_width > 0) {
    const std::size_t first_group = digit_count - 3 * commas;
    at = std::copy(digits, digits + first_group, at);
    for (std::size_t from = first_group; from < digit_count; from += 3) {
      *at++ = ',';
      at = std::copy(digits + from, digits + from + 3, at);
    }
  }
  if (shape.has_point) {
    *at++ = '.';
    std::fill_n(at, shape.decimals, '0');
  }
}

// Any other value: its digits rounded to the mask's decimals.
void append_fraction(std::string& out, double value, const MaskShape& shape) {
  std::string integer, fraction;
  fixed_digits(std::fabs(value), shape.decimals, integer, fraction);
  const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
  if (shape.thousands) insert_thousands(integer);

  std::string text;
  text.reserve(shape.width + 2);
  if (value < 0 && !zero) text += '-';
  text += integer;
  if (shape.has_point) {
    text += '.';
    text += fraction;
  }
  // The 0 before the point goes only when the mask has no room for it.
  if (text.size() > shape.width && integer == "0" && shape.has_point) text.erase(text.size() - fraction.size() - 2, 1);
  if (text.size() < shape.width) out.append(shape.width - text.size(), ' ');
  out += text;
}

}  // namespace

void append_with_mask(std::string& text, double value, std::string_view mask) {
  const MaskShape shape = shape_of(mask);
  if (!std::isfinite(value)) throw std::invalid_argument("a value that is not a number cannot be printed");
  const double magnitude = std::fabs(value);
  if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {
    append_whole(text, value < 0, static_cast<std::uint64_t>(magnitude), shape);
  } else {
    append_fraction(text, value, shape);
  }
}

std::string format_with_mask(double value, std::string_view mask) {
  std::string text;
  append_with_mask(text, value, mask);
  return text;
}

}  // namespace firedesk
