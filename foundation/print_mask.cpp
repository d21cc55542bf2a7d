#include "foundation/print_mask.h"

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
  // Whole numbers, which most masks print, need no rounding.
  if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {
    char digits[20];
    char* end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(magnitude)).ptr;
    integer.assign(digits, end);
    fraction.assign(decimals, '0');
    return;
  }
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

}  // namespace

std::string format_with_mask(double value, std::string_view mask) {
  const MaskShape shape = shape_of(mask);
  if (!std::isfinite(value)) throw std::invalid_argument("a value that is not a number cannot be printed");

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
  if (text.size() < shape.width) text.insert(0, shape.width - text.size(), ' ');
  return text;
}

}  // namespace firedesk
