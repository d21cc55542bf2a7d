#include "foundation/index_file.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/platform_error.h"
#include "foundation/text.h"

namespace firedesk {

std::string encode_index_entry(const IndexEntry& entry, std::size_t key_length) {
  std::string bytes;
  append_index_entry(bytes, entry.key, entry.record_number, key_length);
  return bytes;
}

void append_index_entry(std::string& out, std::string_view key, std::uint32_t record_number, std::size_t key_length) {
  if (record_number > INDEX_MAX_RECORD_NUMBER) {
    throw std::out_of_range("record number " + std::to_string(record_number) + " does not fit an index entry");
  }
  const std::size_t kept = std::min(key.size(), key_length);
  out.append(key.substr(0, kept));
  out.append(key_length - kept, ' ');
  const std::size_t digits_end = out.size() + INDEX_RECORD_NUMBER_WIDTH;
  out.append(INDEX_RECORD_NUMBER_WIDTH, '0');
  for (std::size_t at = digits_end; record_number > 0; record_number /= 10) {
    out[--at] = static_cast<char>('0' + record_number % 10);
  }
  out += "  ";
}

std::uint32_t decode_index_record_number(std::string_view bytes, std::size_t key_length) {
  if (bytes.size() < key_length + INDEX_RECORD_NUMBER_WIDTH) {
    throw std::invalid_argument("an index entry of " + std::to_string(bytes.size()) + " bytes for keys of " +
                                std::to_string(key_length));
  }
  std::string_view digits = bytes.substr(key_length, INDEX_RECORD_NUMBER_WIDTH);
  std::uint32_t record_number = 0;
  std::size_t i = 0;
  while (i < digits.size() && digits[i] == ' ') ++i;
  for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
    record_number = record_number * 10 + static_cast<std::uint32_t>(digits[i] - '0');
  }
  return record_number;
}

IndexEntry decode_index_entry(std::string_view bytes, std::size_t key_length) {
  const std::uint32_t record_number = decode_index_record_number(bytes, key_length);
  return IndexEntry{std::string(bytes.substr(0, key_length)), record_number};
}

IndexSearchResult find_index_entry(std::uint32_t entry_count, std::string_view key,
                                   const IndexEntryReader& read_entry) {
  // std::string_view compares through char_traits<char>, which orders bytes
  // as unsigned characters and puts a prefix first.
  if (entry_count == 0) return {};
  const IndexEntry first = read_entry(1);
  int order = key.compare(first.key);
  if (order < 0) return {};
  if (order == 0) return {true, first.record_number};
  const IndexEntry last = read_entry(entry_count);
  order = key.compare(last.key);
  if (order > 0) return {};
  if (order == 0) return {true, last.record_number};

  // lo starts at 0.5 and is otherwise an entry number; twice lo keeps it
  // whole. With a consistent reader the key lies strictly between entries lo
  // and hi, so 1 <= mid < hi; the check stops a reader that contradicts
  // itself (a file changed underneath) from reaching entry 0 or circling.
  std::uint64_t twice_lo = 1;
  std::uint64_t hi = entry_count;
  for (;;) {
    const std::uint64_t mid = (twice_lo + 2 * hi) / 4;
    if (mid < 1 || mid >= hi) return {};
    const IndexEntry entry = read_entry(static_cast<std::uint32_t>(mid));
    order = key.compare(entry.key);
    if (order == 0) return {true, entry.record_number};
    if (order < 0) {
      hi = mid;
    } else {
      twice_lo = 2 * mid;
    }
    if (mid + 1 == hi) return {};
  }
}

IndexSearchResult find_index_entry(RecordFile& index, std::uint32_t entry_count, std::string_view key,
                                   std::size_t key_length) {
  if (index.record_length() != index_record_length(key_length)) {
    throw std::invalid_argument(index.path().string() + " has records of " + std::to_string(index.record_length()) +
                                " bytes, not index entries for keys of " + std::to_string(key_length));
  }
  std::string bytes;
  const IndexSearchResult result = find_index_entry(entry_count, key, [&](std::uint32_t entry_number) {
    if (index.read(entry_number, bytes) != RecordStatus::ok) {
      throw PlatformError("index " + index.path().string(),
                          "shorter than its entry count (entry " + std::to_string(entry_number) + " of " +
                              std::to_string(entry_count) + " is missing; the file holds " +
                              std::to_string(index.record_count()) + ")");
    }
    return decode_index_entry(bytes, key_length);
  });
  if (result.found && result.record_number == 0) {
    throw PlatformError("index " + index.path().string(),
                        "the entry for key \"" + std::string(key) + "\" holds no record number");
  }
  return result;
}

}  // namespace firedesk
