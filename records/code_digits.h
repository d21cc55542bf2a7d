#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/fixed_fields.h"

namespace firedesk {

// An NFPA 901 code of N digits as the incident and casualty records store
// it: N consecutive digit characters, each read as its own number 0 to 9
// (a blank or any other character reads 0). The checks of the suite test
// single digits ("the first digit of situation found is 1") as well as the
// whole code ("situation found is 11": the digits read in order).
template <std::size_t N>
struct CodeDigits {
  std::array<std::uint8_t, N> digits{};

  static CodeDigits of(int value) {
    CodeDigits code;
    for (std::size_t i = N; i-- > 0; value /= 10) code.digits[i] = static_cast<std::uint8_t>(value % 10);
    return code;
  }
  int value() const {
    int result = 0;
    for (std::uint8_t digit : digits) result = result * 10 + digit;
    return result;
  }
  int digit(std::size_t index) const { return digits.at(index); }
  // The code as the printouts and the summaries write it, digit by digit.
  std::string text() const {
    std::string result;
    for (std::uint8_t digit : digits) result += static_cast<char>('0' + digit);
    return result;
  }
  bool operator==(const CodeDigits&) const = default;
};

template <std::size_t N>
CodeDigits<N> read_code(std::string_view record, std::size_t offset) {
  CodeDigits<N> code;
  for (std::size_t i = 0; i < N; ++i) code.digits[i] = static_cast<std::uint8_t>(read_code_digit(record, offset + i));
  return code;
}

template <std::size_t N>
void write_code(std::string& record, std::size_t offset, const CodeDigits<N>& code) {
  for (std::size_t i = 0; i < N; ++i) write_code_digit(record, offset + i, code.digits[i]);
}

}  // namespace firedesk
