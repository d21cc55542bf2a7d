#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/commit_journal.h"
#include "foundation/record_appender.h"
#include "foundation/replacement_file.h"
#include "records/entry_counts_record.h"
#include "records/working_files.h"
#include "reports/transfer_lines.h"

namespace firedesk {

// Makes the seventeen month-end files (ZKR04901.DAT and ZKR06401 to
// ZKR06504, .DAT and .IDX) empty, creating those that are missing: what an
// operator who leaves the run at its date screen finds. All change in one
// commit. A directory, a FIFO or a device under one of the names is a
// PlatformError naming it, before any file changes; so for the deletion.
void empty_month_end_files(const std::filesystem::path& data_directory);

// Deletes those of the seventeen month-end files that are there, in one
// commit (none when none is there), so that the month cannot be closed: at
// the start of a run, whose files take their places only when it ends
// without a problem, and after a run that found problems. Removing costs no
// flush of each file, as emptying would, and leaves the state of a run that
// found problems, which every reader already takes as a month not closable.
void delete_month_end_files(const std::filesystem::path& data_directory);

// One month-end data file and its index. A record and its index entry (the
// record's key and its record number) are written at the same number.
class MonthEndTable {
 public:
  MonthEndTable(const std::filesystem::path& data_directory, const WorkingFile& layout);
  MonthEndTable(const MonthEndTable&) = delete;
  MonthEndTable& operator=(const MonthEndTable&) = delete;

  void append(std::string_view record, std::string_view key);
  std::uint32_t record_count() const { return records_.records_written(); }

  // Writes what is gathered and adds the data file and the index to the
  // commit.
  void flush_into(FileCommit& commit);

 private:
  const WorkingFile& layout_;
  ReplacementFile data_;
  ReplacementFile index_;
  RecordAppender records_;
  RecordAppender entries_;
  std::string entry_;  // reused for each index entry
};

// The month-end files of one run as they are built. They are written beside
// the files of their names and take their places only by keep(), so that a
// run that fails half-way (a full disk, say) leaves the month-end files
// empty rather than half made; what is not kept is removed when the object
// goes.
class MonthEndOutput {
 public:
  explicit MonthEndOutput(const std::filesystem::path& data_directory);

  // ZKR06401 to ZKR06404 in the order of the working files (incidents,
  // civilian casualties, comment pages, fire service casualties).
  MonthEndTable& month(std::size_t file) { return *month_[file]; }
  // ZKR06501 to ZKR06504, the same way.
  MonthEndTable& carried(std::size_t file) { return *carried_[file]; }

  void write_transfer_line(const TransferLine& line);
  std::uint32_t transfer_line_count() const { return transfer_lines_.records_written(); }

  // Puts every file in its place and records the counts in EOD04.DAT
  // records 2 (the month's files) and 3 (the carried files), with values 5
  // to 10 and the unused bytes as in `record1`, the bytes of record 1 read at
  // the start: the sixteen copies, EOD04.DAT and the transfer lines in one
  // commit, so that a kill leaves all of them or none.
  void keep(std::string_view record1);

 private:
  std::filesystem::path data_directory_;
  std::array<std::unique_ptr<MonthEndTable>, 4> month_;
  std::array<std::unique_ptr<MonthEndTable>, 4> carried_;
  ReplacementFile transfer_file_;
  RecordAppender transfer_lines_;
  std::string transfer_record_;  // reused for each transfer line
};

}  // namespace firedesk
