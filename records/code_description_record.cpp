#include "records/code_description_record.h"

#include "foundation/text.h"
#include "records/fixed_fields.h"

namespace firedesk {

namespace {

constexpr std::size_t KEY_OFFSET = 0;
constexpr std::size_t FIRST_SLOT_OFFSET = 7;
constexpr std::size_t SLOT_STRIDE = CODE_SLOT_CODE_WIDTH + CODE_DESCRIPTION_WIDTH;
constexpr std::size_t UNINTERPRETED_OFFSET = 387;
constexpr std::size_t UNUSED_OFFSET = 388;
constexpr std::size_t UNUSED_WIDTH = 12;
static_assert(FIRST_SLOT_OFFSET + CODE_SLOTS_PER_RECORD * SLOT_STRIDE == UNINTERPRETED_OFFSET);
static_assert(UNUSED_OFFSET + UNUSED_WIDTH == CODE_DESCRIPTION_RECORD_LENGTH);

constexpr std::size_t slot_offset(std::size_t slot) { return FIRST_SLOT_OFFSET + SLOT_STRIDE * slot; }

std::string_view last_characters(std::string_view text, std::size_t count) {
  return text.size() > count ? text.substr(text.size() - count) : text;
}

}  // namespace

CodeDescriptionRecord decode_code_description(std::string_view bytes) {
  require_record_length(bytes, CODE_DESCRIPTION_RECORD_LENGTH, "a code description record");
  CodeDescriptionRecord record;
  record.code_table_key = read_text(bytes, KEY_OFFSET, CODE_TABLE_KEY_LENGTH);
  for (std::size_t k = 0; k < CODE_SLOTS_PER_RECORD; ++k) {
    record.slots[k].code = read_text(bytes, slot_offset(k), CODE_SLOT_CODE_WIDTH);
    record.slots[k].description = read_text(bytes, slot_offset(k) + CODE_SLOT_CODE_WIDTH, CODE_DESCRIPTION_WIDTH);
  }
  record.uninterpreted = bytes[UNINTERPRETED_OFFSET];
  record.unused = read_text(bytes, UNUSED_OFFSET, UNUSED_WIDTH);
  return record;
}

std::string encode_code_description(const CodeDescriptionRecord& record) {
  std::string bytes(CODE_DESCRIPTION_RECORD_LENGTH, ' ');
  write_text(bytes, KEY_OFFSET, CODE_TABLE_KEY_LENGTH, record.code_table_key);
  for (std::size_t k = 0; k < CODE_SLOTS_PER_RECORD; ++k) {
    // Codes stand right-aligned: the lookups compare their last characters.
    const std::string_view code = last_characters(record.slots[k].code, CODE_SLOT_CODE_WIDTH);
    write_text(bytes, slot_offset(k), CODE_SLOT_CODE_WIDTH,
               std::string(CODE_SLOT_CODE_WIDTH - code.size(), ' ') + std::string(code));
    write_text(bytes, slot_offset(k) + CODE_SLOT_CODE_WIDTH, CODE_DESCRIPTION_WIDTH, record.slots[k].description);
  }
  bytes[UNINTERPRETED_OFFSET] = record.uninterpreted;
  write_text(bytes, UNUSED_OFFSET, UNUSED_WIDTH, record.unused);
  return bytes;
}

std::string find_code_in_record(const CodeDescriptionRecord& record, std::string_view code_text, int match_width) {
  if (match_width <= 0) return {};
  const auto width = static_cast<std::size_t>(match_width);
  const std::string_view wanted = last_characters(code_text, width);
  for (const CodeSlot& slot : record.slots) {
    if (trimmed_length(slot.code) == 0) continue;
    if (last_characters(slot.code, width) == wanted) return slot.description;
  }
  return {};
}

}  // namespace firedesk
