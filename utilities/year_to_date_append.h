#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "foundation/replacement_file.h"
#include "records/month_end_files.h"

namespace firedesk {

// The year-to-date history that the query system reads: the incidents and
// the two kinds of casualty of every month closed so far this year, each
// with its index. Comments are never kept in it.
struct YearToDateFile {
  WorkingFile month;  // the month's edited copy the month-end edit list left
  std::string_view data_file;
  std::string_view index_file;
};

inline constexpr std::array<YearToDateFile, 3> YEAR_TO_DATE_FILES = {
    YearToDateFile{MONTH_FILES[0], "HSTY4001.DAT", "HSTY4001.IDX"},
    YearToDateFile{MONTH_FILES[1], "HSTY4002.DAT", "HSTY4002.IDX"},
    YearToDateFile{MONTH_FILES[3], "HSTY4004.DAT", "HSTY4004.IDX"},
};

// The year-to-date files with the month's records and index entries added
// after their own, as six replacements in the data directory (HSTY4001.DAT,
// HSTY4001.IDX, HSTY4002.DAT, ...), each written in full and flushed but
// not yet in place: the caller commits them together with the month-end
// reset, so that the month is appended exactly once or not at all.
//
// Each appended index entry keeps its key and gets its record number in
// the year-to-date file: the month's number plus the number of records the
// year-to-date data file held before the append. Without that, the month's
// entries would point at the first records of the year. A month file or a
// year-to-date file that is not there counts as empty and is not created.
// A record number that would not fit an entry's six digits is a
// PlatformError naming the entry, and no replacement is left behind.
std::vector<ReplacementFile> year_to_date_with_month_appended(const std::filesystem::path& data_directory);

// Checks, before the month is written anywhere, the year-to-date files that
// the append would build on: each holds whole records (whole entries for an
// index), since the append starts after the last whole one; each index has
// one entry per record of its data file, and every entry names one of them.
// A file that is not there counts as empty (the year has no month yet). The
// first fault is a PlatformError naming the file (and the entry); so is a
// file that cannot be read (a directory in its place). Nothing is created.
void check_year_to_date_files(const std::filesystem::path& data_directory);

}  // namespace firedesk
