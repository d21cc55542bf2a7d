#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "records/code_digits.h"

namespace firedesk::testing {

// A record layout as a table of cases, one per field in record order: where
// the field stands, what the file holds there, and what the decoded field
// shows as text. The codec tests lay the stored texts end to end into a
// record, decode it, and compare every field.
inline std::string text_of(int number) { return std::to_string(number); }
inline std::string text_of(char character) { return std::string(1, character); }
template <std::size_t N>
std::string text_of(const CodeDigits<N>& code) {
  return code.text();
}
inline std::string text_of(const std::string& text) { return text; }

inline std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

template <class Record>
struct FieldCase {
  std::size_t offset;
  std::string stored;
  std::string (*decoded)(const Record&);
  std::string expected;
};

// FIELD_CASE(Record, offset, stored, member, expected)
#define FIELD_CASE(Record, offset, stored, member, expected)                                         \
  ::firedesk::testing::FieldCase<Record> {                                                           \
    offset, stored, [](const Record& r) { return ::firedesk::testing::text_of(r.member); }, expected \
  }

// The stored texts of the cases end to end; the cases must tile the record,
// each field starting where the last ended.
template <class Record, std::size_t N>
std::string bytes_of(const FieldCase<Record> (&cases)[N], std::size_t record_length) {
  std::string bytes;
  for (const auto& c : cases) {
    EXPECT_EQ(c.offset, bytes.size()) << c.stored;
    bytes += c.stored;
  }
  EXPECT_EQ(bytes.size(), record_length);
  return bytes;
}

}  // namespace firedesk::testing
