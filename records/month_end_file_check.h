#pragma once

#include <filesystem>

namespace firedesk {

// Checks the month-end copies that the month-end edit list left, before the
// month is written to history or the next month is started from them:
//
// - EOD04.DAT records 2 and 3 hold, as values 1 to 4, whole numbers of
//   entries (not negative, not NaN, no fraction), and so does value 6 (the
//   entry count of the code descriptions) of records 1 to 3, which the
//   history and the next month carry on;
// - the month's files ZKR06401 to ZKR06404 pass the working-file check
//   (records/working_file_check.h) against record 2, the carried files
//   ZKR06501 to ZKR06504 against record 3, and each data file holds whole
//   records, exactly as many as its index has entries, since the history
//   diskettes and the year-to-date history take every record of it;
// - every casualty report and comment page of the month's files belongs to
//   an incident of ZKR06401, every one of the carried files to an incident
//   of ZKR06501, and no report is both among the month's incidents and
//   carried to the next month.
//
// Once the month has been reset the carried files are all gone (they became
// the working files); they are then not checked, and the reset says that
// nothing is left to reset. One that is missing while others are there is
// an error naming it.
//
// The first mismatch is a PlatformError naming the file, the entry and what
// disagrees, in the words of the working-file check. Nothing is created or
// changed. A missing EOD04.DAT or one without records 2 and 3 is a
// PlatformError too (utilities/month_end_reset.h tells these apart first).
void check_month_end_files(const std::filesystem::path& data_directory);

}  // namespace firedesk
