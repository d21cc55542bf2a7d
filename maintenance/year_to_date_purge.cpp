#include "maintenance/year_to_date_purge.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/record_appender.h"
#include "foundation/record_file.h"
#include "foundation/record_image.h"

namespace firedesk {
namespace {

// The report numbers of the kept incident reports, as a sorted set: a
// casualty is matched by one binary search, never by a walk over the list.
// A report number's 8 bytes, first byte highest, make one 64-bit value, so
// the set is a plain vector of numbers.
class KeptReports {
 public:
  explicit KeptReports(std::size_t expected) { numbers_.reserve(expected); }
  void add(std::string_view report_number) { numbers_.push_back(packed(report_number)); }
  // Called once every kept report is added, before the first look-up.
  void seal() {
    std::sort(numbers_.begin(), numbers_.end());
    numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
  }
  bool contains(std::string_view report_number) const {
    return std::binary_search(numbers_.begin(), numbers_.end(), packed(report_number));
  }

 private:
  static std::uint64_t packed(std::string_view report_number) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < REPORT_NUMBER_LENGTH; ++i) {
      const char c = i < report_number.size() ? report_number[i] : ' ';
      value = value << 8 | static_cast<unsigned char>(c);
    }
    return value;
  }

  std::vector<std::uint64_t> numbers_;
};

// The records of a history file as they stand; a file that is not there
// holds none and is not created.
RecordImage records_of(const std::filesystem::path& path, std::size_t record_length) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    return RecordImage(std::string(), record_length, path.filename().string());
  }
  RecordFile file(path, record_length);
  return RecordImage::read(file);
}

// A kept file being written: the data records under the work file's name
// and the index entries beside the index.
class KeptFileWriter {
 public:
  KeptFileWriter(const std::filesystem::path& directory, const YearToDateHistoryFile& file)
      : file_(file),
        data_(ReplacementFile::with_temporary(data_file_path(directory, file.data_file),
                                              data_file_path(directory, file.work_file), file.record_length)),
        index_(data_file_path(directory, file.index_file), index_record_length(file.key_length)),
        data_out_(data_.file()),
        index_out_(index_.file()) {}

  // Writes the encoded record as the next record w and its key and w as
  // entry w of the index.
  void keep(std::string_view encoded, std::string_view key) {
    const std::uint32_t w = data_out_.next_position();
    if (w > INDEX_MAX_RECORD_NUMBER) {
      throw PlatformError(std::string(file_.data_file), "more records to keep than an index entry can number (" +
                                                            std::to_string(INDEX_MAX_RECORD_NUMBER) + ")");
    }
    data_out_.append(encoded);
    entry_.clear();
    append_index_entry(entry_, key, w, file_.key_length);
    index_out_.append(entry_);
  }

  // The two replacements, complete and flushed.
  std::pair<ReplacementFile, ReplacementFile> finish() {
    data_out_.flush();
    index_out_.flush();
    data_.flush();
    index_.flush();
    return {std::move(data_), std::move(index_)};
  }

 private:
  const YearToDateHistoryFile& file_;
  ReplacementFile data_;
  ReplacementFile index_;
  RecordAppender data_out_;
  RecordAppender index_out_;
  std::string entry_;
};

void add_to(std::vector<ReplacementFile>& out, std::pair<ReplacementFile, ReplacementFile> files) {
  out.push_back(std::move(files.first));
  out.push_back(std::move(files.second));
}

// Keeps every incident report dated after the purge date.
KeptReports purge_incidents(const std::filesystem::path& directory, int purge_date, std::vector<ReplacementFile>& out) {
  const YearToDateHistoryFile& file = YEAR_TO_DATE_HISTORY[0];
  const RecordImage records = records_of(data_file_path(directory, file.data_file), file.record_length);
  KeptFileWriter writer(directory, file);
  KeptReports kept(records.record_count());
  IncidentMasterRecord incident;
  for (std::uint32_t n = 1; n <= records.record_count(); ++n) {
    const std::string_view bytes = *records.record(n);
    // The date is a text field: the texts alone decide, and only a kept
    // report needs the whole decode.
    decode_incident_texts(bytes, incident);
    if (incident_date_number(incident) <= purge_date) continue;
    decode_incident_record(bytes, incident);
    writer.keep(encode_incident_record(incident), incident.report_number);
    kept.add(incident.report_number);
  }
  add_to(out, writer.finish());
  kept.seal();
  return kept;
}

// Keeps every casualty report whose report number, the first 8 characters
// of its key, is that of a kept incident report.
template <class Decode, class Encode>
void purge_casualties(const std::filesystem::path& directory, const YearToDateHistoryFile& file,
                      const KeptReports& kept, Decode decode, Encode encode, std::vector<ReplacementFile>& out) {
  const RecordImage records = records_of(data_file_path(directory, file.data_file), file.record_length);
  KeptFileWriter writer(directory, file);
  for (std::uint32_t n = 1; n <= records.record_count(); ++n) {
    const auto casualty = decode(*records.record(n));
    const std::string_view key = casualty.casualty_key;
    if (!kept.contains(key.substr(0, REPORT_NUMBER_LENGTH))) continue;
    writer.keep(encode(casualty), key);
  }
  add_to(out, writer.finish());
}

}  // namespace

std::vector<ReplacementFile> purged_year_to_date(const std::filesystem::path& data_directory, int purge_date) {
  std::vector<ReplacementFile> out;
  out.reserve(2 * YEAR_TO_DATE_HISTORY.size());
  const KeptReports kept = purge_incidents(data_directory, purge_date, out);
  purge_casualties(
      data_directory, YEAR_TO_DATE_HISTORY[1], kept,
      [](std::string_view bytes) { return decode_civilian_casualty(bytes); },
      [](const CivilianCasualtyRecord& record) { return encode_civilian_casualty(record); }, out);
  purge_casualties(
      data_directory, YEAR_TO_DATE_HISTORY[2], kept,
      [](std::string_view bytes) { return decode_fire_service_casualty(bytes); },
      [](const FireServiceCasualtyRecord& record) { return encode_fire_service_casualty(record); }, out);
  return out;
}

}  // namespace firedesk
