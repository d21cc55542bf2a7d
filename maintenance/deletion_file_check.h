#pragma once

#include <filesystem>

#include "records/entry_counts_record.h"

namespace firedesk {

// The four working files checked at DELREPRT's start, before it shows or
// changes anything, against each other and against the counts of EOD04.DAT
// record 1 (`counts`). It is the working-file check that the other programs
// run (records/working_file_check.h), with two differences that DELREPRT's
// own state and its compactions ask for:
//
// - A run stopped between its deletions and their compactions leaves marked
//   records, still listed in their indexes, with their files' counts already
//   lowered. So each count must be a whole number of entries from the
//   number of entries whose records are not marked deleted up to the number
//   of entries; a clean month, whose counts equal its entries, is held to
//   exactly that.
// - A compaction walks the data file record by record, so each index must
//   list every record of its file once and no file may hold a partial
//   record (records/indexed_file_check.h): a stray record would be indexed,
//   a partial one dropped.
//
// The first fault is a PlatformError naming the file, the entry or the
// EOD04.DAT value and what disagrees, e.g. "EOD04.DAT record 1 value 1 (the
// entry count of ZKR04001.IDX): -1 is not a number of entries".
void check_files_for_deletion(const std::filesystem::path& data_directory, const EntryCountsRecord& counts);

}  // namespace firedesk
