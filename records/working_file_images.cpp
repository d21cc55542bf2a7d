#include "records/working_file_images.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>

#include "foundation/data_file_names.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/whole_records.h"
#include "records/working_file_check.h"

namespace firedesk {

namespace {

// The value of EOD04.DAT record 1 that counts the file's index, as a number
// of entries.
std::uint32_t kept_entry_count(const EntryCountsRecord& counts, std::uint32_t counts_record, const WorkingFile& file) {
  const double value = counts.values[file.count_value];
  if (std::isnan(value) || std::round(value) > static_cast<double>(std::numeric_limits<std::uint32_t>::max())) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.7g", value);
    throw PlatformError(std::string(EOD04_FILE) + " record " + std::to_string(counts_record) + " value " +
                            std::to_string(file.count_value + 1) + " (the entry count of " +
                            std::string(file.index_file) + ")",
                        std::string(shown) + " is not a number of entries");
  }
  return whole_count(value);
}

WorkingFileImage read_working_file(const std::filesystem::path& data_directory, const WorkingFile& file,
                                   std::uint32_t counts_record, const EntryCountsRecord& counts) {
  const std::uint32_t search_count = kept_entry_count(counts, counts_record, file);
  WholeRecords data = read_whole_records_or_empty(data_file_path(data_directory, file.data_file), file.record_length);
  WholeRecords index = read_whole_records_or_empty(data_file_path(data_directory, file.index_file),
                                                   index_record_length(file.key_length));
  return WorkingFileImage{std::move(data.records),
                          IndexImage(std::move(index.records), file.key_length),
                          search_count,
                          index.trailing_bytes,
                          data.trailing_bytes,
                          counts_record};
}

}  // namespace

WorkingFileImages read_working_files(const std::filesystem::path& data_directory, const EntryCountsRecord& counts) {
  return read_file_set(data_directory, WORKING_FILES, 1, counts);
}

WorkingFileImages read_file_set(const std::filesystem::path& data_directory, const std::array<WorkingFile, 4>& names,
                                std::uint32_t counts_record, const EntryCountsRecord& counts) {
  WorkingFileImages files{
      read_working_file(data_directory, names[0], counts_record, counts),
      read_working_file(data_directory, names[1], counts_record, counts),
      read_working_file(data_directory, names[2], counts_record, counts),
      read_working_file(data_directory, names[3], counts_record, counts),
  };
  check_working_files(files);
  return files;
}

CasualtyReport find_casualty_report(const WorkingFileImages& files, std::string_view report_number,
                                    int casualty_number) {
  const std::string key = make_casualty_key(report_number, casualty_number);
  const WorkingFileImage& civilians = files.civilian_casualties;
  if (const IndexSearchResult found = civilians.index.find(civilians.search_count, key); found.found) {
    return decode_civilian_casualty(civilians.records.required_record(found.record_number));
  }
  const WorkingFileImage& fire_service = files.fire_service_casualties;
  if (const IndexSearchResult found = fire_service.index.find(fire_service.search_count, key); found.found) {
    return decode_fire_service_casualty(fire_service.records.required_record(found.record_number));
  }
  return std::monostate{};
}

}  // namespace firedesk
