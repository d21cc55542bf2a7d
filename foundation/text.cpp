#include "foundation/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace firedesk {

namespace {

// Significant digits the BASIC of the suite prints for each precision.
constexpr int SINGLE_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 16;

// Enough digits to print any double exactly (its longest expansion has 767
// significant digits).
constexpr int EXACT_DIGITS = 800;
// Digits printed beyond the kept ones; with them only a value that looks like
// an exact tie needs the full expansion.
constexpr int GUARD_DIGITS = 25;

// A positive number as significant digits (no leading or trailing zeros) and
// the decimal exponent of the first: 12.5 is {"125", 1}.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// `significant` digits of the exact value of `magnitude`, rounded by the
// printer (to nearest), with the exponent of the first digit.
Decimal printed_digits(double magnitude, int significant) {
  std::vector<char> buffer(static_cast<std::size_t>(significant) + 16);
  std::snprintf(buffer.data(), buffer.size(), "%.*e", significant - 1, magnitude);
  const std::string text(buffer.data());
  const std::size_t e = text.find('e');
  Decimal decimal;
  decimal.digits = text.substr(0, 1);
  if (e > 2) decimal.digits += text.substr(2, e - 2);
  decimal.exponent = std::atoi(text.c_str() + e + 1);
  return decimal;
}

// The magnitude rounded to `significant` digits, half up as BASIC rounds when
// it prints (it adds one half and drops the fraction), on the exact binary
// value.
Decimal rounded(double magnitude, int significant) {
  Decimal wide = printed_digits(magnitude, significant + GUARD_DIGITS);
  // Only a 5 followed by zeros can hide the truth: the exact value may be a
  // tie or lie just below one (…4999 printed as …5000).
  if (wide.digits[static_cast<std::size_t>(significant)] == '5' &&
      wide.digits.find_first_not_of('0', static_cast<std::size_t>(significant) + 1) == std::string::npos) {
    wide = printed_digits(magnitude, EXACT_DIGITS);
  }
  const bool up = wide.digits[static_cast<std::size_t>(significant)] >= '5';
  Decimal result{wide.digits.substr(0, static_cast<std::size_t>(significant)), wide.exponent};
  if (up) {
    std::size_t i = result.digits.size();
    while (i > 0 && result.digits[i - 1] == '9') result.digits[--i] = '0';
    if (i == 0) {
      result.digits.insert(result.digits.begin(), '1');
      result.digits.pop_back();
      ++result.exponent;
    } else {
      ++result.digits[i - 1];
    }
  }
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  return result;
}

// The standard text of a non-negative number without its sign position.
//
// A number is printed in fixed form when its rounded value is below 10^7
// (single) or 10^16 (double) and the fixed form needs at most 7 (16) digits
// after the point; otherwise in exponent form, E for a single and D for a
// double, with a signed exponent of at least two digits. So for a single
// 9999999 and .0000001 are fixed, 10000000 is 1E+07, .00000001 is 1E-08 and
// .00000012 is 1.2E-07: BASIC counts the zeros after the point against the
// digits, so a small number stays fixed only while it fits in 7 places.
std::string magnitude_text(double magnitude, Precision precision) {
  if (magnitude == 0) return "0";
  // Whole numbers below 10^7 print as their digits in either precision; the
  // record codecs write most of their fields this way, so they skip the
  // digit-by-digit rounding below.
  if (magnitude < 1e7 && magnitude == std::floor(magnitude)) return std::to_string(static_cast<long>(magnitude));
  const int digits = precision == Precision::single ? SINGLE_DIGITS : DOUBLE_DIGITS;
  const Decimal decimal = rounded(magnitude, digits);
  const int count = static_cast<int>(decimal.digits.size());
  const int x = decimal.exponent;
  const int decimals = count - 1 - x > 0 ? count - 1 - x : 0;
  if (x < digits && decimals <= digits) {
    if (x < 0) return "." + std::string(static_cast<std::size_t>(-x - 1), '0') + decimal.digits;
    if (count <= x + 1) return decimal.digits + std::string(static_cast<std::size_t>(x + 1 - count), '0');
    return decimal.digits.substr(0, static_cast<std::size_t>(x + 1)) + "." +
           decimal.digits.substr(static_cast<std::size_t>(x + 1));
  }
  std::string text = decimal.digits.substr(0, 1);
  if (count > 1) text += "." + decimal.digits.substr(1);
  text += precision == Precision::single ? 'E' : 'D';
  text += x < 0 ? '-' : '+';
  const std::string exponent = std::to_string(std::abs(x));
  if (exponent.size() < 2) text += '0';
  return text + exponent;
}

void require_width(int width, int lowest, int highest, const char* function) {
  if (width < lowest || width > highest) {
    throw std::invalid_argument(std::string(function) + ": width " + std::to_string(width) + " is outside " +
                                std::to_string(lowest) + " to " + std::to_string(highest));
  }
}

}  // namespace

std::string number_to_text(double value, Edition edition, Precision precision) {
  if (!std::isfinite(value)) throw std::range_error("number_to_text: the value is not a finite number");
  // -0.0 prints as 0: BASIC has no negative zero.
  std::string text = magnitude_text(std::fabs(value), precision);
  if (value < 0 && edition == Edition::utilities) text.insert(text.begin(), '-');
  return text;
}

std::string format_zero_padded(double value, int width, Precision precision) {
  require_width(width, 0, static_cast<int>(ZEROS40.size()), "format_zero_padded");
  // A whole number below a million is written as its plain digits in
  // either precision, so its last digits come straight from the value:
  // every digit field of every encoded record passes through here.
  const double magnitude = std::fabs(value);
  if (magnitude < 1e6 && magnitude == std::floor(magnitude)) {
    std::string digits(static_cast<std::size_t>(width), '0');
    std::size_t at = digits.size();
    for (int rest = static_cast<int>(magnitude); at > 0 && rest > 0; rest /= 10) {
      digits[--at] = static_cast<char>('0' + rest % 10);
    }
    return digits;
  }
  const std::string text = std::string(ZEROS40) + number_to_text(value, Edition::reports, precision);
  return text.substr(text.size() - static_cast<std::size_t>(width));
}

std::string format_signed_zero_padded(double value, int width, Precision precision) {
  require_width(width, 1, static_cast<int>(ZEROS40.size()), "format_signed_zero_padded");
  std::string text = format_zero_padded(std::fabs(value), width, precision);
  if (value < 0) text[0] = '-';
  return text;
}

std::string pad_right(std::string_view text, int width) {
  require_width(width, 0, static_cast<int>(BLANKS80.size()), "pad_right");
  std::string padded(text.substr(0, static_cast<std::size_t>(width)));
  padded.append(static_cast<std::size_t>(width) - padded.size(), ' ');
  return padded;
}

int trimmed_length(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? 0 : static_cast<int>(last + 1);
}

std::string pad_with_underscores(std::string_view text, int width) {
  require_width(width, 0, static_cast<int>(UNDERSCORES80.size()), "pad_with_underscores");
  const int length = trimmed_length(text);
  if (length > width) {
    throw std::invalid_argument("pad_with_underscores: text of " + std::to_string(length) +
                                " characters does not fit width " + std::to_string(width));
  }
  std::string padded(text.substr(0, static_cast<std::size_t>(length)));
  padded.append(static_cast<std::size_t>(width - length), '_');
  return padded;
}

}  // namespace firedesk
