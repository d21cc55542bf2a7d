#pragma once

#include <filesystem>

namespace firedesk {

// The eight files a back-up copies (utilities/backrest_files.h), checked
// before any diskette is asked for, so that a set is never made of damaged
// files that a restore would then put in place as sound:
//
// - each is a regular file of whole records (or not there: an empty file);
// - the four working files and their indexes pass the working-file check
//   (records/working_file_check.h) with the counts of EOD04.DAT record 1;
// - each working file holds exactly as many records as its count, since a
//   restore indexes every record it brings back and counts them;
// - each year-to-date file's index lists every record of the file once,
//   under its key (records/indexed_file_check.h).
//
// The first fault is a PlatformError that names the file and what
// disagrees, e.g. "ZKR04001.DAT: holds 13 records, but EOD04.DAT counts
// 12". Nothing is created or changed.
void check_backup_sources(const std::filesystem::path& data_directory);

}  // namespace firedesk
