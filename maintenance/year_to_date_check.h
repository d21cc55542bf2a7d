#pragma once

#include <filesystem>

namespace firedesk {

// The year-to-date history (HSTY4001, HSTY4002, HSTY4004 with their
// indexes) checked before YTDPURGE builds the purged history from it: the
// purge walks each data file record by record and numbers a new index from
// it, so each index must list every record of its file once, under its key,
// and no file may hold a partial record (check_index_lists_every_record,
// records/indexed_file_check.h). A missing pair of files is an empty
// history. The first fault is a PlatformError naming the file and the
// entry, and nothing has been changed.
void check_year_to_date_history(const std::filesystem::path& data_directory);

}  // namespace firedesk
