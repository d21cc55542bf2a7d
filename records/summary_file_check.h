#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/record_image.h"
#include "foundation/whole_records.h"

namespace firedesk {

// Checks a report summary file, ZKR04008.DAT (the month's summaries) or
// ZKR04010.DAT (the prior summaries), before a program prints it, renames
// it or merges a month into it, so that a damaged file is never printed
// short or carried into the next month:
//
// - the file holds whole records only;
// - every key is the key of one of the seventeen reports: its report
//   number 01 to 17, then the grouping code that report puts after it
//   (digits where the code is digits, a district or shift in printable
//   characters), then blanks (summary_key_fault);
// - the table keys of a report printed with descriptions are those its
//   descriptions are looked up under (the others are never read);
// - keys stand in strictly ascending order of their bytes (each once);
// - every field that holds a count of calls, incidents, aid calls or
//   casualties is a whole number, 0 or more;
// - every record of a report carries the same report totals as its first
//   record, from which the printout takes them.
//
// The first fault is a PlatformError that names the file, the record and
// what disagrees, e.g. "ZKR04010.DAT record 3: its key "\x00\x00..." names
// no report (its report number is "\x00\x00", not 01 to 17)"; bytes that
// are not printable are shown as \xNN. One pass, linear in the file.
void check_report_summaries(const WholeRecords& summaries);

// The summary file at `path` read whole and checked, or nullopt when there
// is no file of that name (nothing is created).
std::optional<RecordImage> read_checked_report_summaries(const std::filesystem::path& path);

// What is wrong with a summary_key (a key of ZKR04007.DAT, ZKR04008.DAT or
// ZKR04010.DAT), in words that follow "its key ... ", or nullopt for the
// key of a report.
std::optional<std::string> summary_key_fault(std::string_view summary_key);

// The table key that report `report_number` (1 to 17) looks its grouping
// code's descriptions up under, in the summary files and the work file
// alike, and the second one (report 09 only). Both 7 characters, blank for
// a report printed without descriptions (02, 03, 05, 06 and 07), whose
// table keys no program reads, but for the mutual-aid flag that the work
// records of report 06 hold there.
std::string_view report_table_key(int report_number);
std::string_view report_second_table_key(int report_number);

}  // namespace firedesk
