#include "utilities/transfer_index.h"

#include <stdexcept>

namespace firedesk {
namespace {

constexpr std::size_t REPORT_PART_OFFSET = 2, REPORT_PART_WIDTH = 13;  // characters 3 to 15
constexpr std::size_t KIND_PART_OFFSET = 0, KIND_PART_WIDTH = 2;       // characters 1 and 2
static_assert(REPORT_PART_WIDTH + KIND_PART_WIDTH == TRANSFER_SORT_KEY_LENGTH);

}  // namespace

std::string transfer_sort_key(std::string_view line) {
  if (line.size() < TRANSFER_SORT_KEY_LENGTH) throw std::out_of_range("a transfer line shorter than 15 characters");
  std::string key(line.substr(REPORT_PART_OFFSET, REPORT_PART_WIDTH));
  key += line.substr(KIND_PART_OFFSET, KIND_PART_WIDTH);
  return key;
}

std::string encode_transfer_index_entry(std::string_view line, std::uint32_t record_number) {
  return encode_index_entry(IndexEntry{transfer_sort_key(line), record_number}, TRANSFER_SORT_KEY_LENGTH);
}

}  // namespace firedesk
