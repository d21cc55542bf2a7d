/*
 * Checks the field encodings on small records built in memory. The digits tests compare
 * read_digits, which has a quick path for short fields made only of digits, with digits_value,
 * which it falls back on, so the two must be changed together. The others write fields side by
 * side and compare the whole record, so a write outside its field is caught too.
 */
#include "records/fixed_fields.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace firedesk {
namespace {

// Each case ends the number in its own way: "4 2" stops at the inner blank, "1.5" at the point,
// and "-" has a sign but no digits.
TEST(DigitsValue, ReadsTheWayTheSuitesBasicDoes) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"00042", 42}, {"  42", 42}, {"42AB", 42}, {"4 2", 4}, {"", 0},  {"     ", 0},
      {"AB", 0},     {"-7", -7},   {" +3", 3},   {"1.5", 1}, {"-", 0}, {"\xff\x01", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(digits_value(c.text), c.value) << '"' << c.text << '"';
}

// A digits field reads as digits_value reads its text, whether it holds
// digits alone (read at once) or anything else, and at every width up to
// and past the nine digits that always fit an int.
TEST(FixedFields, DigitsFieldsReadAsTheirTextDoes) {
  const char* const fields[] = {
      "0",          "7",          " ",          "X",         "00",        "42",        "4X",        " 4",
      "-7",         "0042",       "   0",       "12 4",      "99999",     "123456789", "999999999", "0000000001",
      "2147483647", "2147483648", "9999999999", "-99999999", "+12345678", "12345678A", "+0",        "",
  };
  for (const char* text : fields) {
    const std::string field = text;
    // The stars around the field are not digits, and the offset of 2 shows that reading starts at
    // the field and not at the record.
    const std::string record = "**" + field + "**";
    EXPECT_EQ(read_digits(record, 2, field.size()), digits_value(field)) << '"' << field << '"';
  }
  // The largest number the quick path can give; one more digit goes to digits_value, which clamps
  // to the largest int.
  EXPECT_EQ(read_digits("*999999999*", 1, 9), 999999999);
  EXPECT_EQ(read_digits("*9999999999*", 1, 10), 2147483647);
  EXPECT_EQ(read_digits("*0042*", 1, 4), 42);
  EXPECT_EQ(read_digits("*12 4*", 1, 4), 12);
}

TEST(FixedFields, CharactersAboveTheDigitsAreNoDigits) {
  // '0' + 10 and beyond, and bytes above 127, must not pass for digits.
  const std::string record = std::string("1") + ':' + "2" + static_cast<char>(0x80 + '0') + "3";
  // ':' follows '9' in ASCII, so a missing upper limit would read it as 10 and the field as 20.
  EXPECT_EQ(read_digits(record, 0, 2), 1);
  // The byte is 0xB0, a '0' with its high bit set, and would pass for 0 if that bit were dropped.
  EXPECT_EQ(read_digits(record, 2, 2), 2);
  EXPECT_EQ(read_digits(record, 0, 5), digits_value(record));
}

TEST(FixedFields, WritesEachEncodingInItsWidth) {
  // Filled with stars, so that bytes no writer touched stay visible, as the last three do.
  std::string record(20, '*');
  write_text(record, 0, 5, "AB");
  write_text(record, 5, 3, "LONGER");
  write_digits(record, 8, 4, 7);
  write_digits(record, 12, 2, 123);
  write_digits(record, 14, 1, 4);
  write_digits(record, 15, 1, 12);
  write_code_digit(record, 16, 9);
  // By offset: "AB   " at 0, "LON" at 5, "0007" at 8, "23" from 123 at 12, "4" at 14, "1" from 12
  // at 15 and "9" at 16.
  EXPECT_EQ(record, "AB   LON000723419***");
  EXPECT_EQ(read_text(record, 0, 5), "AB   ");
  EXPECT_EQ(read_digits(record, 8, 4), 7);
  EXPECT_THROW(write_code_digit(record, 16, 10), std::out_of_range);
}

TEST(FixedFields, CodeDigitsReadZeroForAnythingButADigit) {
  EXPECT_EQ(read_code_digit("7", 0), 7);
  EXPECT_EQ(read_code_digit(" ", 0), 0);
  EXPECT_EQ(read_code_digit("X", 0), 0);
}

TEST(FixedFields, MbfNumbersRoundTripAtTheirOffsets) {
  // One blank, 4 bytes of single, 8 bytes of double and one blank; the outer blanks must survive
  // both writes.
  std::string record(14, ' ');
  write_mbf_single(record, 1, 450);
  write_mbf_double(record, 5, 2500000.25L);
  EXPECT_EQ(record.substr(1, 4), std::string("\x00\x00\x61\x89", 4));
  EXPECT_EQ(read_mbf_single(record, 1), 450);
  EXPECT_EQ(read_mbf_double(record, 5), 2500000.25L);
  EXPECT_EQ(record[0], ' ');
  EXPECT_EQ(record[13], ' ');
}

TEST(FixedFields, FieldsOutsideTheRecordAreRefused) {
  std::string record(4, ' ');
  // Offset 2 plus width 3 ends at 5, one byte past the record.
  EXPECT_THROW(read_text(record, 2, 3), std::out_of_range);
  EXPECT_THROW(write_mbf_single(record, 1, 1), std::out_of_range);
  // The offset itself is past the end. It has to be tested before the width, as the unsigned 4 - 5
  // would wrap to a huge remaining length.
  EXPECT_THROW(read_digits(record, 5, 1), std::out_of_range);
  EXPECT_THROW(require_record_length(record, 5, "a test record"), std::invalid_argument);
}

}  // namespace
}  // namespace firedesk
