#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace firedesk {

// What the month-end copies need of EOD04.DAT: record 2 counts the month's
// edited files (it goes to the history diskettes as EODH04.DAT) and record 3
// the files carried to the next month (the reset makes them record 1's
// counts). Returns record 2 as stored. A missing EOD04.DAT, or one without
// records 2 and 3 (the month-end edit list has not kept a month), is a
// PlatformError naming it; one without even record 1 throws
// missing_working_counts(). Nothing is created.
std::string read_month_end_counts(const std::filesystem::path& data_directory);

// The carried files ZKR06501 to ZKR06504 (.DAT and .IDX) that are not in the
// data directory, in that order. The reset renames them all over the
// working files, so it cannot start while one is missing: once a reset is
// done none of them is left until the month-end edit list runs again.
std::vector<std::string> missing_carried_files(const std::filesystem::path& data_directory);

// Checks that the reset can put every file in place: each name that it
// renames a carried file onto (ZKR04001.DAT ... ZKR04004.IDX) and the
// transfer file it removes (ZKR04901.DAT) is a regular file or nothing. A
// directory, a named pipe or another special file there is a PlatformError
// naming it, raised before anything changes rather than half-way through
// the commit.
void check_reset_targets(const std::filesystem::path& data_directory);

enum class YearToDate { untouched, month_appended };

// Starts the next month, as one commit: EOD04.DAT record 1 takes its counts
// from record 3, the carried files take the working files' names
// (ZKR06501.DAT over ZKR04001.DAT, ... ZKR06504.IDX over ZKR04004.IDX), the
// NFIRS transfer file ZKR04901.DAT goes, and with `month_appended` the
// month's incidents and casualties are added to the year-to-date history
// in the same commit. A kill at any moment therefore leaves either the
// month as it was (the carried files still there, the history without the
// month: the reset can be run again) or the month reset and appended
// exactly once; the next start of the suite finishes a commit under way.
//
// Requires every carried file (missing_carried_files empty), targets that
// check_reset_targets accepts and EOD04.DAT records 1 and 3; anything
// missing or in the way, or any failure while the new
// files are written (a full disk), is a PlatformError with no file changed.
void reset_working_files(const std::filesystem::path& data_directory, YearToDate year_to_date);

}  // namespace firedesk
