#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/record_file.h"

namespace firedesk {

// An entry of an index file (.IDX, .RDX): a key of k characters, fixed per
// file, and the number of a record in the data file. An entry is k + 8
// bytes:
//
//   offset  width  content
//        0      k  key text, blank-filled
//        k      6  record number, six digits with leading zeros
//    k + 6      2  not used (blanks when written)
//
// After a sort run the entries stand in ascending order of their bytes, and
// so of their keys.
struct IndexEntry {
  std::string key;
  std::uint32_t record_number = 0;
  bool operator==(const IndexEntry&) const = default;
};

inline constexpr std::size_t INDEX_RECORD_NUMBER_WIDTH = 6;
inline constexpr std::uint32_t INDEX_MAX_RECORD_NUMBER = 999999;

inline constexpr std::size_t index_record_length(std::size_t key_length) { return key_length + 8; }

// The key is blank-filled or cut to `key_length`. A record number above
// INDEX_MAX_RECORD_NUMBER does not fit the six digits (std::out_of_range).
std::string encode_index_entry(const IndexEntry& entry, std::size_t key_length);
// The same entry appended to `out`, for writers of many entries.
void append_index_entry(std::string& out, std::string_view key, std::uint32_t record_number, std::size_t key_length);

// The key is the first `key_length` bytes as they stand. The record number
// is read the lenient way the suite's BASIC reads digits: leading blanks are
// skipped and reading stops at the first byte that is not a digit, so
// garbage gives a number (0 when there are no digits) rather than a failure.
// `bytes` must hold at least key_length + 6 bytes (std::invalid_argument).
IndexEntry decode_index_entry(std::string_view bytes, std::size_t key_length);
// Its record number alone, read the same way, for a pass that follows many
// entries to their records and needs no copy of their keys.
std::uint32_t decode_index_record_number(std::string_view bytes, std::size_t key_length);

struct IndexSearchResult {
  bool found = false;
  std::uint32_t record_number = 0;  // meaningful only when found
  bool operator==(const IndexSearchResult&) const = default;
};

// Reads entry i (from 1) of an index: its key part and record number.
using IndexEntryReader = std::function<IndexEntry(std::uint32_t entry_number)>;

// Looks `key` up among entries 1 to `entry_count`, which must be in
// ascending order of their key parts. Keys compare as texts, byte by byte as
// unsigned characters, a prefix before the longer text.
//
// The probes are always these: entry 1 (below it or equal ends the search),
// entry n (above it or equal ends the search), then with lo = 0.5 and
// hi = n, entry mid = floor((lo + hi) / 2), hi or lo becoming mid as the
// entry is above or below the key, until the key is found or mid + 1 = hi.
// That takes at most ceil(log2 n) + 3 reads. Only entries 1 to n are ever
// read, and the search ends even when the reader contradicts itself.
IndexSearchResult find_index_entry(std::uint32_t entry_count, std::string_view key, const IndexEntryReader& read_entry);

// The same over an index file of `key_length`-byte keys. The entry count is
// the one kept for the file (it is not the file's length); an index file
// shorter than its entry count, or a found entry whose record number is not
// a record number (0), is a PlatformError naming the file.
IndexSearchResult find_index_entry(RecordFile& index, std::uint32_t entry_count, std::string_view key,
                                   std::size_t key_length);

}  // namespace firedesk
