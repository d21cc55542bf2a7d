#pragma once

#include <filesystem>

#include "records/entry_counts_record.h"

namespace firedesk {

// The month that HISTLOAD restored (HST04001 to HST04004 with their
// indexes) checked against `counts`, record 1 of EODH04.DAT, before
// HISTPRNT prints any of it. Each count is the number of records of its
// data file and of entries of its index, and the searches by key take it
// while the runs over all reports take the index's length, so a count that
// disagrees would have a search miss reports that a run prints. In turn:
//
// - values 1 to 4 and value 6 (the code index count) are whole numbers of
//   entries, none negative;
// - each of the eight files is there, and is a regular file;
// - each file holds whole records only, and each index lists every record
//   of its data file once, under the record's own key
//   (records/indexed_file_check.h);
// - each index holds exactly as many entries as its value;
// - and the files pass the working-file check (records/working_file_check.h):
//   keys in ascending order, the texts of the records printable.
//
// The first fault is a PlatformError that names the file, the entry or the
// EODH04.DAT value and what disagrees, e.g. "HST04002.IDX: holds 3 entries,
// but EODH04.DAT counts 4". Nothing is opened for writing or created.
void check_restored_history(const std::filesystem::path& data_directory, const EntryCountsRecord& counts);

}  // namespace firedesk
