#include "maintenance/histprnt.h"

#include "foundation/sort_handoff.h"
#include "maintenance/histprnt_screen.h"
#include "maintenance/restored_history_check.h"
#include "maintenance/printout_lines.h"
#include "records/master_information_record.h"

namespace firedesk {

namespace {

PrintoutHeading heading_of(const MasterInformationRecord& master) {
  return PrintoutHeading{master.fire_department_id, master.fire_department_name};
}

bool has_record(HistoryFiles& files, HistoryReportKind kind, std::string_view key) {
  switch (kind) {
    case HistoryReportKind::incident:
      return files.incidents.find(key).has_value();
    case HistoryReportKind::civilian_casualty:
      return files.civilian_casualties.find(key).has_value();
    case HistoryReportKind::fire_service_casualty:
      return files.fire_service_casualties.find(key).has_value();
    case HistoryReportKind::comments:
      break;
  }
  return files.comments.find(key).has_value();
}

void print_until_f1(ProgramContext& context, const EntryCountsRecord& counts, const PrintoutHeading& heading) {
  Console& console = context.console;
  CodeDescriptionTable codes(context.data_directory, whole_count(counts.values[code_index_count]), EODH04_FILE);
  HistoryFiles files(context.data_directory, counts);
  // The print run clears the screen, so a report found missing on the way
  // is told again on the selection screen that follows it.
  bool report_missing = false;
  HistoryPrinting printing{context.printer, heading, codes, [&console, &report_missing] {
                             show_message_line(console, "INVALID REPORT NO");
                             report_missing = true;
                           }};
  HistorySelectionScreen screen;
  const auto look_up = [&files](HistoryReportKind kind, std::string_view key) { return has_record(files, kind, key); };
  while (const std::optional<HistorySelection> selection =
             screen.choose(console, look_up, report_missing ? "INVALID REPORT NO" : "")) {
    report_missing = false;
    show_please_wait(console);
    if (selection->all_reports) {
      print_all_history_reports(printing, files, selection->kind);
    } else {
      print_one_history_report(printing, files, selection->kind, selection->key);
    }
  }
}

}  // namespace

NextProgram run_histprnt(ProgramContext& context) {
  start_program(context.console);
  const EntryCountsRecord counts = read_history_entry_counts(context.data_directory);
  const PrintoutHeading heading = heading_of(read_installed_master_information(context.data_directory));
  // Printing trusts the history files to agree with their counts and each
  // other, so they are checked whole before the first selection.
  check_restored_history(context.data_directory, counts);
  print_until_f1(context, counts, heading);
  context.console.screen().clear();
  send_form_feed(context.printer);
  write_sort_handoff(context.data_directory, SortHandoffRecord{"XXXXXXXX", 'X', "XXXXXXXX", 0});
  return hand_over("TOOLMENU");
}

}  // namespace firedesk
