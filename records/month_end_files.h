#pragma once

#include <array>

#include "records/working_files.h"

namespace firedesk {

// The month-end copies that the month-end edit list builds from the working
// files when it finds no problem: the month's edited reports, and the
// records dated after the month end, which become the next month's working
// files. Each has the layout, index and EOD04.DAT value of the working file
// it is made from; EOD04.DAT record 2 counts the month's files and record 3
// the carried ones.
inline constexpr std::array<WorkingFile, 4> MONTH_FILES = {
    WorkingFile{"ZKR06401.DAT", "ZKR06401.IDX", INCIDENT_RECORD_LENGTH, INCIDENT_INDEX_KEY_LENGTH,
                EntryCountValue::incident_count},
    WorkingFile{"ZKR06402.DAT", "ZKR06402.IDX", CIVILIAN_CASUALTY_RECORD_LENGTH, CASUALTY_INDEX_KEY_LENGTH,
                EntryCountValue::civilian_casualty_count},
    WorkingFile{"ZKR06403.DAT", "ZKR06403.IDX", COMMENT_PAGE_RECORD_LENGTH, COMMENT_INDEX_KEY_LENGTH,
                EntryCountValue::comment_count},
    WorkingFile{"ZKR06404.DAT", "ZKR06404.IDX", FIRE_SERVICE_CASUALTY_RECORD_LENGTH, CASUALTY_INDEX_KEY_LENGTH,
                EntryCountValue::fire_service_casualty_count},
};

inline constexpr std::array<WorkingFile, 4> CARRIED_FILES = {
    WorkingFile{"ZKR06501.DAT", "ZKR06501.IDX", INCIDENT_RECORD_LENGTH, INCIDENT_INDEX_KEY_LENGTH,
                EntryCountValue::incident_count},
    WorkingFile{"ZKR06502.DAT", "ZKR06502.IDX", CIVILIAN_CASUALTY_RECORD_LENGTH, CASUALTY_INDEX_KEY_LENGTH,
                EntryCountValue::civilian_casualty_count},
    WorkingFile{"ZKR06503.DAT", "ZKR06503.IDX", COMMENT_PAGE_RECORD_LENGTH, COMMENT_INDEX_KEY_LENGTH,
                EntryCountValue::comment_count},
    WorkingFile{"ZKR06504.DAT", "ZKR06504.IDX", FIRE_SERVICE_CASUALTY_RECORD_LENGTH, CASUALTY_INDEX_KEY_LENGTH,
                EntryCountValue::fire_service_casualty_count},
};

// The records of EOD04.DAT that count them.
inline constexpr std::uint32_t MONTH_COUNTS_RECORD = 2;
inline constexpr std::uint32_t CARRIED_COUNTS_RECORD = 3;

}  // namespace firedesk
