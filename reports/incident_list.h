#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/print_buffer.h"
#include "foundation/printer.h"
#include "foundation/record_image.h"
#include "records/code_descriptions.h"
#include "records/code_digits.h"
#include "records/date_files.h"
#include "records/incident_master_record.h"

namespace firedesk {

// The printed "INCIDENT LIST" of CALLLIST: every incident that the sorted
// ZKR04001.RDX names, in the order of its entries, four lines to an
// incident, under a heading on every page, with the count at the end
// (columns from 1):
//
//                                    INCIDENT LIST                          PAGE  1
//                                 01-01-86 TO 01-31-86
//
//   REPORT NO   DATE            ADDRESS
//
//     1234-00 01-15-86 123 MAIN STREET AND F ALARM TIME: 09:05  CO INSP DIST: 012
//       SITUATION FOUND: STRUCTURE FIRE                         CASUALTIES:     2
//       ACTION TAKEN:    EXTINGUISHMENT                         MUTUAL AID GIVEN
//
//    TOTAL CALLS =   1
//
// The incident number is the first six characters of the report number
// read as a number, the exposure number the last two as stored; dates,
// the first 21 characters of the address and the inspection district are
// printed as stored; the alarm time is read as a number and printed HH:MM;
// the situation found (2 digits, matched on both) and the action taken
// (1 digit) print their descriptions from the code table, or nothing when
// the table has none; the casualties are the sum of the four counts; the
// mutual aid is "GIVEN" for "G", "RECEIVED" for "R", else "- NONE".
//
// Every line ends with a line feed, a form feed stands on a line of its
// own. The heading counts 4 lines (for its 5) and an incident 4; when an
// incident takes the count past 56 the next page's heading follows at once,
// after the incident's blank line. So a page holds 14 incidents, and a list
// of exactly 14 ends with a page of the heading and the total line alone:
//
//       ACTION TAKEN: ...        the 14th incident's third line
//                                its blank line
//   \f                           the form feed line of page 2
//   (the heading of page 2)
//    TOTAL CALLS =  14
//
// Only the first heading of the first run has no form feed line before it
// (the paper stands at the top of a page then); the first heading of a
// repeated run has one, and its pages count from 1 again.
class IncidentList {
 public:
  // `range` gives the dates of the heading; the descriptions come from
  // `codes`, which must outlive the list.
  IncidentList(Printer& printer, const ReportDateRange& range, CodeDescriptionTable& codes);

  // Prints the whole list once, from page 1: `index` holds the 18-byte
  // entries of ZKR04001.RDX, whose characters 11 to 16 are the number of a
  // record of `incidents` (ZKR04001.DAT, 450-byte records). An entry naming
  // no record of `incidents` (beyond its end, or no number at all) is a
  // PlatformError naming the entry, the record number and the file; what was
  // printed until then stays printed. Returns the number of incidents
  // printed.
  int print_run(const RecordImage& index, const RecordImage& incidents);

  // Ends the printout: a form feed line, so that the last page comes out.
  void end_list();

 private:
  void print_page_heading();
  void print_incident(const IncidentMasterRecord& incident);
  const std::string& situation_found_description(const CodeDigits<2>& code);
  const std::string& action_taken_description(const CodeDigits<1>& code);

  Printer& printer_;
  std::string from_date_;
  std::string to_date_;
  CodeDescriptionTable& codes_;
  // The descriptions looked up so far, by code value: the same few codes
  // come back on every page.
  std::array<std::optional<std::string>, 100> situation_found_descriptions_;
  std::array<std::optional<std::string>, 10> action_taken_descriptions_;
  IncidentMasterRecord incident_;  // reused for every record
  PrintBuffer incident_lines_;     // reused for every incident
  int total_calls_ = 0;
  int line_count_ = 0;
  int page_number_ = 0;
  bool page_started_ = false;
};

}  // namespace firedesk
