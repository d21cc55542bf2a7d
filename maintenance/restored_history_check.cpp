#include "maintenance/restored_history_check.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "foundation/data_file_names.h"
#include "foundation/platform_error.h"
#include "maintenance/history_files.h"
#include "records/code_description_record.h"
#include "records/indexed_file_check.h"
#include "records/working_file_check.h"
#include "records/working_files.h"

namespace firedesk {
namespace {

// The history file that copies a working file: HST04001.DAT for
// ZKR04001.DAT, and so on.
std::string history_name(std::string_view working_name) { return "HST" + std::string(working_name.substr(3)); }

std::uint32_t entry_count(const EntryCountsRecord& counts, EntryCountValue value, std::string_view index_name) {
  const double count = counts.values[value];
  if (!(count >= 0) || count != std::floor(count) || count > std::numeric_limits<std::uint32_t>::max()) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.7g", count);
    throw PlatformError(std::string(EODH04_FILE) + " record 1 value " + std::to_string(value + 1) +
                            " (the entry count of " + std::string(index_name) + ")",
                        std::string(shown) + " is not a number of entries");
  }
  return static_cast<std::uint32_t>(count);
}

IndexedRecordKind kind_of(const WorkingFile& file) {
  if (file.data_file == INCIDENT_FILE.data_file) return IndexedRecordKind::incident;
  if (file.data_file == CIVILIAN_CASUALTY_FILE.data_file) return IndexedRecordKind::civilian_casualty;
  if (file.data_file == COMMENT_FILE.data_file) return IndexedRecordKind::comment_page;
  return IndexedRecordKind::fire_service_casualty;
}

WorkingFileImage checked_history_file(const std::filesystem::path& data_directory, const WorkingFile& file,
                                      const EntryCountsRecord& counts) {
  const std::string data_name = history_name(file.data_file);
  const std::string index_name = history_name(file.index_file);
  const std::uint32_t count = entry_count(counts, file.count_value, index_name);
  require_history_file(data_file_path(data_directory, data_name));
  require_history_file(data_file_path(data_directory, index_name));
  const IndexedRecordKind kind = kind_of(file);
  IndexedFileImage image = read_indexed_file(data_directory, data_name, index_name, kind);
  check_index_lists_every_record(image, kind);
  if (const std::uint32_t held = image.index.entry_count(); held != count) {
    throw PlatformError(index_name, "holds " + std::to_string(held) + (held == 1 ? " entry" : " entries") + ", but " +
                                        std::string(EODH04_FILE) + " counts " + std::to_string(count));
  }
  return WorkingFileImage{std::move(image.records), std::move(image.index), count, 0};
}

}  // namespace

void check_restored_history(const std::filesystem::path& data_directory, const EntryCountsRecord& counts) {
  entry_count(counts, EntryCountValue::code_index_count, CODE_DESCRIPTION_INDEX_FILE);
  const WorkingFileImages images{
      checked_history_file(data_directory, INCIDENT_FILE, counts),
      checked_history_file(data_directory, CIVILIAN_CASUALTY_FILE, counts),
      checked_history_file(data_directory, COMMENT_FILE, counts),
      checked_history_file(data_directory, FIRE_SERVICE_CASUALTY_FILE, counts),
  };
  check_working_files(images);
}

}  // namespace firedesk
