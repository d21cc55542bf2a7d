#include "records/code_descriptions.h"

#include <algorithm>

#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/text.h"
#include "foundation/whole_records.h"
#include "records/code_description_check.h"

namespace firedesk {

namespace {

// The whole records of a file of the table; a missing one is an error, for
// without it every description would print blank.
WholeRecords read_table_file(const std::filesystem::path& data_directory, std::string_view name,
                             std::size_t record_length) {
  std::optional<WholeRecords> file = read_whole_records_if_present(data_file_path(data_directory, name), record_length);
  if (!file) {
    throw PlatformError("the code descriptions are missing",
                        std::string(name) + " is not in the data directory; it comes with the installation");
  }
  return std::move(*file);
}

}  // namespace

CodeDescriptionTable::CodeDescriptionTable(const std::filesystem::path& data_directory, std::uint32_t entry_count,
                                           std::string_view count_file) {
  WholeRecords data = read_table_file(data_directory, CODE_DESCRIPTION_FILE, CODE_DESCRIPTION_RECORD_LENGTH);
  WholeRecords index =
      read_table_file(data_directory, CODE_DESCRIPTION_INDEX_FILE, index_record_length(CODE_TABLE_KEY_LENGTH));
  check_code_descriptions(data, index, entry_count, count_file);
  data_ = std::move(data.records);
  index_ = IndexImage(std::move(index.records), CODE_TABLE_KEY_LENGTH);
}

const std::optional<CodeDescriptionRecord>& CodeDescriptionTable::record(std::string_view key) {
  const std::string padded = pad_right(key, static_cast<int>(CODE_TABLE_KEY_LENGTH));
  if (const auto known = records_.find(padded); known != records_.end()) return known->second;

  // The check has seen every entry name a record of its key.
  std::optional<CodeDescriptionRecord> found;
  const IndexSearchResult entry = index_.find(index_.entry_count(), padded);
  if (entry.found) found = decode_code_description(data_.required_record(entry.record_number));
  return records_.emplace(padded, std::move(found)).first->second;
}

CodeDescriptionTable open_code_descriptions(const std::filesystem::path& data_directory) {
  // Read before the code files are opened, so that without the counts
  // nothing is created.
  const EntryCountsRecord counts = decode_entry_counts(read_installed_entry_counts(data_directory));
  return CodeDescriptionTable(data_directory, whole_count(counts.values[EntryCountValue::code_index_count]));
}

std::string look_up_code_description(CodeDescriptionTable& table, std::string_view record_key,
                                     std::string_view code_text, int match_width) {
  const std::optional<CodeDescriptionRecord>& record = table.record(record_key);
  return record ? find_code_in_record(*record, code_text, match_width) : std::string();
}

}  // namespace firedesk
