/*
 * Removes the records marked deleted from the working files and finds out which files still need
 * it. Each file corresponds to a restart point, which travels in the sort request so that DELREPRT
 * knows where to resume once the new index is sorted. Of the two searches, one reads the records
 * for marks and the other only compares stored counts with index sizes.
 */
#include "maintenance/deletion_compaction.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/rebuild.h"
#include "foundation/record_file.h"
#include "maintenance/deletion_marks.h"
#include "records/entry_counts_record.h"

namespace firedesk {

// Files count from 0 and restart points from "1", so file 2 gives "3". compaction_before reverses
// this, and the two must change together.
char restart_point_after_compaction(DeletedFile file) { return static_cast<char>('1' + file); }

std::optional<DeletedFile> compaction_before(char restart_point) {
  if (restart_point < '1' || restart_point > '4') return std::nullopt;
  return static_cast<DeletedFile>(restart_point - '1');
}

SortHandoffRecord compaction_sort_request(DeletedFile file) {
  const WorkingFile& working = deleted_file_of(file);
  return SortHandoffRecord{"DELREPRT", restart_point_after_compaction(file), std::string(working.index_file),
                           static_cast<double>(index_record_length(working.key_length))};
}

void compact_deleted_file(const std::filesystem::path& data_directory, DeletedFile file, ReplacementFile* flags) {
  const WorkingFile& working = deleted_file_of(file);
  ReplacementFile sort_request = prepare_sort_handoff(data_directory, compaction_sort_request(file));
  // The companions hold the address of `sort_request`, so it has to stay alive until the rebuild
  // returns.
  RebuildCompanions companions{[file](std::string_view record) { return normalised(file, record); }, {&sort_request}};
  if (flags) companions.committed_with.push_back(flags);
  rebuild_without_deleted(
      data_file_path(data_directory, working.data_file), working.record_length,
      data_file_path(data_directory, working.index_file), working.key_length,
      [file](std::string_view record) { return is_marked_deleted(file, record); },
      [file](std::string_view record) { return index_key_of(file, record); }, companions);
}

DeletionFlags find_marked_files(const std::filesystem::path& data_directory) {
  DeletionFlags flags;
  for (std::size_t n = 0; n < DELETED_FILE_COUNT; ++n) {
    const DeletedFile file = static_cast<DeletedFile>(n);
    const WorkingFile& working = deleted_file_of(file);
    const std::filesystem::path path = data_file_path(data_directory, working.data_file);
    if (!std::filesystem::exists(path)) continue;
    RecordFile data(path, working.record_length);
    std::string record;
    // Records are numbered from 1. The scan stops at the first marked record, since one is enough,
    // or at the first read that is not ok.
    for (std::uint32_t r = 1; !flags.marked[n] && data.read(r, record) == RecordStatus::ok; ++r) {
      flags.marked[n] = is_marked_deleted(file, record);
    }
  }
  return flags;
}

DeletionFlags find_unfinished_deletions(const std::filesystem::path& data_directory) {
  DeletionFlags flags;
  const std::filesystem::path eod04_path = data_file_path(data_directory, EOD04_FILE);
  if (!std::filesystem::exists(eod04_path)) return flags;
  RecordFile eod04 = RecordFile::open_existing(eod04_path, ENTRY_COUNTS_RECORD_LENGTH);
  EntryCountsRecord counts;
  if (read_entry_counts(eod04, 1, counts) != RecordStatus::ok) return flags;
  for (std::size_t n = 0; n < DELETED_FILE_COUNT; ++n) {
    const WorkingFile& working = deleted_file_of(static_cast<DeletedFile>(n));
    std::error_code error;
    // The error_code form reports a missing index as an error instead of throwing, and that file
    // is skipped.
    const std::uintmax_t index_bytes =
        std::filesystem::file_size(data_file_path(data_directory, working.index_file), error);
    if (error) continue;
    const std::uintmax_t entries = index_bytes / index_record_length(working.key_length);
    // With 100 index entries and a count of 95 the file is flagged; an equal or higher count
    // leaves it alone.
    flags.marked[n] = whole_count(counts.values[working.count_value]) < entries;
  }
  return flags;
}

}  // namespace firedesk
