#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "records/casualty_records.h"
#include "records/comment_page_record.h"
#include "records/entry_counts_record.h"
#include "records/incident_master_record.h"

namespace firedesk {

// The four working files of the month, each with its index keyed by report
// number (incidents) or by report number and sequence (casualties,
// comments), and the value of EOD04.DAT record 1 that counts them.
struct WorkingFile {
  std::string_view data_file;
  std::string_view index_file;
  std::size_t record_length;
  std::size_t key_length;
  EntryCountValue count_value;
};

inline constexpr WorkingFile INCIDENT_FILE{"ZKR04001.DAT", "ZKR04001.IDX", INCIDENT_RECORD_LENGTH,
                                           INCIDENT_INDEX_KEY_LENGTH, EntryCountValue::incident_count};
inline constexpr WorkingFile CIVILIAN_CASUALTY_FILE{"ZKR04002.DAT", "ZKR04002.IDX", CIVILIAN_CASUALTY_RECORD_LENGTH,
                                                    CASUALTY_INDEX_KEY_LENGTH,
                                                    EntryCountValue::civilian_casualty_count};
inline constexpr WorkingFile COMMENT_FILE{"ZKR04003.DAT", "ZKR04003.IDX", COMMENT_PAGE_RECORD_LENGTH,
                                          COMMENT_INDEX_KEY_LENGTH, EntryCountValue::comment_count};
inline constexpr WorkingFile FIRE_SERVICE_CASUALTY_FILE{"ZKR04004.DAT", "ZKR04004.IDX",
                                                        FIRE_SERVICE_CASUALTY_RECORD_LENGTH, CASUALTY_INDEX_KEY_LENGTH,
                                                        EntryCountValue::fire_service_casualty_count};

// In the order of their names, ZKR04001 to ZKR04004.
inline constexpr std::array<WorkingFile, 4> WORKING_FILES = {INCIDENT_FILE, CIVILIAN_CASUALTY_FILE, COMMENT_FILE,
                                                             FIRE_SERVICE_CASUALTY_FILE};

// The name a working file's copy has in a month's history set (HISTLOAD
// restores it, HISTPRNT prints from it): HST04001.DAT for ZKR04001.DAT,
// HST04002.IDX for ZKR04002.IDX.
inline std::string history_file_name(std::string_view working_name) {
  return "HST" + std::string(working_name.substr(3));
}

}  // namespace firedesk
