#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "foundation/record_image.h"

namespace firedesk {

// A file of fixed-length records as it stands, for a check that must see
// the whole file before a program builds on it: its whole records, and how
// many bytes at its end make no whole record (a file cut short, or one with
// a piece added), which RecordImage alone leaves out without a word.
struct WholeRecords {
  RecordImage records;
  std::size_t trailing_bytes = 0;
};

// The records of `path`, or nullopt when there is no file of that name:
// unlike opening a RecordFile, nothing is created, so a program that stops
// on a missing file leaves the directory as it found it. Anything but a
// regular file (a directory, a FIFO), or a file that cannot be read, is a
// PlatformError naming it.
std::optional<WholeRecords> read_whole_records_if_present(const std::filesystem::path& path, std::size_t record_length);

// The records of `path` as they stand, or an empty image of that name when
// there is no file, for the checks of a set of files in which a missing one
// counts as empty. Nothing is created. The length is asked for first, which
// a directory or a FIFO cannot give, so neither is ever opened: a
// PlatformError naming the file.
WholeRecords read_whole_records_or_empty(const std::filesystem::path& path, std::size_t record_length);

// A PlatformError naming the file when its last bytes make no whole record.
void require_whole_records(const WholeRecords& file);

// The same for a file known by its name and length, whose records are
// `record_length` bytes.
void require_whole_records(std::string_view file_name, std::uint64_t file_length, std::size_t record_length);

}  // namespace firedesk
