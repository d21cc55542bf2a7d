#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "foundation/replacement_file.h"
#include "records/casualty_records.h"
#include "records/incident_master_record.h"

namespace firedesk {

// The year-to-date history: the incident reports of every month closed so
// far (HSTY4001) and their civilian (HSTY4002) and fire service (HSTY4004)
// casualty reports, each with its index. Comments are never kept in it.
struct YearToDateHistoryFile {
  std::string_view data_file;
  std::string_view work_file;  // the compaction's work file beside it
  std::string_view index_file;
  std::size_t record_length;
  std::size_t key_length;
};

inline constexpr std::array<YearToDateHistoryFile, 3> YEAR_TO_DATE_HISTORY = {
    YearToDateHistoryFile{"HSTY4001.DAT", "HSTY4001.TMP", "HSTY4001.IDX", INCIDENT_RECORD_LENGTH,
                          INCIDENT_INDEX_KEY_LENGTH},
    YearToDateHistoryFile{"HSTY4002.DAT", "HSTY4002.TMP", "HSTY4002.IDX", CIVILIAN_CASUALTY_RECORD_LENGTH,
                          CASUALTY_INDEX_KEY_LENGTH},
    YearToDateHistoryFile{"HSTY4004.DAT", "HSTY4004.TMP", "HSTY4004.IDX", FIRE_SERVICE_CASUALTY_RECORD_LENGTH,
                          CASUALTY_INDEX_KEY_LENGTH},
};

// The year-to-date history without the incident reports dated on or before
// `purge_date` (yymmdd, as dates compare: the year, month and day texts of
// the record read as one number) and without the casualty reports that no
// kept incident report claims by its report number. A report's status mark
// plays no part.
//
// Returns six replacements, in the order HSTY4001.DAT, HSTY4001.IDX,
// HSTY4002.DAT, HSTY4002.IDX, HSTY4004.DAT, HSTY4004.IDX, each written in
// full and flushed but not in place: the data files under their compaction
// work files (HSTY4001.TMP ...), the indexes beside theirs. The caller
// commits all six together (with the sort request of the first index), so
// that the old history or the new one stands whole at any moment. Every kept
// record is written as decoding and encoding it gives (its digits fields
// normalised; bytes already in that form are copied as they are) and
// numbered from 1 in the order of the old file; entry w of a new index is
// the key of record w and w, in record order, for the sort run.
//
// Each casualty record is looked at once against the set of kept report
// numbers: it is kept once however many kept reports share its number (an
// incident and its change report). A missing data file counts as empty; a
// partial record at the end of a file is no record and is dropped. A file
// that cannot be read or written is a PlatformError, and so is a file with
// more records to keep than an index entry can number; nothing is left
// behind then.
std::vector<ReplacementFile> purged_year_to_date(const std::filesystem::path& data_directory, int purge_date);

}  // namespace firedesk
