#pragma once

#include <cstddef>
#include <string_view>

namespace firedesk {

// ZKR04901.DAT holds the month's NFIRS transfer lines: the month-end edit
// list writes them, one line of 80 characters to a record of 82 bytes, and
// the NFIRS diskette function copies them to diskette in sorted order. The
// last two bytes of a record are not part of the line (blanks when written).
// An empty file means that the month-end edit list has not been run since
// the last month-end reset, or found errors.
inline constexpr std::string_view TRANSFER_LINE_FILE = "ZKR04901.DAT";
inline constexpr std::size_t TRANSFER_LINE_LENGTH = 80;
inline constexpr std::size_t TRANSFER_LINE_RECORD_LENGTH = 82;

}  // namespace firedesk
