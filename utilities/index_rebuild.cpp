#include "utilities/index_rebuild.h"

#include <cstdint>
#include <string>

#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/record_image.h"

namespace firedesk {
namespace {
// Entries are written a block at a time, so that a large file costs one
// write per block rather than one per record.
constexpr std::uint32_t ENTRIES_PER_WRITE = 4096;
}  // namespace

void require_indexable(std::uint32_t record_count, const std::string& data_name) {
  if (record_count > INDEX_MAX_RECORD_NUMBER) {
    throw PlatformError(data_name, std::to_string(record_count) + " records, more than an index entry can number (" +
                                       std::to_string(INDEX_MAX_RECORD_NUMBER) + ")");
  }
}

ReplacementFile prepare_index_of(RecordFile& data, const std::filesystem::path& index_path, std::size_t key_length) {
  const std::string data_name = data.path().filename().string();
  if (key_length > data.record_length()) {
    throw PlatformError(data_name, "its records are shorter than the index key of " + std::to_string(key_length));
  }
  const RecordImage records = RecordImage::read(data);
  const std::uint32_t count = records.record_count();
  require_indexable(count, data_name);
  ReplacementFile index(index_path, index_record_length(key_length));
  std::string block;
  block.reserve(static_cast<std::size_t>(ENTRIES_PER_WRITE) * index_record_length(key_length));
  for (std::uint32_t n = 1; n <= count; ++n) {
    append_index_entry(block, records.required_record(n).substr(0, key_length), n, key_length);
    if (n % ENTRIES_PER_WRITE == 0 || n == count) {
      index.file().append_records(block);
      block.clear();
    }
  }
  index.flush();
  return index;
}

}  // namespace firedesk
