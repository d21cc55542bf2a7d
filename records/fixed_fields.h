#pragma once

#include <cstddef>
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

std::string read_text(std::string_view record, std::size_t offset, std::size_t width);
// read_text into an existing string, whose buffer is reused.
void read_text_into(std::string_view record, std::size_t offset, std::size_t width, std::string& text);
int read_digits(std::string_view record, std::size_t offset, std::size_t width);
int read_code_digit(std::string_view record, std::size_t offset);
double read_mbf_single(std::string_view record, std::size_t offset);
long double read_mbf_double(std::string_view record, std::size_t offset);

void write_text(std::string& record, std::size_t offset, std::size_t width, std::string_view text);
void write_digits(std::string& record, std::size_t offset, std::size_t width, int value);
void write_code_digit(std::string& record, std::size_t offset, int digit);
void write_mbf_single(std::string& record, std::size_t offset, double value);
void write_mbf_double(std::string& record, std::size_t offset, long double value);

// The value of a text as the digits reader takes it: "  42AB" is 42, " -7"
// is -7, "" and "   " are 0. Values beyond the range of int are clamped.
int digits_value(std::string_view text);

// Decoders take the bytes of exactly one record; any other length is a
// programming error, reported as std::invalid_argument naming the record.
void require_record_length(std::string_view record, std::size_t length, std::string_view record_name);

}  // namespace firedesk
