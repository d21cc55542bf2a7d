#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/printer.h"
#include "records/code_descriptions.h"
#include "records/summary_records.h"
#include "reports/summary_report_layout.h"

namespace firedesk {

// Prints one report of the monthly summaries from its records, in the order
// of the report summary file: the totals from the first record, the heading
// of page 1, each record's line(s) with a new page after any that fills the
// page, the total line(s) and a form feed line. No records print nothing.
void print_summary_report(SummaryReportPage& page, SummaryReportLayout& layout,
                          std::span<const ReportSummaryRecord> records);

// Which reports a printing takes: one report by number, or every report the
// file holds.
struct SummaryReportSelection {
  bool print_all = false;
  int chosen_report = 0;
};

// Scans the records of ZKR04008.DAT in order and prints each report of the
// selection found there, from page 1: a report is the records that follow
// one another with the same report number (its first two characters, 01 to
// 17). With print_all every such report is printed; otherwise only the
// first run of records of the chosen report, and nothing when the file
// holds none (or the choice is no report). `date` is the heading's date.
// Returns the number of reports printed.
int print_selected_summary_reports(Printer& printer, const std::string& date,
                                   const std::vector<ReportSummaryRecord>& records, SummaryReportSelection selection,
                                   CodeDescriptionTable& codes);

}  // namespace firedesk
