#include "reports/edtmonth.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "foundation/data_file_names.h"
#include "foundation/platform_error.h"
#include "foundation/screen_table.h"
#include "foundation/screen_waits.h"
#include "foundation/sort_handoff.h"
#include "foundation/text_field.h"
#include "records/entry_counts_record.h"
#include "records/master_information_check.h"
#include "records/master_information_record.h"
#include "records/working_file_images.h"
#include "reports/incident_edit.h"
#include "reports/month_end_build.h"
#include "reports/month_end_date.h"
#include "reports/month_end_date_screen.h"
#include "reports/month_end_output.h"

namespace firedesk {

namespace {

constexpr std::array SCREENS = {MONTH_END_DATE_SCREEN};

// The edit pass with the month-end files built alongside; they take their
// places only when no problem was found.
bool edit_and_build(ProgramContext& context, const WorkingFileImages& files, const MasterInformationRecord& master,
                    int end_date, std::string_view record1) {
  MonthEndOutput output(context.data_directory);
  MonthEndBuild build(files, output, master.fire_department_id);
  const EditRun run{EditMode::month_end, end_date, master.fire_department_name, master.submit_ambulance_reports};
  const bool errors_detected = run_incident_edit(files, run, context.printer, &build);
  if (!errors_detected) output.keep(record1);
  return errors_detected;
}

void confirm_no_errors(Console& console) {
  console.screen().write_at(12, 15, "NO ERRORS DETECTED.  PRESS 'ENTER' TO CONTINUE");
  wait_for_enter(console, 23, 1);
}

void report_errors(Console& console) {
  Screen& screen = console.screen();
  screen.clear();
  screen.write_at(11, 16, "ERRORS HAVE BEEN DETECTED.  THEY ARE LISTED ON THE");
  screen.write_at(12, 16, "INCIDENT REPORT EDIT.  PLEASE CORRECT THESE ERRORS");
  screen.write_at(13, 16, "AND RUN THE INCIDENT EDIT LIST AGAIN");
  screen.write_at(16, 31, "PRESS 'ENTER' TO CONTINUE");
  TextField wait{.row = 23, .column = 1, .length = 1, .default_value = "", .result = ""};
  do {
    wait.default_value.clear();
    enter_text_field(console, wait);
  } while (!wait.result.empty());
  screen.clear();
}

NextProgram back_to_month_end_menu(const ProgramContext& context) {
  write_sort_handoff(context.data_directory, SortHandoffRecord{"TOOLMENU", '2', "TOOLMENU", 0});
  return hand_over("TOOLMENU");
}

}  // namespace

NextProgram run_edtmonth(ProgramContext& context) {
  Console& console = context.console;
  start_program(console);
  // Without the master information and the entry counts, or with working
  // files that disagree with them or with each other, the run stops before
  // it has changed anything.
  const MasterInformationRecord master = read_installed_master_information(context.data_directory);
  check_master_information(master);
  const std::string record1 = read_installed_entry_counts(context.data_directory);
  show_please_wait(console, 11, 35);
  const WorkingFileImages files = read_working_files(context.data_directory, decode_entry_counts(record1));
  // Nothing of an earlier run may stay once this one has begun: until it
  // ends without a problem the month cannot be closed. The earlier files are
  // deleted rather than emptied, which waits for no flush of each file; the
  // files this run would create are made only where it ends, so that a run
  // that fails on the way (a full disk) or finds problems has none.
  delete_month_end_files(context.data_directory);

  paint_screen(console, SCREENS, 1);
  MonthEndDateEntry date;
  if (!enter_month_end_date(console, date)) {
    empty_month_end_files(context.data_directory);
    return back_to_month_end_menu(context);
  }
  show_please_wait(console);
  const int end_date = month_end_date(date.entered_month(), date.entered_year());

  if (!edit_and_build(context, files, master, end_date, record1)) {
    confirm_no_errors(console);
  } else {
    report_errors(console);
  }
  return back_to_month_end_menu(context);
}

}  // namespace firedesk
