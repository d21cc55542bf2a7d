#include "reports/calllist.h"

#include <filesystem>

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
#include "reports/incident_list_check.h"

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

// The sorted index, checked against the incidents and the range it was
// built for; opening it never creates a missing one.
RecordImage checked_list_index(ProgramContext& context, const RecordImage& incidents, const ReportDateRange& range) {
  const std::filesystem::path path = context.data_file(INCIDENT_LIST_INDEX_FILE);
  RecordFile index = RecordFile::open_existing(path, INCIDENT_LIST_INDEX_RECORD_LENGTH);
  RecordImage image = RecordImage::read(index);
  check_incident_list_index(image, std::filesystem::file_size(path), incidents, checked_report_dates(range));
  return image;
}

// Every run of the list, until the operator wants no more.
void print_runs(ProgramContext& context, IncidentList& list, const RecordImage& index, const RecordImage& incidents) {
  do {
    show_please_wait(context.console);
    list.print_run(index, incidents);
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
  const RecordImage index = checked_list_index(context, files.incidents.records, range);
  IncidentList list(context.printer, range, codes);
  print_runs(context, list, index, files.incidents.records);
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
