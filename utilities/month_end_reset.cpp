#include "utilities/month_end_reset.h"

#include <system_error>

#include "foundation/commit_journal.h"
#include "foundation/data_file_names.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/replacement_file.h"
#include "foundation/whole_records.h"
#include "records/entry_counts_record.h"
#include "records/month_end_files.h"
#include "records/transfer_line_file.h"
#include "records/working_files.h"
#include "utilities/year_to_date_append.h"

namespace firedesk {
namespace {

bool file_exists(const std::filesystem::path& path) {
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (error) throw PlatformError(path.string(), error.message());
  return exists;
}

std::string required_counts(RecordFile& eod04, std::uint32_t record_number) {
  std::string record;
  if (eod04.read(record_number, record) == RecordStatus::beyond_end) {
    throw PlatformError("record " + std::to_string(record_number) + " of " + eod04.path().string(),
                        "missing; the month-end edit list has not kept a month");
  }
  return record;
}

}  // namespace

std::string read_month_end_counts(const std::filesystem::path& data_directory) {
  RecordFile eod04 = RecordFile::open_existing(data_file_path(data_directory, EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
  // A file cut short before record 1 is the counts of the working files
  // lost, not a month the edit list did not keep.
  if (eod04.record_count() == 0) throw missing_working_counts();
  // A piece of a record at the end is a file cut or added to, whose last
  // record may be a count half written.
  require_whole_records(EOD04_FILE, std::filesystem::file_size(eod04.path()), ENTRY_COUNTS_RECORD_LENGTH);
  required_counts(eod04, CARRIED_COUNTS_RECORD);
  return required_counts(eod04, MONTH_COUNTS_RECORD);
}

std::vector<std::string> missing_carried_files(const std::filesystem::path& data_directory) {
  std::vector<std::string> missing;
  for (const WorkingFile& carried : CARRIED_FILES) {
    for (const std::string_view name : {carried.data_file, carried.index_file}) {
      if (!file_exists(data_file_path(data_directory, name))) missing.emplace_back(name);
    }
  }
  return missing;
}

namespace {

// What stands under a name instead of a data file, for a message; empty for
// a regular file or nothing, and for a symbolic link, which a rename simply
// replaces.
std::string in_the_way(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  if (error && error != std::errc::no_such_file_or_directory) throw PlatformError(path.string(), error.message());
  switch (status.type()) {
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::symlink:
      return {};
    case std::filesystem::file_type::directory:
      return "a directory";
    case std::filesystem::file_type::fifo:
      return "a named pipe";
    default:
      return "a special file";
  }
}

}  // namespace

void check_reset_targets(const std::filesystem::path& data_directory) {
  for (std::size_t i = 0; i < WORKING_FILES.size(); ++i) {
    for (const auto& [carried, working] : {std::pair{CARRIED_FILES[i].data_file, WORKING_FILES[i].data_file},
                                           std::pair{CARRIED_FILES[i].index_file, WORKING_FILES[i].index_file}}) {
      const std::string found = in_the_way(data_file_path(data_directory, working));
      if (found.empty()) continue;
      throw PlatformError(std::string(working), "is " + found + ", not a data file, so the reset cannot put " +
                                                    std::string(carried) + " in its place");
    }
  }
  if (const std::string found = in_the_way(data_file_path(data_directory, TRANSFER_LINE_FILE)); !found.empty()) {
    throw PlatformError(std::string(TRANSFER_LINE_FILE),
                        "is " + found + ", not the transfer file, so the reset cannot remove it");
  }
}

void reset_working_files(const std::filesystem::path& data_directory, YearToDate year_to_date) {
  check_reset_targets(data_directory);
  const std::filesystem::path eod04_path = data_file_path(data_directory, EOD04_FILE);
  EntryCountsRecord carried_counts;
  {
    RecordFile eod04 = RecordFile::open_existing(eod04_path, ENTRY_COUNTS_RECORD_LENGTH);
    carried_counts = decode_entry_counts(required_counts(eod04, CARRIED_COUNTS_RECORD));
  }
  ReplacementFile counts = updated_entry_counts(
      eod04_path, [&](EntryCountsRecord& record1) { record1 = reset_for_next_month(record1, carried_counts); });

  std::vector<ReplacementFile> history;
  if (year_to_date == YearToDate::month_appended) history = year_to_date_with_month_appended(data_directory);

  FileCommit commit(data_directory, year_to_date == YearToDate::month_appended
                                        ? "MONTHEND: the month added to the year-to-date history and the files reset"
                                        : "MONTHEND: the files reset for the next month");
  for (ReplacementFile& file : history) commit.replace(file);
  commit.replace(counts);
  for (std::size_t i = 0; i < CARRIED_FILES.size(); ++i) {
    commit.rename(CARRIED_FILES[i].data_file, WORKING_FILES[i].data_file);
    commit.rename(CARRIED_FILES[i].index_file, WORKING_FILES[i].index_file);
  }
  commit.remove(TRANSFER_LINE_FILE);
  commit.commit();
}

}  // namespace firedesk
