#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/record_file.h"
#include "records/entry_counts_record.h"

namespace firedesk {

// One of the four history files that HISTLOAD restores, with its index:
// HST04001 incident reports, HST04002 civilian casualties, HST04003 comment
// pages, HST04004 fire service casualties.
class HistoryFile {
 public:
  // Opens NAME.DAT and NAME.IDX in `data_directory`. Both must be there: a
  // missing one is a PlatformError naming it (a history diskette is
  // restored first), and nothing is created. `entry_count` is the count
  // EODH04.DAT keeps for the index, which searches by key take.
  HistoryFile(const std::filesystem::path& data_directory, std::string_view name, std::size_t record_length,
              std::size_t key_length, std::uint32_t entry_count);

  // The record filed under `key`, or nothing when the index has no such
  // key. An entry that names a record the data file does not hold, or a
  // record whose key is not the entry's, is a PlatformError naming both.
  std::optional<std::string> find(std::string_view key);

  // Runs over all reports of a kind take the index's whole length, not the
  // kept count.
  std::uint32_t entries() const { return index_.record_count(); }
  // The record named by entry `entry_number` (from 1), checked as find does.
  std::string record_of_entry(std::uint32_t entry_number);

 private:
  std::string checked_record(std::uint32_t record_number, std::string_view key, std::uint32_t entry_number);

  RecordFile data_;
  RecordFile index_;
  std::size_t key_length_;
  std::uint32_t entry_count_;
  std::string entry_;
};

// The four history files with the counts of EODH04.DAT record 1.
struct HistoryFiles {
  HistoryFiles(const std::filesystem::path& data_directory, const EntryCountsRecord& counts);

  HistoryFile incidents;
  HistoryFile civilian_casualties;
  HistoryFile comments;
  HistoryFile fire_service_casualties;
};

// A history file that HISTLOAD restores must be there before it is read: a
// missing one is a PlatformError naming it, and nothing is created.
void require_history_file(const std::filesystem::path& path);

// EODH04.DAT record 1, the counts of the history files that HISTLOAD
// restored. A missing file or record is a PlatformError naming it, and
// nothing is created.
EntryCountsRecord read_history_entry_counts(const std::filesystem::path& data_directory);

}  // namespace firedesk
