/*
 * Splits the record list into runs of one report number and prints the selected runs, with one
 * page object serving them in turn. Each printed run gets a new layout, which takes the totals
 * from the run's first record before the heading, records and totals are printed.
 */
#include "reports/summary_report_run.h"

#include <memory>

#include "reports/summary_report_catalogue.h"

namespace firedesk {

void print_summary_report(SummaryReportPage& page, SummaryReportLayout& layout,
                          std::span<const ReportSummaryRecord> records) {
  // front() below needs at least one record.
  if (records.empty()) return;
  layout.take_totals(records.front());
  page.start_report();
  page.print_heading(layout);
  for (const ReportSummaryRecord& record : records) {
    layout.print_record(page, record);
    // This check follows the last record too, so the totals can stand alone under a new heading.
    page.break_page_when_full(layout);
  }
  layout.print_totals(page);
  page.form_feed_line();
}

int print_selected_summary_reports(Printer& printer, const std::string& date,
                                   const std::vector<ReportSummaryRecord>& records, SummaryReportSelection selection,
                                   CodeDescriptionTable& codes) {
  SummaryReportPage page(printer, date);
  int printed = 0;
  std::size_t first = 0;
  while (first < records.size()) {
    const int report = summary_report_number(records[first].summary_key);
    std::size_t end = first + 1;
    while (end < records.size() && summary_report_number(records[end].summary_key) == report) ++end;
    // A run outside the report range is skipped, but it has already ended the run before it.
    const bool wanted = report >= FIRST_SUMMARY_REPORT && report <= LAST_SUMMARY_REPORT &&
                        (selection.print_all || report == selection.chosen_report);
    if (wanted) {
      std::unique_ptr<SummaryReportLayout> layout = make_summary_report_layout(report, codes);
      print_summary_report(page, *layout, std::span(records).subspan(first, end - first));
      ++printed;
      if (!selection.print_all) break;
    }
    first = end;
  }
  return printed;
}

}  // namespace firedesk
