#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/record_image.h"
#include "foundation/replacement_file.h"

namespace firedesk {

// Builds ZKR04001.RDX afresh for the incident list: one entry for each
// incident of `incidents` (ZKR04001.DAT, read with the other working files
// and checked against them) dated from `from_date` through `thru_date`
// (yymmdd numbers, both included), in record order, for the sort program to
// put into date and alarm time order. An incident's date is its year, month
// and day as stored, read as one number; incidents marked deleted ("X") are
// left out. A from-date after the thru-date selects nothing, and an empty
// index is still a list (of no incidents). The index takes its place in one
// step, complete, so a failure leaves the one before. Returns the number of
// entries written.
std::uint32_t build_incident_list_index(const std::filesystem::path& data_directory, const RecordImage& incidents,
                                        int from_date, int thru_date);

// The entries of that index, unsorted, one after another.
std::string incident_list_entries(const RecordImage& incidents, int from_date, int thru_date);

// The same index written in full and flushed but not yet in place, for a
// step that puts it in place together with the files that go with it
// (FileCommit).
ReplacementFile prepare_incident_list_index(const std::filesystem::path& data_directory, const RecordImage& incidents,
                                            int from_date, int thru_date);

}  // namespace firedesk
