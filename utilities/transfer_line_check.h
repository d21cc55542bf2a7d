#pragma once

#include <cstdint>
#include <vector>

#include "foundation/record_image.h"

namespace firedesk {

// Checks ZKR04901.DAT and ZKR04901.RDX before the NFIRS diskette builds on
// them, so that a damaged file never goes to the state as a shorter,
// reordered or garbled transfer, or under another month's name.

// The transfer lines as the month-end edit list writes them: the file holds
// whole records only (`file_length` is its length in bytes); every line's 80
// characters are printable (0x20 to 0x7E) and its two unused bytes blanks;
// its kind (characters 1 and 2) and incident number (characters 8 to 13)
// are digits; line 1 is an incident line (kind 10), whose month (characters
// 16 and 17, which name the transfer file) is two digits. The first mismatch
// is a PlatformError naming the file, the line and what disagrees.
void check_transfer_lines(const RecordImage& lines, std::uint64_t file_length);

// The order of the lines that the sorted ZKR04901.RDX gives: `index` holds
// its entries, `index_length` its length in bytes. It holds whole entries,
// one for each line; each names a line (1 to the line count) whose sort key
// is the entry's key; and the entries stand in strictly ascending order of
// their bytes, key and record number together, which is the order the sort
// leaves and names no line twice. The first mismatch is a PlatformError
// naming the index, the entry and what disagrees. Returns the record
// numbers in the order of the entries.
std::vector<std::uint32_t> checked_transfer_order(const RecordImage& index, std::uint64_t index_length,
                                                  const RecordImage& lines);

}  // namespace firedesk
