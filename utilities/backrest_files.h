#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "records/entry_counts_record.h"
#include "records/summary_records.h"
#include "records/working_files.h"

namespace firedesk {

// The eight permanent data files that BACKREST backs up and restores, in the
// order of a run. A file's place in the table (1 to 8) is also the restart
// point of the run that follows its index's sort during a restore.
struct BackedUpFile {
  int number;  // 1 to 8
  std::string_view data_file;
  std::size_t record_length;
  std::string_view title;  // shown while the file is copied
  // The index rebuilt after a restore (its key is the first key_length
  // characters of each record); empty for the prior summaries, which have
  // none.
  std::string_view index_file;
  std::size_t key_length;
  // The value of EOD04.DAT record 1 that counts the file's records; only the
  // four working files have one.
  std::optional<EntryCountValue> count_value;

  bool has_index() const { return !index_file.empty(); }
};

inline constexpr int BACKED_UP_FILE_COUNT = 8;

inline constexpr std::array<BackedUpFile, BACKED_UP_FILE_COUNT> BACKED_UP_FILES = {
    BackedUpFile{1, INCIDENT_FILE.data_file, INCIDENT_FILE.record_length, "INCIDENT MASTER", INCIDENT_FILE.index_file,
                 INCIDENT_FILE.key_length, INCIDENT_FILE.count_value},
    BackedUpFile{2, CIVILIAN_CASUALTY_FILE.data_file, CIVILIAN_CASUALTY_FILE.record_length, "CIVILIAN CASUALTY",
                 CIVILIAN_CASUALTY_FILE.index_file, CIVILIAN_CASUALTY_FILE.key_length,
                 CIVILIAN_CASUALTY_FILE.count_value},
    BackedUpFile{3, COMMENT_FILE.data_file, COMMENT_FILE.record_length, "COMMENTS", COMMENT_FILE.index_file,
                 COMMENT_FILE.key_length, COMMENT_FILE.count_value},
    BackedUpFile{4, FIRE_SERVICE_CASUALTY_FILE.data_file, FIRE_SERVICE_CASUALTY_FILE.record_length,
                 "FIRE FIGHTER CASUALTY", FIRE_SERVICE_CASUALTY_FILE.index_file, FIRE_SERVICE_CASUALTY_FILE.key_length,
                 FIRE_SERVICE_CASUALTY_FILE.count_value},
    BackedUpFile{5, PRIOR_SUMMARY_FILE, REPORT_SUMMARY_RECORD_LENGTH, "REPORT SUMMARY", "", 0, std::nullopt},
    BackedUpFile{6, "HSTY4001.DAT", INCIDENT_RECORD_LENGTH, "Y-T-D INCIDENT MASTER", "HSTY4001.IDX",
                 INCIDENT_INDEX_KEY_LENGTH, std::nullopt},
    BackedUpFile{7, "HSTY4002.DAT", CIVILIAN_CASUALTY_RECORD_LENGTH, "Y-T-D CIVILIAN CASUALTY", "HSTY4002.IDX",
                 CASUALTY_INDEX_KEY_LENGTH, std::nullopt},
    BackedUpFile{8, "HSTY4004.DAT", FIRE_SERVICE_CASUALTY_RECORD_LENGTH, "Y-T-D F/S CASUALTY", "HSTY4004.IDX",
                 CASUALTY_INDEX_KEY_LENGTH, std::nullopt},
};

// File `number` (1 to 8) of the table; anything else is a programming error
// (std::out_of_range).
const BackedUpFile& backed_up_file(int number);

// The file's name on the diskettes: its own with the extension BUP
// (ZKR04001.DAT is ZKR04001.BUP).
std::string backup_file_name(const BackedUpFile& file);

// The column of a title centred in columns 21 to 60:
// 21 + the integer part of (40 - its length) / 2.
int title_column(std::string_view title);

}  // namespace firedesk
