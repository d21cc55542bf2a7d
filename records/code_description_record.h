#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace firedesk {

// ZKR06001.DAT, the NFPA 901 code descriptions: one record per group of up
// to ten codes of one table, found through ZKR06001.IDX by its
// `code_table_key`.
//
//   offset            width  content
//        0                7  code_table_key
//        7 + 38 (k - 1)   3  code k (k = 1 to 10), right-aligned
//       10 + 38 (k - 1)  35  description k
//      387                1  a character no program interprets
//      388               12  not used
//
// Empty slots hold blanks.
inline constexpr std::string_view CODE_DESCRIPTION_FILE = "ZKR06001.DAT";
inline constexpr std::string_view CODE_DESCRIPTION_INDEX_FILE = "ZKR06001.IDX";
inline constexpr std::size_t CODE_DESCRIPTION_RECORD_LENGTH = 400;
inline constexpr std::size_t CODE_TABLE_KEY_LENGTH = 7;
inline constexpr std::size_t CODE_SLOT_CODE_WIDTH = 3;
inline constexpr std::size_t CODE_DESCRIPTION_WIDTH = 35;
inline constexpr std::size_t CODE_SLOTS_PER_RECORD = 10;

struct CodeSlot {
  std::string code = std::string(CODE_SLOT_CODE_WIDTH, ' ');
  std::string description = std::string(CODE_DESCRIPTION_WIDTH, ' ');
  bool operator==(const CodeSlot&) const = default;
};

struct CodeDescriptionRecord {
  std::string code_table_key = std::string(CODE_TABLE_KEY_LENGTH, ' ');
  std::array<CodeSlot, CODE_SLOTS_PER_RECORD> slots{};
  char uninterpreted = ' ';
  std::string unused = std::string(12, ' ');
  bool operator==(const CodeDescriptionRecord&) const = default;
};

CodeDescriptionRecord decode_code_description(std::string_view bytes);
std::string encode_code_description(const CodeDescriptionRecord& record);

// The description of the first slot whose code ends in the same
// `match_width` characters as `code_text` (the last characters of each, as
// far as each reaches); empty text when no slot matches. Empty slots never
// match.
std::string find_code_in_record(const CodeDescriptionRecord& record, std::string_view code_text, int match_width);

}  // namespace firedesk
