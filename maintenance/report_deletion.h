#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "maintenance/deletion_flags.h"
#include "records/incident_master_record.h"

namespace firedesk {

// A report of the current month found by its report number: the incident
// record and its record number in ZKR04001.DAT.
struct CurrentReport {
  std::uint32_t record_number = 0;
  IncidentMasterRecord incident;
};

// Looks the report number up in ZKR04001.IDX and reads the incident it names.
// The search runs over every entry the index holds: within a DELREPRT run
// the incident count of EOD04.DAT falls with each deletion while the index
// keeps every entry until the compaction, so the count would leave the last
// reports of the index out of the search. A report marked deleted earlier in
// the run is found as any other. nullopt when the index has no such entry.
// An entry that names no record of ZKR04001.DAT, or one whose record holds
// another report number, is a PlatformError naming the file and the entry.
std::optional<CurrentReport> find_current_report(const std::filesystem::path& data_directory,
                                                 std::string_view report_number);

// Marks a report deleted with all that depends on it: the incident ("X",
// unless it is already), and every civilian casualty, comment page and fire
// service casualty whose report number field is the report's ("D", unless
// already marked), each file scanned once. Each record marked lowers its
// file's count in EOD04.DAT record 1 by one; a marked record is written
// decoded and encoded again.
//
// The marked files and EOD04.DAT are replaced in one commit
// (foundation/commit_journal.h), so a kill leaves the report either wholly
// marked with its counts lowered or untouched. A deletion that marks nothing
// (the report and its dependents marked already) changes no file.
//
// Returns the files that hold a record of the report marked deleted, now or
// before: the files to compact when the run leaves. A report deleted again
// (after a run that was broken off before its compactions, say) is thus
// compacted away like any other, without its counts lowered twice. A
// missing EOD04.DAT, or one without record 1, is a PlatformError and
// nothing is changed.
DeletionFlags delete_report(const std::filesystem::path& data_directory, const CurrentReport& report);

}  // namespace firedesk
