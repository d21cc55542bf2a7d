#include "reports/calllist.h"

#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/record_image.h"
#include "foundation/sort_handoff.h"
#include "foundation/text_field.h"
#include "records/code_descriptions.h"
#include "records/date_files.h"
#include "records/entry_counts_record.h"
#include "records/report_indexes.h"
#include "records/working_file_images.h"
#include "reports/incident_list.h"

namespace firedesk {

namespace {

// The range is read once: a repeated run prints the dates held here.
ReportDateRange take_report_date_range(const std::filesystem::path& data_directory) {
  std::optional<ReportDateRange> range = read_report_date_range(data_directory);
  if (!range) {
    throw PlatformError(
        "the incident list has no date range",
        std::string(REPORT_DATES_FILE) + " is missing; the list is started from REPORTER's \"INCIDENT LIST BY DATES\"");
  }
  return *range;
}

bool print_another_report(Console& console) {
  Screen& screen = console.screen();
  screen.clear();
  screen.write_at(12, 28, "PRINT ANOTHER REPORT (Y/N) _");
  return enter_yes_no(console, 12, 55) == 'Y';
}

// Every run of the list, until the operator wants no more.
void print_runs(ProgramContext& context, IncidentList& list, const RecordImage& incidents) {
  RecordFile index(context.data_file(INCIDENT_LIST_INDEX_FILE), INCIDENT_LIST_INDEX_RECORD_LENGTH);
  do {
    show_please_wait(context.console);
    list.print_run(RecordImage::read(index), incidents);
  } while (print_another_report(context.console));
}

}  // namespace

NextProgram run_calllist(ProgramContext& context) {
  start_program(context.console);
  // Checked before the date range is taken, so that a damaged month leaves
  // the list to be started again once it is mended.
  const WorkingFileImages files = read_working_files(
      context.data_directory, decode_entry_counts(read_installed_entry_counts(context.data_directory)));
  CodeDescriptionTable codes = open_code_descriptions(context.data_directory);
  const ReportDateRange range = take_report_date_range(context.data_directory);
  IncidentList list(context.printer, range, codes);
  print_runs(context, list, files.incidents.records);
  list.end_list();
  // The date range goes only once the list is done, so that a list that
  // fails on the way (an index entry that names no incident, a full disk
  // at the printer) leaves the directory as it found it.
  remove_file(context.data_file(REPORT_DATES_FILE));
  context.console.screen().clear();
  write_sort_handoff(context.data_directory, SortHandoffRecord{"XXXXXXXX", 'X', "XXXXXXXX", 0});
  return hand_over("REPORTER");
}

}  // namespace firedesk
