#include "utilities/year_to_date_append.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "records/indexed_file_check.h"

namespace firedesk {
namespace {

// The whole records of a month file, or none when the edit list left no
// such file; a missing file is not created.
std::string month_records(const std::filesystem::path& path, std::size_t record_length) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    if (error) throw PlatformError(path.string(), error.message());
    return {};
  }
  RecordFile file(path, record_length);
  return file.read_all_records();
}

// The month's index entries renumbered to the records they name once the
// month's data records stand after the `records_before` records of the
// year-to-date file.
std::string renumbered_entries(const std::filesystem::path& month_index, std::size_t key_length,
                               std::uint32_t records_before) {
  const std::size_t entry_length = index_record_length(key_length);
  const std::string entries = month_records(month_index, entry_length);
  std::string renumbered;
  renumbered.reserve(entries.size());
  const std::size_t entry_count = entries.size() / entry_length;
  for (std::size_t i = 0; i < entry_count; ++i) {
    const IndexEntry entry =
        decode_index_entry(std::string_view(entries).substr(i * entry_length, entry_length), key_length);
    const std::uint64_t number = static_cast<std::uint64_t>(entry.record_number) + records_before;
    if (number > INDEX_MAX_RECORD_NUMBER) {
      throw PlatformError(month_index.filename().string() + " entry " + std::to_string(i + 1),
                          "names record " + std::to_string(entry.record_number) +
                              " of the month, which would be record " + std::to_string(number) +
                              " of the year-to-date history, more than an index entry can number");
    }
    append_index_entry(renumbered, entry.key, static_cast<std::uint32_t>(number), key_length);
  }
  return renumbered;
}

}  // namespace

std::vector<ReplacementFile> year_to_date_with_month_appended(const std::filesystem::path& data_directory) {
  std::vector<ReplacementFile> replacements;
  replacements.reserve(2 * YEAR_TO_DATE_FILES.size());
  for (const YearToDateFile& history : YEAR_TO_DATE_FILES) {
    const WorkingFile& month = history.month;
    ReplacementFile& data =
        replacements.emplace_back(data_file_path(data_directory, history.data_file), month.record_length,
                                  ReplacementFile::Start::from_current_contents);
    const std::uint32_t records_before = data.file().record_count();
    data.file().append_records(month_records(data_file_path(data_directory, month.data_file), month.record_length));
    data.flush();

    ReplacementFile& index =
        replacements.emplace_back(data_file_path(data_directory, history.index_file),
                                  index_record_length(month.key_length), ReplacementFile::Start::from_current_contents);
    index.file().append_records(
        renumbered_entries(data_file_path(data_directory, month.index_file), month.key_length, records_before));
    index.flush();
  }
  return replacements;
}

namespace {

std::string counted(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

void check_whole(std::size_t trailing_bytes, const std::string& name, std::string_view unit) {
  if (trailing_bytes == 0) return;
  throw PlatformError(name, "its last " + std::to_string(trailing_bytes) + " bytes make no whole " + std::string(unit) +
                                " (the file is cut short or has a piece added)");
}

}  // namespace

void check_year_to_date_files(const std::filesystem::path& data_directory) {
  constexpr IndexedRecordKind KINDS[] = {IndexedRecordKind::incident, IndexedRecordKind::civilian_casualty,
                                         IndexedRecordKind::fire_service_casualty};
  static_assert(std::size(KINDS) == YEAR_TO_DATE_FILES.size());
  for (std::size_t n = 0; n < YEAR_TO_DATE_FILES.size(); ++n) {
    const YearToDateFile& history = YEAR_TO_DATE_FILES[n];
    const IndexedFileImage file = read_indexed_file(data_directory, history.data_file, history.index_file, KINDS[n]);
    const std::string& data_name = file.records.name();
    const std::string& index_name = file.index.name();
    check_whole(file.record_trailing_bytes, data_name, "record");
    check_whole(file.index_trailing_bytes, index_name, "entry");
    const std::uint32_t records = file.records.record_count();
    // Every writer of the history indexes gives each record one entry: the
    // month's append, the purge and the restore's rebuild. Their keys are
    // not compared with the records: an index appended to without the
    // record numbers raised names the year's first records.
    if (file.index.entry_count() != records) {
      throw PlatformError(index_name, "holds " + counted(file.index.entry_count(), "entry", "entries") + ", but " +
                                          data_name + " holds " + counted(records, "record", "records"));
    }
    for (std::uint32_t entry = 1; entry <= file.index.entry_count(); ++entry) {
      const std::uint32_t number = file.index.entry(entry).record_number;
      if (number >= 1 && number <= records) continue;
      throw PlatformError(index_name + " entry " + std::to_string(entry), "names record " + std::to_string(number) +
                                                                              " of " + data_name + ", which holds " +
                                                                              counted(records, "record", "records"));
    }
  }
}

}  // namespace firedesk
