#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/index_file.h"

namespace firedesk {

// ZKR04901.RDX, the index that puts the transfer lines of ZKR04901.DAT in
// the order they go to the state: an index file of 23-byte entries whose key
// is the line's characters 3 to 15 (the report it belongs to) followed by
// its characters 1 and 2 (the kind of line). Sorted, it orders the lines by
// report and, within a report, by kind.
//
//   offset  width  content
//        0     15  transfer_sort_key
//       15      6  the line's record number, six digits with leading zeros
//       21      2  not used (blanks)
inline constexpr std::string_view TRANSFER_INDEX_FILE = "ZKR04901.RDX";
inline constexpr std::size_t TRANSFER_SORT_KEY_LENGTH = 15;
inline constexpr std::size_t TRANSFER_INDEX_RECORD_LENGTH = index_record_length(TRANSFER_SORT_KEY_LENGTH);

// Characters 3 to 15 of the line, then characters 1 and 2. A line shorter
// than 15 characters is a programming error (std::out_of_range).
std::string transfer_sort_key(std::string_view line);

// The index entry of the line stored as record `record_number` of
// ZKR04901.DAT. A record number above INDEX_MAX_RECORD_NUMBER does not fit
// (std::out_of_range).
std::string encode_transfer_index_entry(std::string_view line, std::uint32_t record_number);

}  // namespace firedesk
