#include "records/working_file_images.h"

namespace firedesk {

namespace {

WorkingFileImage read_working_file(const std::filesystem::path& data_directory, const WorkingFile& file,
                                   const EntryCountsRecord& counts) {
  RecordFile data(data_directory / std::string(file.data_file), file.record_length);
  RecordFile index(data_directory / std::string(file.index_file), index_record_length(file.key_length));
  return WorkingFileImage{RecordImage::read(data), IndexImage::read(index, file.key_length),
                          whole_count(counts.values[file.count_value])};
}

}  // namespace

WorkingFileImages read_working_files(const std::filesystem::path& data_directory, const EntryCountsRecord& counts) {
  return WorkingFileImages{
      read_working_file(data_directory, INCIDENT_FILE, counts),
      read_working_file(data_directory, CIVILIAN_CASUALTY_FILE, counts),
      read_working_file(data_directory, COMMENT_FILE, counts),
      read_working_file(data_directory, FIRE_SERVICE_CASUALTY_FILE, counts),
  };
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
