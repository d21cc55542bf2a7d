#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "records/code_digits.h"
#include "records/fixed_fields.h"

namespace firedesk {

// The reader and writer of the ASCII record codecs whose layout is a
// for_each_..._field function (records/*_layout.h): a template that calls
// field(name, offset, width, member) once per field, in record order, with
// the member of a record (to decode into) or of a const record (to encode
// from). The codecs have no use for the name. The type of the member
// says how the field is encoded (records/fixed_fields.h):
//
//   std::string     text, exactly as stored / blank-padded or cut
//   int             digits
//   char            one byte as stored
//   CodeDigits<N>   an NFPA 901 code of N digit characters
//
// A layout that gives a char or a CodeDigits<N> a width other than 1 or N is
// a programming error (std::logic_error naming `record_name`), as is a field
// outside the record (std::out_of_range).

[[noreturn]] inline void throw_field_width(std::size_t width, std::size_t expected, std::string_view record_name) {
  throw std::logic_error("a field of " + std::to_string(expected) + " bytes laid out as " + std::to_string(width) +
                         " in " + std::string(record_name));
}

// Checked for every field of every record decoded: inline, its message out
// of line.
FIREDESK_FIELD_ACCESS void require_field_width(std::size_t width, std::size_t expected, std::string_view record_name) {
  if (width != expected) [[unlikely]] {
    throw_field_width(width, expected, record_name);
  }
}

class FieldReader {
 public:
  FieldReader(std::string_view bytes, std::string_view record_name) : bytes_(bytes), record_name_(record_name) {}
  FIREDESK_FIELD_ACCESS void operator()(std::string_view, std::size_t offset, std::size_t width,
                                        std::string& text) const {
    read_text_into(bytes_, offset, width, text);
  }
  FIREDESK_FIELD_ACCESS void operator()(std::string_view, std::size_t offset, std::size_t width, int& number) const {
    number = read_digits(bytes_, offset, width);
  }
  FIREDESK_FIELD_ACCESS void operator()(std::string_view, std::size_t offset, std::size_t width,
                                        char& character) const {
    require_field_width(width, 1, record_name_);
    character = field_of(bytes_, offset, 1)[0];
  }
  template <std::size_t N>
  FIREDESK_FIELD_ACCESS void operator()(std::string_view, std::size_t offset, std::size_t width,
                                        CodeDigits<N>& code) const {
    require_field_width(width, N, record_name_);
    // Digit by digit here rather than through read_code, so that a codec's
    // codes are read inline like its other fields.
    for (std::size_t i = 0; i < N; ++i) code.digits[i] = static_cast<std::uint8_t>(read_code_digit(bytes_, offset + i));
  }

 private:
  std::string_view bytes_;
  std::string_view record_name_;
};

// A FieldReader for the texts and one-byte fields alone: digits and codes
// are passed over and keep what they held, for a pass that looks at texts.
class TextFieldReader {
 public:
  TextFieldReader(std::string_view bytes, std::string_view record_name) : reader_(bytes, record_name) {}
  void operator()(std::string_view, std::size_t offset, std::size_t width, std::string& text) const {
    reader_({}, offset, width, text);
  }
  void operator()(std::string_view, std::size_t offset, std::size_t width, char& character) const {
    reader_({}, offset, width, character);
  }
  void operator()(std::string_view, std::size_t, std::size_t, int&) const {}
  template <std::size_t N>
  void operator()(std::string_view, std::size_t, std::size_t, CodeDigits<N>&) const {}

 private:
  FieldReader reader_;
};

class FieldWriter {
 public:
  FieldWriter(std::string& bytes, std::string_view record_name) : bytes_(bytes), record_name_(record_name) {}
  void operator()(std::string_view, std::size_t offset, std::size_t width, const std::string& text) const {
    write_text(bytes_, offset, width, text);
  }
  void operator()(std::string_view, std::size_t offset, std::size_t width, const int& number) const {
    write_digits(bytes_, offset, width, number);
  }
  void operator()(std::string_view, std::size_t offset, std::size_t width, const char& character) const {
    require_field_width(width, 1, record_name_);
    write_text(bytes_, offset, 1, std::string_view(&character, 1));
  }
  template <std::size_t N>
  void operator()(std::string_view, std::size_t offset, std::size_t width, const CodeDigits<N>& code) const {
    require_field_width(width, N, record_name_);
    write_code(bytes_, offset, code);
  }

 private:
  std::string& bytes_;
  std::string_view record_name_;
};

}  // namespace firedesk
