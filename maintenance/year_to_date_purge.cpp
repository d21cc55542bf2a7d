#include "maintenance/year_to_date_purge.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/record_appender.h"
#include "foundation/record_file.h"
#include "foundation/record_image.h"
#include "records/casualty_layouts.h"
#include "records/field_places.h"
#include "records/fixed_fields.h"
#include "records/incident_master_layout.h"
#include "records/stable_record_bytes.h"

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

// The place of one field that the purge reads straight from the bytes.
template <class Record, class Member, class Layout>
FieldPlace place_of(Member Record::*member, Layout layout) {
  return places_of<Record>(layout, "a field the purge reads has no place in its record's layout", member)[0];
}

const auto INCIDENT_LAYOUT = [](auto& record, auto&& field) { for_each_incident_field(record, field); };

// The places of the incident fields the purge decides by.
struct IncidentPlaces {
  FieldPlace report_number = place_of(&IncidentMasterRecord::report_number, INCIDENT_LAYOUT);
  FieldPlace year = place_of(&IncidentMasterRecord::incident_year, INCIDENT_LAYOUT);
  FieldPlace month = place_of(&IncidentMasterRecord::incident_month, INCIDENT_LAYOUT);
  FieldPlace day = place_of(&IncidentMasterRecord::incident_day, INCIDENT_LAYOUT);

  // incident_date_number of the record the bytes decode to: the year, month
  // and day texts as stored, joined and read as digits.
  int date_number(std::string_view bytes) const {
    std::string date;
    date.reserve(year.width + month.width + day.width);
    date.append(year.in(bytes)).append(month.in(bytes)).append(day.in(bytes));
    return digits_value(date);
  }
};

// Keeps every incident report dated after the purge date. A kept record's
// bytes are copied when they are what decoding and encoding give back, as
// nearly every record's are; the others are decoded and encoded.
KeptReports purge_incidents(const std::filesystem::path& directory, int purge_date, std::vector<ReplacementFile>& out) {
  static const IncidentPlaces places;
  const YearToDateHistoryFile& file = YEAR_TO_DATE_HISTORY[0];
  const RecordImage records = records_of(data_file_path(directory, file.data_file), file.record_length);
  KeptFileWriter writer(directory, file);
  KeptReports kept(records.record_count());
  IncidentMasterRecord incident;
  for (std::uint32_t n = 1; n <= records.record_count(); ++n) {
    const std::string_view bytes = *records.record(n);
    if (places.date_number(bytes) <= purge_date) continue;
    // A text as stored is the text decoded.
    const std::string_view report_number = places.report_number.in(bytes);
    if (incident_bytes_are_stable(bytes)) {
      writer.keep(bytes, report_number);
    } else {
      decode_incident_record(bytes, incident);
      writer.keep(encode_incident_record(incident), report_number);
    }
    kept.add(report_number);
  }
  add_to(out, writer.finish());
  kept.seal();
  return kept;
}

// Keeps every casualty report whose report number, the first 8 characters
// of its key, is that of a kept incident report; its bytes copied or
// recoded as the incidents' are.
template <class Casualty, class Layout, class IsStable, class Recode>
void purge_casualties(const std::filesystem::path& directory, const YearToDateHistoryFile& file,
                      const KeptReports& kept, Layout layout, IsStable is_stable, Recode recode,
                      std::vector<ReplacementFile>& out) {
  static const FieldPlace key_place = place_of(&Casualty::casualty_key, layout);
  const RecordImage records = records_of(data_file_path(directory, file.data_file), file.record_length);
  KeptFileWriter writer(directory, file);
  for (std::uint32_t n = 1; n <= records.record_count(); ++n) {
    const std::string_view bytes = *records.record(n);
    const std::string_view key = key_place.in(bytes);
    if (!kept.contains(key.substr(0, REPORT_NUMBER_LENGTH))) continue;
    if (is_stable(bytes)) {
      writer.keep(bytes, key);
    } else {
      writer.keep(recode(bytes), key);
    }
  }
  add_to(out, writer.finish());
}

}  // namespace

std::vector<ReplacementFile> purged_year_to_date(const std::filesystem::path& data_directory, int purge_date) {
  std::vector<ReplacementFile> out;
  out.reserve(2 * YEAR_TO_DATE_HISTORY.size());
  const KeptReports kept = purge_incidents(data_directory, purge_date, out);
  purge_casualties<CivilianCasualtyRecord>(
      data_directory, YEAR_TO_DATE_HISTORY[1], kept,
      [](auto& record, auto&& field) { for_each_civilian_field(record, field); }, civilian_casualty_bytes_are_stable,
      [](std::string_view bytes) { return encode_civilian_casualty(decode_civilian_casualty(bytes)); }, out);
  purge_casualties<FireServiceCasualtyRecord>(
      data_directory, YEAR_TO_DATE_HISTORY[2], kept,
      [](auto& record, auto&& field) { for_each_fire_service_field(record, field); },
      fire_service_casualty_bytes_are_stable,
      [](std::string_view bytes) { return encode_fire_service_casualty(decode_fire_service_casualty(bytes)); }, out);
  return out;
}

}  // namespace firedesk
