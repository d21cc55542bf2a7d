#include "records/code_description_check.h"

#include <string>

#include "foundation/index_image.h"
#include "foundation/escaped_text.h"
#include "foundation/platform_error.h"
#include "records/code_description_record.h"

namespace firedesk {

namespace {

std::string counted(std::uint32_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

void check_code_descriptions(const WholeRecords& data, const WholeRecords& index, std::uint32_t entry_count,
                             std::string_view count_file) {
  require_whole_records(data);
  require_whole_records(index);
  const IndexImage entries(index.records, CODE_TABLE_KEY_LENGTH);
  const std::string& index_name = entries.name();
  const std::string& data_name = data.records.name();
  if (entries.entry_count() != entry_count) {
    throw PlatformError(index_name, "holds " + counted(entries.entry_count(), "entry", "entries") + ", but " +
                                        std::string(count_file) + " counts " + std::to_string(entry_count));
  }
  if (entries.entry_count() != data.records.record_count()) {
    throw PlatformError(index_name, "holds " + counted(entries.entry_count(), "entry", "entries") + ", but " +
                                        data_name + " holds " +
                                        counted(data.records.record_count(), "record", "records") +
                                        ", each with one entry");
  }
  std::string previous;
  for (std::uint32_t n = 1; n <= entries.entry_count(); ++n) {
    IndexEntry entry = entries.entry(n);
    const std::string entry_name = index_name + " entry " + std::to_string(n);
    const std::optional<std::string_view> record = data.records.record(entry.record_number);
    if (!record) {
      throw PlatformError(entry_name, "names record " + std::to_string(entry.record_number) + " of " + data_name +
                                          ", which holds " +
                                          counted(data.records.record_count(), "record", "records"));
    }
    const std::string_view record_key = record->substr(0, CODE_TABLE_KEY_LENGTH);
    if (record_key != entry.key) {
      throw PlatformError(entry_name, "names record " + std::to_string(entry.record_number) + " of " + data_name +
                                          ", whose table key is " + quoted_record_text(record_key) + ", not " +
                                          quoted_record_text(entry.key));
    }
    if (n > 1 && !(previous < entry.key)) {
      throw PlatformError(entry_name, "its key " + quoted_record_text(entry.key) + " is not above " +
                                          quoted_record_text(previous) + " of entry " + std::to_string(n - 1) +
                                          ": the index must ascend, each key once");
    }
    previous = std::move(entry.key);
  }
}

}  // namespace firedesk
