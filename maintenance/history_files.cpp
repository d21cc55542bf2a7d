#include "maintenance/history_files.h"

#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "records/casualty_records.h"
#include "records/comment_page_record.h"
#include "records/incident_master_record.h"

namespace firedesk {

void require_history_file(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) {
    throw PlatformError(path.filename().string(), "missing; restore the month's history diskette with HISTLOAD first");
  }
}

namespace {

RecordFile open_history_file(const std::filesystem::path& path, std::size_t record_length) {
  require_history_file(path);
  return RecordFile::open_existing(path, record_length);
}

}  // namespace

HistoryFile::HistoryFile(const std::filesystem::path& data_directory, std::string_view name, std::size_t record_length,
                         std::size_t key_length, std::uint32_t entry_count)
    : data_(open_history_file(data_file_path(data_directory, std::string(name) + ".DAT"), record_length)),
      index_(open_history_file(data_file_path(data_directory, std::string(name) + ".IDX"),
                               index_record_length(key_length))),
      key_length_(key_length),
      entry_count_(entry_count) {}

std::optional<std::string> HistoryFile::find(std::string_view key) {
  const IndexSearchResult found = find_index_entry(index_, entry_count_, key, key_length_);
  if (!found.found) return std::nullopt;
  return checked_record(found.record_number, key, 0);
}

std::string HistoryFile::record_of_entry(std::uint32_t entry_number) {
  if (index_.read(entry_number, entry_) != RecordStatus::ok) {
    throw PlatformError("entry " + std::to_string(entry_number) + " of " + index_.path().filename().string(),
                        "missing");
  }
  const IndexEntry entry = decode_index_entry(entry_, key_length_);
  return checked_record(entry.record_number, entry.key, entry_number);
}

std::string HistoryFile::checked_record(std::uint32_t record_number, std::string_view key, std::uint32_t entry_number) {
  const std::string what =
      (entry_number == 0 ? std::string("the entry of ") + std::string(key) : "entry " + std::to_string(entry_number)) +
      " in " + index_.path().filename().string();
  std::string record;
  if (record_number == 0 || data_.read(record_number, record) != RecordStatus::ok) {
    throw PlatformError(what, "names record " + std::to_string(record_number) + " of " +
                                  data_.path().filename().string() + ", which holds " +
                                  std::to_string(data_.record_count()) + " records");
  }
  // Every history record starts with its own key.
  if (std::string_view(record).substr(0, key_length_) != key.substr(0, key_length_)) {
    throw PlatformError(what, "names record " + std::to_string(record_number) + " of " +
                                  data_.path().filename().string() + ", whose key is \"" +
                                  record.substr(0, key_length_) + "\"");
  }
  return record;
}

HistoryFiles::HistoryFiles(const std::filesystem::path& data_directory, const EntryCountsRecord& counts)
    : incidents(data_directory, "HST04001", INCIDENT_RECORD_LENGTH, INCIDENT_INDEX_KEY_LENGTH,
                whole_count(counts.values[incident_count])),
      civilian_casualties(data_directory, "HST04002", CIVILIAN_CASUALTY_RECORD_LENGTH, CASUALTY_INDEX_KEY_LENGTH,
                          whole_count(counts.values[civilian_casualty_count])),
      comments(data_directory, "HST04003", COMMENT_PAGE_RECORD_LENGTH, COMMENT_INDEX_KEY_LENGTH,
               whole_count(counts.values[comment_count])),
      fire_service_casualties(data_directory, "HST04004", FIRE_SERVICE_CASUALTY_RECORD_LENGTH,
                              CASUALTY_INDEX_KEY_LENGTH, whole_count(counts.values[fire_service_casualty_count])) {}

EntryCountsRecord read_history_entry_counts(const std::filesystem::path& data_directory) {
  RecordFile eodh04 = open_history_file(data_file_path(data_directory, EODH04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
  return decode_entry_counts(eodh04.read_required(1));
}

}  // namespace firedesk
