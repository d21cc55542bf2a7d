#pragma once

// The files the incident list is printed from, built for its tests: a small
// code description table with EOD04.DAT counting its index, incidents, and
// ZKR04001.RDX as REPORTER leaves it after the sort.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/index_file.h"
#include "foundation/record_file.h"
#include "records/code_description_files.h"
#include "records/code_list.h"
#include "records/entry_counts_record.h"
#include "records/incident_master_record.h"
#include "records/report_indexes.h"

namespace firedesk::testing {

inline constexpr std::string_view INCIDENT_LIST_CODES =
    "TABLE 1052100 TYPE OF SITUATION FOUND\n"
    "1052100 05 FIVE\n"
    "1052100 11 STRUCTURE FIRE\n"
    "1052100 32 RESCUE CALL\n"
    "TABLE 1061100 TYPE OF ACTION TAKEN\n"
    "1061100 1 EXTINGUISHMENT\n"
    "1061100 5 INVESTIGATION\n";

// ZKR06001.DAT and ZKR06001.IDX of INCIDENT_LIST_CODES in `directory`, and
// EOD04.DAT record 1 counting the index entries. Returns the count.
inline std::uint32_t write_incident_list_codes(const std::filesystem::path& directory) {
  CodeDescriptionFiles files =
      prepare_code_description_files(directory, build_code_description_records(parse_code_list(INCIDENT_LIST_CODES)));
  files.data.commit();
  files.index.commit();
  RecordFile eod04(directory / std::string(EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
  EntryCountsRecord counts;
  counts.values[EntryCountValue::code_index_count] = files.entry_count;
  write_entry_counts(eod04, 1, counts);
  return files.entry_count;
}

// An incident as the list shows it: dated yymmdd, alarmed at hhmm, a
// structure fire extinguished, at the given address, no mutual aid.
inline IncidentMasterRecord list_incident(int number, std::string_view yymmdd, int alarm_time,
                                          std::string_view address = "1 FIRST STREET") {
  IncidentMasterRecord incident;
  incident.report_number = make_report_number(number, 0);
  incident.incident_year = std::string(yymmdd.substr(0, 2));
  incident.incident_month = std::string(yymmdd.substr(2, 2));
  incident.incident_day = std::string(yymmdd.substr(4, 2));
  incident.alarm_time = alarm_time;
  incident.situation_found = CodeDigits<2>::of(11);
  incident.action_taken = CodeDigits<1>::of(1);
  incident.incident_address = std::string(address) + std::string(40 - address.size(), ' ');
  incident.inspection_district = "007";
  return incident;
}

// The incident records one after the other, as ZKR04001.DAT holds them.
inline std::string incident_file_bytes(const std::vector<IncidentMasterRecord>& incidents) {
  std::string bytes;
  for (const IncidentMasterRecord& incident : incidents) bytes += encode_incident_record(incident);
  return bytes;
}

// ZKR04001.RDX for every record of `incident_file` (450-byte records), as
// REPORTER writes it and the sort program orders it.
inline std::string incident_list_index_bytes(std::string_view incident_file) {
  std::vector<std::string> entries;
  for (std::size_t at = 0; at + INCIDENT_RECORD_LENGTH <= incident_file.size(); at += INCIDENT_RECORD_LENGTH) {
    const IncidentMasterRecord incident = decode_incident_record(incident_file.substr(at, INCIDENT_RECORD_LENGTH));
    std::string entry;
    append_index_entry(
        entry,
        incident_list_key(incident.incident_year, incident.incident_month, incident.incident_day, incident.alarm_time),
        static_cast<std::uint32_t>(at / INCIDENT_RECORD_LENGTH + 1), INCIDENT_LIST_KEY_LENGTH);
    entries.push_back(entry);
  }
  std::sort(entries.begin(), entries.end());
  std::string bytes;
  for (const std::string& entry : entries) bytes += entry;
  return bytes;
}

}  // namespace firedesk::testing
