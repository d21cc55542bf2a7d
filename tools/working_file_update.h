#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/commit_journal.h"
#include "foundation/replacement_file.h"
#include "records/working_files.h"

namespace firedesk {

// One working file on its way to new contents, as the data-entry programs
// would leave it: the new records appended to the data file, and one entry
// per record merged into its index, kept in ascending key order. Nothing is
// changed on disk until commit_working_file_updates; a failure before then
// leaves both files as they were.
class WorkingFileUpdate {
 public:
  // Starts from the files as they stand (a missing file is empty).
  WorkingFileUpdate(const std::filesystem::path& directory, const WorkingFile& working);

  // Appends `record` as the next record, with an index entry for `key`;
  // ToolRefused when its record number would be beyond what an index entry
  // can hold, std::invalid_argument when it is not exactly the file's
  // record length. The records are gathered in memory and written in large
  // pieces; every one of them is in the data file once prepare() returns.
  void append(const std::string& key, const std::string& record);

  // Writes the index in ascending order of its entries, and flushes both.
  void prepare();
  void commit_into(FileCommit& commit);

  std::uint32_t entry_count() const { return static_cast<std::uint32_t>(entries_.size()); }
  const WorkingFile& working_file() const { return working_; }

 private:
  void write_pending_records();

  WorkingFile working_;
  ReplacementFile data_;
  std::filesystem::path index_path_;
  std::optional<ReplacementFile> index_;
  // Records appended but not yet handed to the data file. A buffer of our
  // own rather than a RecordAppender: this object moves (into a vector),
  // and a RecordAppender would keep pointing at the file where it was.
  std::string pending_records_;
  std::vector<std::string> entries_;
  std::uint32_t next_record_ = 1;
};

// The entries of an index file, each as its bytes; none when there is no
// such file (and none is made).
std::vector<std::string> read_index_entries(const std::filesystem::path& path, std::size_t key_length);

// Prepares every update, sets the entry counts of EOD04.DAT record 1 to the
// indexes' new lengths, and puts the files and their counts in place
// together through one commit journal named `step`: a kill at any instant
// leaves the files before or after. Throws (and changes nothing) when a
// file cannot be written.
void commit_working_file_updates(const std::filesystem::path& data_directory, std::vector<WorkingFileUpdate>& files,
                                 std::string_view step);

}  // namespace firedesk
