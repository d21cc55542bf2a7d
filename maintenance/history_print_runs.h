#pragma once

#include <functional>
#include <string_view>

#include "foundation/printer.h"
#include "maintenance/history_files.h"
#include "maintenance/incident_printout.h"
#include "records/code_descriptions.h"

namespace firedesk {

// The kinds of report HISTPRNT prints, numbered as its screen offers them.
enum class HistoryReportKind { incident = 1, civilian_casualty = 2, fire_service_casualty = 3, comments = 4 };

// What the print runs need besides the files: the printer, the heading, the
// code descriptions, and what to do when a casualty or comment names an
// incident report that the history files do not hold (HISTPRNT says so on
// its message line; printing goes on).
struct HistoryPrinting {
  Printer& printer;
  const PrintoutHeading& heading;
  CodeDescriptionTable& codes;
  std::function<void()> report_missing;
};

// Every report of a kind, in index order over the index's whole length:
// incident and fire service casualty reports with a form feed between two
// reports, civilian casualties back to back, comment parts under a header
// for each report and again after every three parts of one report (a form
// feed before every header but the run's first). A form feed ends the run,
// even when the file is empty.
void print_all_history_reports(HistoryPrinting& printing, HistoryFiles& files, HistoryReportKind kind);

// One report by key, then a form feed: an incident report by its report
// number, a casualty by its casualty key, or a comment page by the key of
// its first part, whose second and third parts follow under the same header
// as far as they are there. The record must be there (HISTPRNT looked it
// up while the operator chose it); one that is not is a PlatformError.
void print_one_history_report(HistoryPrinting& printing, HistoryFiles& files, HistoryReportKind kind,
                              std::string_view key);

}  // namespace firedesk
