/*
 * Turns numbers and texts into the bytes of fixed-width fields and back. Every access is first
 * checked by field_of, so a misplaced field throws before a byte is read or written. Texts, digits
 * and code digits are all written through replace_field, while MBF numbers are encoded straight
 * into the record. No writer changes the record's size, so the caller must supply it at full
 * length.
 */
#include "records/fixed_fields.h"

#include <climits>
#include <cstring>
#include <stdexcept>

#include "foundation/mbf.h"
#include "foundation/text.h"

namespace firedesk {

namespace {

void replace_field(std::string& record, std::size_t offset, std::size_t width, std::string_view text) {
  // Called for its bounds check alone; it must come before the raw pointer writes below.
  field_of(record, offset, width);
  // In place: the field's width never changes, and every encoder writes
  // each of its texts through here (memmove, as the text may lie in `record`).
  const std::string_view kept = text.substr(0, width);
  char* field = record.data() + offset;
  // An empty view may have a null pointer, which memmove must not be given even for no bytes.
  if (!kept.empty()) std::memmove(field, kept.data(), kept.size());
  // `kept` is at most `width` long, so the subtraction cannot wrap: "AB" in a field of 5 gets 3
  // blanks.
  std::memset(field + kept.size(), ' ', width - kept.size());
}

}  // namespace

void throw_field_outside_record(std::size_t offset, std::size_t width, std::size_t record_size) {
  throw std::out_of_range("a field at offset " + std::to_string(offset) + " of width " + std::to_string(width) +
                          " lies outside a record of " + std::to_string(record_size) + " bytes");
}

int digits_value(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // The increment steps over either sign, but only '-' makes the value negative.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Stops adding once past INT_MAX, so the value stays below about 2.2e10 and cannot overflow
    // however many digits follow.
    if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
  }
  // Clamped before the sign is applied, so results lie between -2147483647 and 2147483647.
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(negative ? -value : value);
}

std::string read_text(std::string_view record, std::size_t offset, std::size_t width) {
  return std::string(field_of(record, offset, width));
}

// The decoder gets a bare pointer without a length; field_of has ensured that all its bytes lie in
// the record.
double read_mbf_single(std::string_view record, std::size_t offset) {
  return decode_mbf_single(field_of(record, offset, MBF_SINGLE_SIZE).data());
}

long double read_mbf_double(std::string_view record, std::size_t offset) {
  return decode_mbf_double(field_of(record, offset, MBF_DOUBLE_SIZE).data());
}

void write_text(std::string& record, std::size_t offset, std::size_t width, std::string_view text) {
  replace_field(record, offset, width, text);
}

// The two widths cut at opposite ends: 123 in width 2 keeps its last digits, "23", while 12 in
// width 1 keeps its first character, "1".
void write_digits(std::string& record, std::size_t offset, std::size_t width, int value) {
  if (width >= 2) {
    replace_field(record, offset, width, format_zero_padded(value, static_cast<int>(width)));
  } else {
    replace_field(record, offset, width, number_to_text(value, Edition::reports));
  }
}

void write_code_digit(std::string& record, std::size_t offset, int digit) {
  // Refused and not cut: for 10, '0' + 10 would store a ':'.
  if (digit < 0 || digit > 9) throw std::out_of_range("a code digit of " + std::to_string(digit));
  replace_field(record, offset, 1, std::string(1, static_cast<char>('0' + digit)));
}

void write_mbf_single(std::string& record, std::size_t offset, double value) {
  // The encoder writes through a bare pointer, so the check must come first.
  field_of(record, offset, MBF_SINGLE_SIZE);
  encode_mbf_single(value, record.data() + offset);
}

void write_mbf_double(std::string& record, std::size_t offset, long double value) {
  field_of(record, offset, MBF_DOUBLE_SIZE);
  encode_mbf_double(value, record.data() + offset);
}

void require_record_length(std::string_view record, std::size_t length, std::string_view record_name) {
  if (record.size() != length) {
    throw std::invalid_argument(std::string(record_name) + " of " + std::to_string(record.size()) +
                                " bytes; the record is " + std::to_string(length) + " bytes");
  }
}

}  // namespace firedesk
