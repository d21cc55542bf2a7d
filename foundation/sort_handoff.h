#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/replacement_file.h"

namespace firedesk {

// The sort hand-off file: what a program leaves for the program that runs
// after it. A program that needs an index file sorted writes which program
// continues after the sort, where it resumes, and the file and its record
// length, then hands over to ZKSORT; a program that returns to a menu writes
// where the menu resumes. The file holds at most one record, record 1, and a
// program that reads it deletes it.
inline constexpr std::string_view SORT_HANDOFF_FILE = "ZKSORTK.DAT";
inline constexpr std::size_t SORT_HANDOFF_RECORD_LENGTH = 50;

// Record layout:
//
//   offset  width  field                encoding
//        0     10  next_program         text, blank-filled
//       10      1  restart_point        one character ("0" to "8", "X" or a blank)
//       11     14  sort_file_name       text, blank-filled ("ZKR04001.IDX")
//       25      4  sort_record_length   MBF single; 0 when no sort is wanted
//       29     21  (not used)           blanks when written, never read
struct SortHandoffRecord {
  std::string next_program;
  char restart_point = ' ';
  std::string sort_file_name;
  double sort_record_length = 0;
  bool operator==(const SortHandoffRecord&) const = default;
};

// Texts longer than their field are cut to it. A record length that MBF
// cannot hold throws std::range_error.
std::string encode_sort_handoff(const SortHandoffRecord& record);

// Texts come back without their trailing blanks. `bytes` must hold at least
// SORT_HANDOFF_RECORD_LENGTH bytes (std::invalid_argument); any content
// decodes.
SortHandoffRecord decode_sort_handoff(std::string_view bytes);

// Writes the record as the whole of ZKSORTK.DAT in `data_directory`,
// replacing a file left from earlier: the new file is written and flushed
// under a temporary name and renamed over the old one. PlatformError on
// failure, and the file is left as it was.
void write_sort_handoff(const std::filesystem::path& data_directory, const SortHandoffRecord& record);

// The record as the new contents of ZKSORTK.DAT, written and flushed but not
// yet in its place: for a step that puts it in place together with the file
// it asks to be sorted (FileCommit), so that a failure leaves neither.
ReplacementFile prepare_sort_handoff(const std::filesystem::path& data_directory, const SortHandoffRecord& record);

// The hand-off record, if one is present, and the file is deleted in any
// case: a missing file, an empty one and one shorter than a record all mean
// a fresh start (nullopt). PlatformError when the file cannot be read or
// deleted.
std::optional<SortHandoffRecord> read_sort_handoff(const std::filesystem::path& data_directory);

// The hand-off record, if one is present, leaving the file as it is (ZKSORT
// must leave it for the program it starts). Creates nothing.
std::optional<SortHandoffRecord> peek_sort_handoff(const std::filesystem::path& data_directory);

}  // namespace firedesk
