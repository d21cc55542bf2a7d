#include "records/code_description_record.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace firedesk {
namespace {

CodeDescriptionRecord situation_decade_one() {
  CodeDescriptionRecord record;
  record.code_table_key = "1052110";
  record.slots[0] = {"11", "STRUCTURE FIRE"};
  record.slots[2] = {"13", "VEHICLE FIRE"};
  return record;
}

TEST(CodeDescriptionRecord, LaysOutTenRightAlignedSlots) {
  const std::string bytes = encode_code_description(situation_decade_one());
  ASSERT_EQ(bytes.size(), CODE_DESCRIPTION_RECORD_LENGTH);
  EXPECT_EQ(bytes.substr(0, 7), "1052110");
  EXPECT_EQ(bytes.substr(7, 3), " 11");
  EXPECT_EQ(bytes.substr(10, 35), "STRUCTURE FIRE                     ");
  EXPECT_EQ(bytes.substr(45, 38), std::string(38, ' '));
  EXPECT_EQ(bytes.substr(83, 3), " 13");
  EXPECT_EQ(bytes.substr(387), std::string(13, ' '));
}

TEST(CodeDescriptionRecord, RoundTripsByteForByte) {
  std::string bytes = encode_code_description(situation_decade_one());
  bytes[387] = '*';
  bytes[399] = '\x01';
  const CodeDescriptionRecord record = decode_code_description(bytes);
  EXPECT_EQ(record.slots[0].code, " 11");
  EXPECT_EQ(record.uninterpreted, '*');
  EXPECT_EQ(encode_code_description(record), bytes);
  EXPECT_THROW(decode_code_description(bytes.substr(1)), std::invalid_argument);
}

TEST(CodeDescriptionRecord, MatchesTheLastCharactersOfTheCode) {
  CodeDescriptionRecord record;
  record.slots[0] = {"007", "SEVEN WITH ZEROS"};
  record.slots[1] = {"7", "SEVEN"};
  record.slots[2] = {"17", "SEVENTEEN"};
  const struct {
    const char* code;
    int width;
    const char* description;
  } cases[] = {
      {"7", 1, "SEVEN WITH ZEROS"},  // the first equal slot wins
      {"17", 2, "SEVENTEEN"},       {"07", 2, "SEVEN WITH ZEROS"}, {"27", 2, ""}, {"7", 0, ""},
  };
  for (const auto& c : cases) {
    const std::string found = find_code_in_record(record, c.code, c.width);
    EXPECT_EQ(found.substr(0, found.find_last_not_of(' ') + 1), c.description) << c.code << '/' << c.width;
  }
  CodeDescriptionRecord one_blank_slot;
  EXPECT_EQ(find_code_in_record(one_blank_slot, " ", 1), "") << "an empty slot never matches";
}

}  // namespace
}  // namespace firedesk
