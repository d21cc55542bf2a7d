#include "records/code_descriptions.h"

#include <algorithm>

#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/text.h"
#include "records/entry_counts_record.h"

namespace firedesk {

CodeDescriptionTable::CodeDescriptionTable(const std::filesystem::path& data_directory, std::uint32_t entry_count)
    : data_(data_file_path(data_directory, CODE_DESCRIPTION_FILE), CODE_DESCRIPTION_RECORD_LENGTH),
      index_(data_file_path(data_directory, CODE_DESCRIPTION_INDEX_FILE), index_record_length(CODE_TABLE_KEY_LENGTH)),
      // A description that cannot be found prints as nothing, so an entry
      // count larger than the index (files copied from elsewhere) only
      // limits the search to the entries there are.
      entry_count_(std::min(entry_count, index_.record_count())) {}

const std::optional<CodeDescriptionRecord>& CodeDescriptionTable::record(std::string_view key) {
  const std::string padded = pad_right(key, static_cast<int>(CODE_TABLE_KEY_LENGTH));
  if (const auto known = records_.find(padded); known != records_.end()) return known->second;

  std::optional<CodeDescriptionRecord> found;
  const IndexSearchResult entry = find_index_entry(index_, entry_count_, padded, CODE_TABLE_KEY_LENGTH);
  std::string bytes;
  if (entry.found && data_.read(entry.record_number, bytes) == RecordStatus::ok) {
    found = decode_code_description(bytes);
  }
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
