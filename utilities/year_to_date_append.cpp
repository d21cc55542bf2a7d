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

// The bytes of a year-to-date file, or none when it is not there (the year
// has no month yet); a piece of a record at its end is an error naming it.
std::optional<std::string> whole_records(const std::filesystem::path& path, std::size_t record_length,
                                         std::string_view unit) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  if (error == std::errc::no_such_file_or_directory) return std::nullopt;
  if (error) throw PlatformError("cannot read " + path.string(), error.message());
  if (bytes % record_length != 0) {
    throw PlatformError(path.filename().string(), "its last " + std::to_string(bytes % record_length) +
                                                      " bytes make no whole " + std::string(unit) +
                                                      " (the file is cut short or has a piece added)");
  }
  RecordFile file(path, record_length);
  return file.read_all_records();
}

}  // namespace

void check_year_to_date_files(const std::filesystem::path& data_directory) {
  for (const YearToDateFile& history : YEAR_TO_DATE_FILES) {
    const std::size_t record_length = history.month.record_length;
    const std::size_t entry_length = index_record_length(history.month.key_length);
    const std::filesystem::path data_path = data_file_path(data_directory, history.data_file);
    const std::filesystem::path index_path = data_file_path(data_directory, history.index_file);
    const std::optional<std::string> data = whole_records(data_path, record_length, "record");
    const std::optional<std::string> index = whole_records(index_path, entry_length, "entry");
    const std::size_t records = data ? data->size() / record_length : 0;
    const std::size_t entries = index ? index->size() / entry_length : 0;
    // Every writer of the history indexes gives each record one entry: the
    // month's append, the purge and the restore's rebuild.
    if (entries != records) {
      throw PlatformError(index_path.filename().string(),
                          "holds " + std::to_string(entries) + (entries == 1 ? " entry" : " entries") + ", but " +
                              data_path.filename().string() + " holds " + std::to_string(records) +
                              (records == 1 ? " record" : " records"));
    }
    for (std::size_t entry = 0; entry < entries; ++entry) {
      const std::uint32_t number = decode_index_record_number(
          std::string_view(*index).substr(entry * entry_length, entry_length), history.month.key_length);
      if (number >= 1 && number <= records) continue;
      throw PlatformError(index_path.filename().string() + " entry " + std::to_string(entry + 1),
                          "names record " + std::to_string(number) + " of " + data_path.filename().string() +
                              ", which holds " + std::to_string(records) + (records == 1 ? " record" : " records"));
    }
  }
}

}  // namespace firedesk
