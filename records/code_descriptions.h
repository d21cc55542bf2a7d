#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/index_image.h"
#include "foundation/record_image.h"
#include "records/code_description_record.h"
#include "records/entry_counts_record.h"

namespace firedesk {

// The NFPA 901 code descriptions of ZKR06001.DAT, found through
// ZKR06001.IDX, for the printouts and the monthly summaries.
//
// Nothing writes these files while a program runs, so both are read into
// memory once, and every record found (or missed) is remembered: a printout
// of a large month looks each key up once.
class CodeDescriptionTable {
 public:
  // Reads ZKR06001.DAT and ZKR06001.IDX of `data_directory` and checks them
  // against each other and against `entry_count`, the number of index
  // entries that `count_file` keeps (record 1, value 6), before any code is
  // looked up (records/code_description_check.h): a missing file or a table
  // that disagrees is a PlatformError naming the file, never descriptions
  // printed blank. Nothing is created.
  CodeDescriptionTable(const std::filesystem::path& data_directory, std::uint32_t entry_count,
                       std::string_view count_file = EOD04_FILE);

  // The record filed under `key`, or nothing when the index has no such
  // key or its entry names a record the data file does not hold.
  const std::optional<CodeDescriptionRecord>& record(std::string_view key);

 private:
  RecordImage data_;
  IndexImage index_;
  std::unordered_map<std::string, std::optional<CodeDescriptionRecord>> records_;
};

// The table of a data directory, checked against the code index count that
// EOD04.DAT record 1 keeps (value 6, rounded to a whole number), as every
// program that prints descriptions of the working month opens it. A missing
// EOD04.DAT, or one without record 1, is a PlatformError, and no file is
// created.
CodeDescriptionTable open_code_descriptions(const std::filesystem::path& data_directory);

// The description of a code: the record under `record_key`, the code as the
// text of its digits ("05"), compared on its last `match_width` characters
// (1, 2 or 3) with each slot's code in turn. The result is the 35-character
// description as stored, or empty text when the table has no record under
// the key or the record no such code; a report then prints its line without
// a description.
std::string look_up_code_description(CodeDescriptionTable& table, std::string_view record_key,
                                     std::string_view code_text, int match_width);

}  // namespace firedesk
