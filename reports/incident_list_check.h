#pragma once

#include <cstdint>

#include "foundation/record_image.h"
#include "records/date_files.h"

namespace firedesk {

// Checks the files that REPORTER hands to CALLLIST through the sort, before
// a line of the incident list is printed, so that a damaged file never
// prints a shorter, longer or reordered list under the dates it names.

// The date range of RPTDAT.DAT as the two yymmdd numbers that selected the
// incidents. Each item must be two digits: a month 01 to 12, a day 01 to 31,
// a year 00 to 99, as the date entry takes them; anything else is a
// PlatformError naming the file and the item.
struct ReportDateNumbers {
  int from_date = 0;
  int thru_date = 0;
};
ReportDateNumbers checked_report_dates(const ReportDateRange& range);

// ZKR04001.RDX (`index`, `index_length` bytes) against the incidents it
// lists: whole entries only; exactly one for each incident that REPORTER
// selects for `dates` (not marked deleted, dated in the range); each naming
// an incident of ZKR04001.DAT whose date and alarm time are its key; in
// strictly ascending order of key and record number, the order the sort
// leaves. The first mismatch is a PlatformError naming the index, the entry
// and what disagrees. One pass over the incidents and a sort of their
// entries.
void check_incident_list_index(const RecordImage& index, std::uint64_t index_length, const RecordImage& incidents,
                               const ReportDateNumbers& dates);

}  // namespace firedesk
