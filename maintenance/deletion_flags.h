#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/replacement_file.h"

namespace firedesk {

// The four files a DELREPRT run can mark records in, in the order of their
// flags and of their compactions.
enum DeletedFile : std::size_t {
  deleted_incidents = 0,
  deleted_civilian_casualties = 1,
  deleted_comment_pages = 2,
  deleted_fire_service_casualties = 3,
};
inline constexpr std::size_t DELETED_FILE_COUNT = 4;

// Which files a DELREPRT run marked at least one record in. They cross the
// sort runs of its compactions in DLTFLAG.DAT.
struct DeletionFlags {
  std::array<bool, DELETED_FILE_COUNT> marked{};
  bool any() const { return marked[0] || marked[1] || marked[2] || marked[3]; }
  bool operator==(const DeletionFlags&) const = default;
};

inline constexpr std::string_view DELETION_FLAGS_FILE = "DLTFLAG.DAT";

// DLTFLAG.DAT is one text line: each flag as the suite's BASIC prints a
// number (a blank, the digit 0 or 1, a blank), with nothing between them,
// then a carriage return and a line feed: " 1  0  0  1 \r\n".
inline constexpr std::size_t DELETION_FLAGS_LINE_LENGTH = 3 * DELETED_FILE_COUNT + 2;
std::string encode_deletion_flags(const DeletionFlags& flags);

// The flags from the text of the file, read as four whitespace-separated
// integers (a 1 is a flag set, any other integer one cleared); anything
// after the fourth is ignored. nullopt when the text does not begin with
// four integers (a file cut short or damaged).
std::optional<DeletionFlags> decode_deletion_flags(std::string_view text);

// Whether the text is what DLTFLAG.DAT can hold: four flags, each the
// digit 0 or 1, with nothing but blanks, tabs and line ends around them.
bool holds_only_deletion_flags(std::string_view text);

// DLTFLAG.DAT of the data directory decoded; nullopt when it is missing or
// holds anything but four flags (holds_only_deletion_flags): a damaged file
// says nothing to be trusted about which files were marked. PlatformError
// when it cannot be read, or when something else than a regular file (a
// directory, a FIFO) stands under its name.
std::optional<DeletionFlags> read_deletion_flags(const std::filesystem::path& data_directory);

// The flags as the new DLTFLAG.DAT, written and flushed but not yet in its
// place: the caller commits it with the first compaction it drives.
ReplacementFile prepare_deletion_flags(const std::filesystem::path& data_directory, const DeletionFlags& flags);

}  // namespace firedesk
