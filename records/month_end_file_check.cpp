#include "records/month_end_file_check.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "foundation/data_file_names.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/whole_records.h"
#include "records/code_description_record.h"
#include "records/entry_counts_record.h"
#include "records/month_end_files.h"
#include "records/working_file_images.h"

namespace firedesk {
namespace {

EntryCountsRecord required_counts(RecordFile& eod04, std::uint32_t record_number) {
  EntryCountsRecord counts;
  if (read_entry_counts(eod04, record_number, counts) == RecordStatus::beyond_end) {
    throw PlatformError("record " + std::to_string(record_number) + " of " + eod04.path().string(),
                        "missing; the month-end edit list has not kept a month");
  }
  return counts;
}

// The month-end edit list writes its record counts, so anything but a whole
// number of entries is a damaged record, even where the working files'
// count would be taken rounded.
void check_whole_count(const EntryCountsRecord& counts, std::uint32_t counts_record, std::size_t value_index,
                       std::string_view index_file) {
  (void)exact_entry_count(counts, EOD04_FILE, counts_record, value_index, index_file);
}

// The four counts of a set, and the count of the code descriptions, which
// the month's record goes on carrying to history (EODH04.DAT) and record 1
// keeps through the reset.
void check_whole_counts(const EntryCountsRecord& counts, std::uint32_t counts_record,
                        const std::array<WorkingFile, 4>& names) {
  for (const WorkingFile& file : names) check_whole_count(counts, counts_record, file.count_value, file.index_file);
  check_whole_count(counts, counts_record, EntryCountValue::code_index_count, CODE_DESCRIPTION_INDEX_FILE);
}

// Every record of a month-end data file goes to the history diskettes, so
// one that no entry names, or a piece of one, would be history the month
// never had.
void check_data_counts(const WorkingFileImages& files) {
  for (const WorkingFileImage* file :
       {&files.incidents, &files.civilian_casualties, &files.comments, &files.fire_service_casualties}) {
    const std::string& name = file->records.name();
    require_whole_records(name, file->records_trailing_bytes, file->records.record_length());
    if (file->records.record_count() != file->search_count) {
      throw PlatformError(name, "holds " + std::to_string(file->records.record_count()) + " records, but " +
                                    std::string(EOD04_FILE) + " record " + std::to_string(file->counts_record) +
                                    " counts " + std::to_string(file->search_count));
    }
  }
}

// The report numbers of an incident index, in its order (ascending, as the
// check of the index has found it).
std::vector<std::string> report_numbers(const WorkingFileImage& incidents) {
  std::vector<std::string> numbers;
  numbers.reserve(incidents.index.entry_count());
  for (std::uint32_t entry = 1; entry <= incidents.index.entry_count(); ++entry) {
    numbers.push_back(incidents.index.entry(entry).key);
  }
  return numbers;
}

bool holds(const std::vector<std::string>& sorted_numbers, std::string_view number) {
  return std::binary_search(sorted_numbers.begin(), sorted_numbers.end(), number,
                            [](std::string_view a, std::string_view b) { return a < b; });
}

// Casualty reports and comment pages are copied with their incident, so
// each key begins with the report number of an incident of the same set.
void check_belong_to_incidents(const WorkingFileImage& reports, std::string_view key_name,
                               const std::vector<std::string>& numbers, std::string_view incidents_of) {
  for (std::uint32_t entry_number = 1; entry_number <= reports.index.entry_count(); ++entry_number) {
    const std::string key = reports.index.entry(entry_number).key;
    const std::string_view number = std::string_view(key).substr(0, INCIDENT_INDEX_KEY_LENGTH);
    if (holds(numbers, number)) continue;
    throw PlatformError(reports.index.name() + " entry " + std::to_string(entry_number),
                        "the " + std::string(key_name) + " \"" + key + "\" is of report \"" + std::string(number) +
                            "\", which is not among " + std::string(incidents_of));
  }
}

void check_reports_belong(const WorkingFileImages& files, const std::vector<std::string>& numbers,
                          std::string_view incidents_of) {
  check_belong_to_incidents(files.civilian_casualties, "casualty key", numbers, incidents_of);
  check_belong_to_incidents(files.comments, "comment key", numbers, incidents_of);
  check_belong_to_incidents(files.fire_service_casualties, "casualty key", numbers, incidents_of);
}

// The month's incidents are those dated up to the month end and the carried
// ones those dated after it, so a report cannot be both: it would go to
// history and stay in the working files to be closed a second time.
void check_not_in_both(const WorkingFileImage& carried, const std::vector<std::string>& month_numbers) {
  for (std::uint32_t entry_number = 1; entry_number <= carried.index.entry_count(); ++entry_number) {
    const std::string number = carried.index.entry(entry_number).key;
    if (!holds(month_numbers, number)) continue;
    throw PlatformError(carried.index.name() + " entry " + std::to_string(entry_number),
                        "report \"" + number + "\" is carried to next month and is also among the month's incidents (" +
                            std::string(MONTH_FILES[0].index_file) + ")");
  }
}

bool present(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  if (error && error != std::errc::no_such_file_or_directory) throw PlatformError(path.string(), error.message());
  return std::filesystem::exists(status);
}

// After a completed reset none of the carried files is left: they are the
// working files now. The edit list leaves all eight, empty when nothing is
// carried, so a month with only some of them has lost the others, and the
// reset could not be made.
bool month_already_reset(const std::filesystem::path& data_directory) {
  std::vector<std::string_view> missing;
  for (const WorkingFile& carried : CARRIED_FILES) {
    for (const std::string_view name : {carried.data_file, carried.index_file}) {
      if (!present(data_file_path(data_directory, name))) missing.push_back(name);
    }
  }
  if (missing.empty()) return false;
  if (missing.size() == 2 * CARRIED_FILES.size()) return true;
  throw PlatformError(std::string(missing.front()),
                      "missing, while other files carried to next month are there; the month-end edit list leaves "
                      "all eight, and the reset needs them");
}

}  // namespace

void check_month_end_files(const std::filesystem::path& data_directory) {
  EntryCountsRecord working_counts;
  EntryCountsRecord month_counts;
  EntryCountsRecord carried_counts;
  {
    RecordFile eod04 =
        RecordFile::open_existing(data_file_path(data_directory, EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
    working_counts = required_counts(eod04, 1);
    month_counts = required_counts(eod04, MONTH_COUNTS_RECORD);
    carried_counts = required_counts(eod04, CARRIED_COUNTS_RECORD);
  }
  check_whole_count(working_counts, 1, EntryCountValue::code_index_count, CODE_DESCRIPTION_INDEX_FILE);
  check_whole_counts(month_counts, MONTH_COUNTS_RECORD, MONTH_FILES);
  const WorkingFileImages month = read_file_set(data_directory, MONTH_FILES, MONTH_COUNTS_RECORD, month_counts);
  check_data_counts(month);
  const std::vector<std::string> month_numbers = report_numbers(month.incidents);
  check_reports_belong(month, month_numbers, "the month's incidents (" + std::string(MONTH_FILES[0].index_file) + ")");
  if (month_already_reset(data_directory)) return;

  check_whole_counts(carried_counts, CARRIED_COUNTS_RECORD, CARRIED_FILES);
  const WorkingFileImages carried = read_file_set(data_directory, CARRIED_FILES, CARRIED_COUNTS_RECORD, carried_counts);
  check_data_counts(carried);
  check_reports_belong(carried, report_numbers(carried.incidents),
                       "the incidents carried to next month (" + std::string(CARRIED_FILES[0].index_file) + ")");
  check_not_in_both(carried.incidents, month_numbers);
}

}  // namespace firedesk
