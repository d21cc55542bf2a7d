#pragma once

#include <filesystem>

#include "foundation/index_image.h"
#include "foundation/record_file.h"
#include "foundation/record_image.h"

namespace firedesk {

// The month's report summaries, merged from the prior summaries
// (ZKR04010.DAT, one ReportSummaryRecord per key in ascending key order,
// checked by check_report_summaries, records/summary_file_check.h) and
// the month's work records (ZKR04007.DAT, reached in ascending key order
// through the sorted index ZKR04007.RDX).

// Checks the work file against its index before anything is built from
// them: every entry must name a record of the work file whose summary_key is
// the entry's key, the entries must stand in ascending order, every key must
// be one of the seventeen reports' (summary_key_fault) with the table keys
// that report's work records carry, and every work record must be named
// by exactly one entry. SUMBUILD puts the file and its index in place
// together, so a mismatch is damage, never a build cut short: it is a
// PlatformError naming the entry and the file, not a shorter month.
void check_summary_work(const IndexImage& work_index, const RecordImage& work);

// Walks both inputs once over the union of their keys, report by report:
// each key gives one summary (its prior year figures carried, its work
// records counted, reports/summary_rules.h), written to the staging file
// until the report is complete; then each staged summary receives the
// report's totals and is appended to `output`, and the staging file is
// emptied for the next report. A report present in only one input is
// still complete: month figures 0 when it had no work this month, year
// figures equal to the month's when it had no prior summaries. Both inputs
// empty give no summary at all. The inputs must have passed the checks
// above. The staging file is left empty; PlatformError when a file cannot be
// written.
void merge_summaries(const RecordImage& prior, const IndexImage& work_index, const RecordImage& work,
                     const std::filesystem::path& staging_file, RecordFile& output);

}  // namespace firedesk
