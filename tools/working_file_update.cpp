/*
 * Appends records to a data file, rebuilds its index and puts both in place with the entry counts
 * in one commit. The constructor loads the old index entries, append() gathers records and entries
 * in memory, and prepare() writes out what is left. prepare() must run before commit_into(), since
 * it creates the index replacement that commit_into() dereferences. commit_working_file_updates()
 * keeps that order for every update it is given.
 */
#include "tools/working_file_update.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "foundation/commit_journal.h"
#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/record_appender.h"
#include "records/entry_counts_record.h"
#include "tools/tool_errors.h"

namespace firedesk {

namespace {

// New records are handed to the data file in pieces of about this size:
// large enough that a month of incidents takes few writes, small enough to
// stay in the cache while the disk starts on the piece before.
constexpr std::size_t PENDING_RECORDS_LIMIT = 1 << 20;

// A missing file and an empty one both give 0; any other failure becomes a ToolRefused.
std::uint64_t file_length(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (error == std::errc::no_such_file_or_directory) return 0;
  if (error) throw ToolRefused("cannot look at " + path.filename().string() + ": " + error.message());
  return length;
}

}  // namespace

std::vector<std::string> read_index_entries(const std::filesystem::path& path, std::size_t key_length) {
  // Returning before the RecordFile is constructed keeps a missing index missing.
  if (file_length(path) == 0) return {};
  const std::size_t entry_length = index_record_length(key_length);
  RecordFile index(path, entry_length);
  const std::string bytes = index.read_all_records();
  std::vector<std::string> entries;
  entries.reserve(bytes.size() / entry_length);
  for (std::size_t start = 0; start < bytes.size(); start += entry_length) {
    entries.emplace_back(bytes, start, entry_length);
  }
  return entries;
}

// Members are initialised in the order the class declares them, so index_path_ must stay declared
// before entries_, which is read from it.
WorkingFileUpdate::WorkingFileUpdate(const std::filesystem::path& directory, const WorkingFile& working)
    : working_(working),
      data_(data_file_path(directory, working.data_file), working.record_length,
            ReplacementFile::Start::from_current_contents),
      index_path_(data_file_path(directory, working.index_file)),
      entries_(read_index_entries(index_path_, working.key_length)) {
  // Record numbers start at 1: with three records in the file, the next is 4.
  next_record_ = data_.file().record_count() + 1;
}

// Both checks come before any member changes, so a refused record leaves the update as it was.
void WorkingFileUpdate::append(const std::string& key, const std::string& record) {
  if (next_record_ > INDEX_MAX_RECORD_NUMBER) {
    throw ToolRefused(std::string(working_.data_file) + " would hold more records than its index can number");
  }
  if (record.size() != working_.record_length) {
    throw std::invalid_argument("a record of " + std::to_string(record.size()) + " bytes for " +
                                data_.file().path().string() + ", whose records are " +
                                std::to_string(working_.record_length) + " bytes");
  }
  pending_records_ += record;
  entries_.push_back(encode_index_entry({key, next_record_}, working_.key_length));
  ++next_record_;
  // Tested after a whole record is added, so a piece never splits one. With 450-byte records it
  // goes out at the 2,331st, at 1,048,950 bytes.
  if (pending_records_.size() >= PENDING_RECORDS_LIMIT) {
    write_pending_records();
    // The disk can write this piece while the next one is gathered.
    data_.file().start_writeback();
  }
}

void WorkingFileUpdate::write_pending_records() {
  data_.file().append_records(pending_records_);
  pending_records_.clear();
}

void WorkingFileUpdate::prepare() {
  write_pending_records();
  // Compares whole encoded entries, so key order depends on the encoding putting the key first.
  // New keys may fall anywhere among the old ones, hence a full sort.
  std::sort(entries_.begin(), entries_.end());
  // Unlike the data file, the index is written anew in full, because entries_ already holds the
  // old entries too.
  index_.emplace(index_path_, index_record_length(working_.key_length));
  RecordAppender index_entries(index_->file());
  for (const std::string& entry : entries_) index_entries.append(entry);
  // The appender must hand over its last entries before the index file is flushed below.
  index_entries.flush();
  data_.flush();
  index_->flush();
}

void WorkingFileUpdate::commit_into(FileCommit& commit) {
  commit.replace(data_);
  commit.replace(*index_);
}

void commit_working_file_updates(const std::filesystem::path& data_directory, std::vector<WorkingFileUpdate>& files,
                                 std::string_view step) {
  ReplacementFile counts(data_file_path(data_directory, EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH,
                         ReplacementFile::Start::from_current_contents);
  const std::string old_counts = counts.file().read_required(1);
  EntryCountsRecord working_counts = decode_entry_counts(old_counts);
  for (WorkingFileUpdate& file : files) {
    file.prepare();
    // Counts index entries, not data records: three old entries and one append give 4.
    working_counts.values[file.working_file().count_value] = file.entry_count();
  }
  counts.file().write(1, encode_entry_counts_over(old_counts, working_counts));
  // The records, their indexes and their counts take their places together.
  FileCommit commit(data_directory, std::string(step));
  // Begins only after every file is prepared, so a failure while preparing one replaces none of
  // them.
  for (WorkingFileUpdate& file : files) file.commit_into(commit);
  commit.replace(counts);
  commit.commit();
}

}  // namespace firedesk
