#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/index_file.h"
#include "records/summary_records.h"

namespace firedesk {

// The report-order indexes, entries of index files (foundation/index_file.h)
// built for one report run and sorted into ascending order of their bytes.

// ZKR04001.RDX, the incidents of the incident list in the order of their
// date and alarm time. An entry:
//
//   offset  width  content
//        0      6  incident year, month and day, two characters each as stored
//        6      4  alarm time, four digits with leading zeros
//       10      6  record number of the incident in ZKR04001.DAT
//       16      2  (not used)
//
// Since the record number is sorted with the key, incidents of the same date
// and alarm time stay in the order of their records.
inline constexpr std::string_view INCIDENT_LIST_INDEX_FILE = "ZKR04001.RDX";
inline constexpr std::size_t INCIDENT_LIST_KEY_LENGTH = 10;
inline constexpr std::size_t INCIDENT_LIST_INDEX_RECORD_LENGTH = index_record_length(INCIDENT_LIST_KEY_LENGTH);

// The key of an incident: each date part blank-padded or cut to two
// characters, then the alarm time as stored digits are written (its
// magnitude in four digits with leading zeros, only the last four of a
// larger number).
std::string incident_list_key(std::string_view year, std::string_view month, std::string_view day, int alarm_time);

// ZKR04007.RDX, the summary work records in summary_key order: the key is
// the record's summary_key, followed by its record number in ZKR04007.DAT,
// so that work records of one key stay in the order they were written.
inline constexpr std::size_t SUMMARY_WORK_INDEX_KEY_LENGTH = SUMMARY_KEY_LENGTH;
inline constexpr std::size_t SUMMARY_WORK_INDEX_RECORD_LENGTH = index_record_length(SUMMARY_WORK_INDEX_KEY_LENGTH);

}  // namespace firedesk
