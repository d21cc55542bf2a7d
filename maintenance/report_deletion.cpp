/*
 * Finds one incident report through its index and marks it, with the records that depend on it, as
 * deleted in a single commit. The CurrentReport that find_current_report returns is the input of
 * delete_report, which has mark_dependents collect the changed records in memory before it writes
 * anything. One MarkedRecords slot for each DeletedFile carries the result between the steps: its
 * records decide what is rewritten and how far the counts fall, while marked_before only adds to
 * the returned flags.
 */
#include "maintenance/report_deletion.h"

#include <array>
#include <string>
#include <vector>

#include "foundation/commit_journal.h"
#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/replacement_file.h"
#include "maintenance/deletion_marks.h"
#include "records/entry_counts_record.h"

namespace firedesk {

namespace {

// The records of one file that a deletion marks, as their new bytes, and
// whether the file holds a record of the report marked before.
struct MarkedRecords {
  // Pairs of a record number, counted from 1, and the full record to write there. The count in
  // EOD04.DAT falls by the size of this list, so a record marked before must stay out of it.
  std::vector<std::pair<std::uint32_t, std::string>> records;
  bool marked_before = false;
};

// Scans the whole file in memory and writes nothing; delete_report does the writing once every
// file has been scanned.
MarkedRecords mark_dependents(const std::filesystem::path& data_directory, DeletedFile file,
                              std::string_view report_number) {
  const WorkingFile& working = deleted_file_of(file);
  const std::filesystem::path path = data_file_path(data_directory, working.data_file);
  MarkedRecords marked;
  // A missing file gives no records and no earlier mark, so delete_report neither replaces nor
  // flags it.
  if (!std::filesystem::exists(path)) return marked;
  RecordFile data(path, working.record_length);
  const std::string all = data.read_all_records();
  const std::size_t length = working.record_length;
  // Byte offset and record number advance together: with records of 100 bytes, offset 200 is
  // record 3. Each step views a full record length, so the loop relies on the text holding whole
  // records.
  for (std::size_t at = 0, number = 1; at < all.size(); at += length, ++number) {
    const std::string_view record(all.data() + at, length);
    if (report_number_of(file, record) != report_number) continue;
    if (is_marked_deleted(file, record)) {
      marked.marked_before = true;
      continue;
    }
    marked.records.emplace_back(static_cast<std::uint32_t>(number), marked_deleted(file, record));
  }
  return marked;
}

}  // namespace

std::optional<CurrentReport> find_current_report(const std::filesystem::path& data_directory,
                                                 std::string_view report_number) {
  RecordFile index(data_file_path(data_directory, INCIDENT_FILE.index_file),
                   index_record_length(INCIDENT_FILE.key_length));
  const IndexSearchResult found =
      find_index_entry(index, index.record_count(), report_number, INCIDENT_FILE.key_length);
  if (!found.found) return std::nullopt;
  RecordFile incidents(data_file_path(data_directory, INCIDENT_FILE.data_file), INCIDENT_FILE.record_length);
  std::string record;
  const std::string entry = "the entry of " + std::string(report_number) + " in " +
                            std::string(INCIDENT_FILE.index_file) + " names record " +
                            std::to_string(found.record_number) + " of " + std::string(INCIDENT_FILE.data_file);
  if (incidents.read(found.record_number, record) != RecordStatus::ok) {
    throw PlatformError(entry, "the file has no such record");
  }
  CurrentReport report{found.record_number, decode_incident_record(record)};
  // Without this comparison an outdated index entry would hand delete_report a different report to
  // mark.
  if (report.incident.report_number != report_number) {
    throw PlatformError(entry, "that record holds report " + report.incident.report_number);
  }
  return report;
}

DeletionFlags delete_report(const std::filesystem::path& data_directory, const CurrentReport& report) {
  std::array<MarkedRecords, DELETED_FILE_COUNT> marked;
  // The incident is not scanned for; its record is already in hand, so the mark it carried when it
  // was looked up decides.
  marked[deleted_incidents].marked_before = report.incident.status_mark == STATUS_DELETED;
  if (!marked[deleted_incidents].marked_before) {
    IncidentMasterRecord incident = report.incident;
    incident.status_mark = STATUS_DELETED;
    marked[deleted_incidents].records.emplace_back(report.record_number, encode_incident_record(incident));
  }
  for (DeletedFile file : {deleted_civilian_casualties, deleted_comment_pages, deleted_fire_service_casualties}) {
    marked[file] = mark_dependents(data_directory, file, report.incident.report_number);
  }

  // A report found marked already (by a run broken off before it left, say)
  // still has its files compacted when this run leaves.
  DeletionFlags flags;
  bool marks_anything = false;
  for (std::size_t file = 0; file < DELETED_FILE_COUNT; ++file) {
    // The two results differ on purpose. For a marked incident with one unmarked casualty, both
    // files are flagged, but only the casualty file is rewritten and has its count lowered.
    flags.marked[file] = !marked[file].records.empty() || marked[file].marked_before;
    marks_anything = marks_anything || !marked[file].records.empty();
  }
  if (!marks_anything) return flags;

  ReplacementFile counts =
      updated_entry_counts(data_file_path(data_directory, EOD04_FILE), [&](EntryCountsRecord& record) {
        for (std::size_t file = 0; file < DELETED_FILE_COUNT; ++file) {
          // A file with nothing to mark subtracts 0; two casualties marked turn a count of 4 into
          // 2.
          record.values[WORKING_FILES[file].count_value] -= static_cast<double>(marked[file].records.size());
        }
      });
  std::vector<ReplacementFile> files;
  files.reserve(DELETED_FILE_COUNT);
  for (std::size_t file = 0; file < DELETED_FILE_COUNT; ++file) {
    if (marked[file].records.empty()) continue;
    const WorkingFile& working = WORKING_FILES[file];
    // Starting from the current contents matters because only the marked records are written over
    // it.
    files.emplace_back(data_file_path(data_directory, working.data_file), working.record_length,
                       ReplacementFile::Start::from_current_contents);
    for (const auto& [number, bytes] : marked[file].records) files.back().file().write(number, bytes);
  }
  FileCommit commit(data_directory, "DELREPRT: report " + report.incident.report_number + " marked deleted");
  // The vector no longer grows here, so the references given to the commit stay valid until it is
  // done.
  for (ReplacementFile& file : files) commit.replace(file);
  commit.replace(counts);
  commit.commit();
  return flags;
}

}  // namespace firedesk
