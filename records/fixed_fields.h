#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace firedesk {

// Field access for the suite's fixed-width records. Every record type's
// codec reads and writes its fields through these, so that the encodings are
// the same everywhere:
//
// - text: left-justified, blank-padded to the width and cut when longer;
//   decoders keep a text field exactly as stored, trailing blanks included,
//   so that a record decodes and encodes to the same bytes.
// - digits: a number written as ASCII decimal digits. Reading skips leading
//   blanks, takes an optional sign and stops at the first character that is
//   not a digit; a field without digits (all blanks, say) reads 0. Writing
//   gives a field of width 2 or more its digits with leading zeros (the
//   magnitude, cut to the last `width` digits, as format_zero_padded does)
//   and a field of width 1 the number's text cut to one character.
// - code digit: one character of an NFPA 901 code, read as a number 0 to 9
//   (anything but a digit reads 0) and written as its digit.
// - MBF single or double: Microsoft Binary Format numbers (foundation/mbf.h).
//
// Offsets and widths come from each codec's layout table; a field that does
// not lie inside the record is a programming error (std::out_of_range).

// The value of a text as the digits reader takes it: "  42AB" is 42, " -7"
// is -7, "" and "   " are 0. Values beyond the range of int are clamped.
int digits_value(std::string_view text);

// The bytes of a field, checked to lie inside the record. Every field of
// every decoded record passes through here, so the readers below are
// inlined into each codec, whose offsets and widths are then constants (the
// compiler would otherwise keep them out of line in a codec of a hundred
// fields, at several times the cost), and the message of a misplaced field
// is built out of line.
#define FIREDESK_FIELD_ACCESS [[gnu::always_inline]] inline
[[noreturn]] void throw_field_outside_record(std::size_t offset, std::size_t width, std::size_t record_size);
FIREDESK_FIELD_ACCESS std::string_view field_of(std::string_view record, std::size_t offset, std::size_t width) {
  if (offset > record.size() || width > record.size() - offset) [[unlikely]] {
    throw_field_outside_record(offset, width, record.size());
  }
  return std::string_view(record.data() + offset, width);
}

std::string read_text(std::string_view record, std::size_t offset, std::size_t width);
// read_text into an existing string, whose buffer is reused.
FIREDESK_FIELD_ACCESS void read_text_into(std::string_view record, std::size_t offset, std::size_t width,
                                          std::string& text) {
  const std::string_view field = field_of(record, offset, width);
  // A reused record already holds a text of the field's width: the bytes are
  // copied over it, without the general replace that assign does.
  if (text.size() != width) text.resize(width);
  std::memcpy(text.data(), field.data(), width);
}
FIREDESK_FIELD_ACCESS int read_digits(std::string_view record, std::size_t offset, std::size_t width) {
  const std::string_view field = field_of(record, offset, width);
  // Most fields are digits from end to end: read at once when so few that
  // they cannot pass the range of int, the rest as digits_value reads them.
  if (width <= 9) {
    int value = 0;
    std::size_t i = 0;
    for (; i < width; ++i) {
      const unsigned digit = static_cast<unsigned char>(field[i]) - static_cast<unsigned>('0');
      if (digit > 9) break;
      value = value * 10 + static_cast<int>(digit);
    }
    if (i == width) return value;
  }
  return digits_value(field);
}
FIREDESK_FIELD_ACCESS int read_code_digit(std::string_view record, std::size_t offset) {
  const char c = field_of(record, offset, 1)[0];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}
double read_mbf_single(std::string_view record, std::size_t offset);
long double read_mbf_double(std::string_view record, std::size_t offset);

void write_text(std::string& record, std::size_t offset, std::size_t width, std::string_view text);
void write_digits(std::string& record, std::size_t offset, std::size_t width, int value);
void write_code_digit(std::string& record, std::size_t offset, int digit);
void write_mbf_single(std::string& record, std::size_t offset, double value);
void write_mbf_double(std::string& record, std::size_t offset, long double value);

// Decoders take the bytes of exactly one record; any other length is a
// programming error, reported as std::invalid_argument naming the record.
void require_record_length(std::string_view record, std::size_t length, std::string_view record_name);

}  // namespace firedesk
