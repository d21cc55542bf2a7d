#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/casualty_records.h"
#include "records/incident_master_record.h"
#include "records/summary_records.h"
#include "records/working_file_images.h"

namespace firedesk {

// The summary work records of a month: one SummaryWorkRecord for every fact
// that one of the seventeen monthly reports counts, keyed by report number
// and grouping code, for the summary update to merge into the month's
// summaries.

// Whether an incident counts towards the month's summaries: dated no later
// than `month_end_date` (yymmdd, as incident_date_number reads the incident's
// date), the primary report of its incident (exposure number 0 or less), and
// neither a change, a delete nor a deleted report ("C", "D", "X"). A
// casualty counts when the incident it belongs to does.
bool counts_in_summaries(const IncidentMasterRecord& incident, int month_end_date);

// The work records of one counted incident, in this order: reports 01 to
// 05; 06 only when `mutual_aid` is "G" or "R" (upper case); then, for a fire
// (first digit of `situation_found` 1), reports 08 to 17. Codes are written
// digit by digit, a blank digit as 0; shift and district as stored; times as
// their hhmm number; the loss as the number its digits read (blank: 0).
// `out` is cleared first.
void incident_work_records(const IncidentMasterRecord& incident, std::vector<SummaryWorkRecord>& out);

// The report 07 record of a counted casualty. Civilian: a civilian
// (affiliation 3) or other emergency person (2) injured (severity 1) or
// killed (2) sets the one matching figure to 1; any other pair gives a
// record with every figure 0. Fire service: a case severity below 5 is an
// injury, above 4 a death.
SummaryWorkRecord civilian_casualty_work_record(const CivilianCasualtyRecord& casualty);
SummaryWorkRecord fire_service_casualty_work_record(const FireServiceCasualtyRecord& casualty);

// ZKR04007.DAT and ZKR04007.RDX as they are to be written: the work records
// encoded one after another, and entry n of the index, the summary_key of
// record n followed by n, in record order (unsorted).
struct SummaryWork {
  std::string work_records;
  std::string index_entries;
  std::uint32_t record_count = 0;
};

// Appends the record as the next of the work file, and its index entry. A
// work file that already holds as many records as an index entry can number
// (999999) is a PlatformError naming ZKR04007.DAT, and nothing is appended:
// the index could not tell the records apart.
void append_work_record(SummaryWork& work, const SummaryWorkRecord& record);

// The work records of the month from the checked working files:
//
// 1. every incident in incident index order that counts gives its records;
// 2. every civilian casualty in its index order whose incident counts gives
//    one report 07 record;
// 3. the same for the fire service casualties.
//
// A casualty's incident is found by its report number through the incident
// index, a binary search over the image. A casualty whose report number is
// not in the incident index is skipped: without its incident it cannot be
// dated or told from an exposure's casualty, so counting it could add a
// casualty of another month or one counted already.
//
// More work records than an index entry can number is a PlatformError
// (append_work_record).
SummaryWork build_summary_work(const WorkingFileImages& files, int month_end_date);

}  // namespace firedesk
