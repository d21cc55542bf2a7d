#include "reports/reporter.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/commit_journal.h"
#include "foundation/function_keys.h"
#include "foundation/missing_control_record.h"
#include "foundation/missing_control_record_screen.h"
#include "foundation/numeric_field.h"
#include "foundation/opening_notice.h"
#include "foundation/replacement_file.h"
#include "foundation/screen_table.h"
#include "foundation/screen_waits.h"
#include "foundation/sort_handoff.h"
#include "foundation/text.h"
#include "records/code_descriptions.h"
#include "records/date_files.h"
#include "records/entry_counts_record.h"
#include "records/master_information_record.h"
#include "records/report_indexes.h"
#include "records/working_file_images.h"
#include "reports/date_range_screen.h"
#include "reports/incident_edit.h"
#include "reports/incident_list_index.h"
#include "reports/month_end_date.h"
#include "reports/month_end_date_screen.h"
#include "reports/summary_update.h"

namespace firedesk {
namespace {

// clang-format off
constexpr std::array MENU_ITEMS = {
    ScreenItem{1, 3, "ZKS05001"},
    ScreenItem{1, 33, "INCIDENT REPORTS"},
    ScreenItem{1, 67, "F1 = SIGN OFF"},
    ScreenItem{9, 31, "1 - INCIDENT LIST BY DATES"},
    ScreenItem{11, 31, "2 - MONTHLY INCIDENT EDIT LIST"},
    ScreenItem{13, 31, "3 - CREATE MONTHLY REPORT FILE"},
    ScreenItem{15, 31, "4 - PRINT MONTHLY REPORTS"},
    ScreenItem{17, 31, "5 - UPDATE REPORT SUMMARIES"},
    ScreenItem{20, 31, "_ - SELECT FUNCTION"},
};

constexpr std::array SUMMARY_UPDATE_WARNING = {
    ScreenItem{3, 16, "W A R N I N G - UPDATING THE REPORT SUMMARIES WILL"},
    ScreenItem{5, 16, "ELIMINATE THE TEMPORARY WORK FILE WHICH HAS BEEN USED"},
    ScreenItem{7, 16, "FOR PRODUCING THE MONTHLY REPORTS.  BE SURE THAT ALL"},
    ScreenItem{9, 16, "REQUIRED MONTHLY REPORTS HAVE BEEN RUN BEFORE PROCEEDING."},
    ScreenItem{11, 16, "RECOVERY FROM THIS POINT CAN ONLY BE ACCOMPLISHED BY"},
    ScreenItem{13, 16, "RESTORING THE MASTER FILES FROM THE BACKUP DISKETTES"},
    ScreenItem{15, 16, "WHICH SHOULD HAVE BEEN CREATED BEFORE THIS UPDATE."},
    ScreenItem{19, 21, "PRESS 'F1' IF YOU WISH TO ABORT THIS JOB"},
    ScreenItem{21, 21, "PRESS 'ENTER' IF YOU WISH TO CONTINUE"},
};
// clang-format on

constexpr int MENU = 1, DATE_RANGE = 2, MONTH_END_DATE = 3;
constexpr std::array SCREENS = {ScreenTable{MENU_ITEMS, 1}, DATE_RANGE_SCREEN, MONTH_END_DATE_SCREEN,
                                OPENING_NOTICE_SCREEN};

std::string two_digits(const NumericField& field) { return format_zero_padded(field.default_value, 2); }

class Reporter {
 public:
  explicit Reporter(ProgramContext& context) : context_(context), console_(context.console) {}

  NextProgram menu();

 private:
  // The menu function `choice`; nullopt: back to the menu.
  std::optional<NextProgram> run_function(int choice);
  // nullopt: F1 at a date part, back to the menu.
  std::optional<NextProgram> incident_list_by_dates();
  void trial_edit();
  std::optional<NextProgram> monthly_reports(std::string_view program);
  void update_summaries();

  bool enter_month_end() {
    paint_screen(console_, SCREENS, MONTH_END_DATE);
    return enter_month_end_date(console_, month_end_);
  }
  NextProgram leave_for(std::string_view program) {
    console_.screen().clear();
    return hand_over(program);
  }

  ProgramContext& context_;
  Console& console_;
  // Every field offers the value entered last in this run, so the month-end
  // date of the edit list is offered again for the monthly reports.
  NumericField choice_{.row = 20, .column = 31, .length = 1, .minimum = 1, .maximum = 5};
  DateRangeEntry range_;
  MonthEndDateEntry month_end_;
};

NextProgram Reporter::menu() {
  for (;;) {
    paint_screen(console_, SCREENS, MENU);
    enter_numeric_field(console_, choice_);
    if (console_.field_exit_code == EXIT_F1) return leave_for("FRONTDSK");
    try {
      if (std::optional<NextProgram> next = run_function(static_cast<int>(choice_.default_value))) return *next;
    } catch (const MissingControlRecord& missing) {
      // Each function reads the control records before it writes anything:
      // the operator is told, and the menu asks again.
      show_missing_control_record(console_, missing);
    }
  }
}

std::optional<NextProgram> Reporter::run_function(int choice) {
  // Another function key keeps the previous choice: before any choice
  // that is 0, and the menu asks again.
  switch (choice) {
    case 1:
      return incident_list_by_dates();
    case 2:
      trial_edit();
      return std::nullopt;
    case 3:
      return monthly_reports("SUMBUILD");
    case 4:
      return monthly_reports("MONSUMRY");
    case 5:
      update_summaries();
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<NextProgram> Reporter::incident_list_by_dates() {
  paint_screen(console_, SCREENS, DATE_RANGE);
  if (!enter_date_range(console_, range_)) return std::nullopt;
  show_please_wait(console_);
  // Checked before the list writes any of its files.
  const WorkingFileImages files = read_working_files(
      context_.data_directory, decode_entry_counts(read_installed_entry_counts(context_.data_directory)));
  // The code descriptions are opened here as CALLLIST opens them, so that a
  // table it could not open (a directory or a FIFO in its place) or that
  // disagrees with its index stops the list before the hand-over, not after
  // these files are in place.
  open_code_descriptions(context_.data_directory);
  ReplacementFile dates = prepare_report_date_range(
      context_.data_directory,
      ReportDateRange{two_digits(range_.from_month), two_digits(range_.from_day), two_digits(range_.from_year),
                      two_digits(range_.thru_month), two_digits(range_.thru_day), two_digits(range_.thru_year)});
  ReplacementFile index = prepare_incident_list_index(context_.data_directory, files.incidents.records,
                                                      range_.from_date(), range_.thru_date());
  ReplacementFile handoff = prepare_sort_handoff(
      context_.data_directory, SortHandoffRecord{"CALLLIST", '0', std::string(INCIDENT_LIST_INDEX_FILE),
                                                 static_cast<double>(INCIDENT_LIST_INDEX_RECORD_LENGTH)});
  // The three take their places together: a failure on the way (a full
  // disk) leaves none of them, and the files of an earlier list as they were.
  FileCommit commit(context_.data_directory, "REPORTER: the incident list handed to the sort");
  commit.replace(dates);
  commit.replace(index);
  commit.replace(handoff);
  commit.commit();
  return hand_over("ZKSORT");
}

void Reporter::trial_edit() {
  console_.screen().clear();
  const EntryCountsRecord counts = decode_entry_counts(read_installed_entry_counts(context_.data_directory));
  const MasterInformationRecord master = read_installed_master_information(context_.data_directory);
  if (!enter_month_end()) return;
  show_please_wait(console_);
  const int end_date = month_end_date(month_end_.entered_month(), month_end_.entered_year());
  const WorkingFileImages files = read_working_files(context_.data_directory, counts);
  const EditRun run{EditMode::trial, end_date, master.fire_department_name, master.submit_ambulance_reports};
  if (!run_incident_edit(files, run, context_.printer, nullptr)) {
    console_.screen().write_at(12, 15, "NO ERRORS DETECTED.  PRESS 'ENTER' TO CONTINUE");
    wait_for_enter(console_, 23, 1);
  }
}

std::optional<NextProgram> Reporter::monthly_reports(std::string_view program) {
  // SUMBUILD and MONSUMRY need the counts: checked before the month-end
  // date is asked for and TESTDATE.DAT written for them.
  read_installed_entry_counts(context_.data_directory);
  if (!enter_month_end()) return std::nullopt;
  console_.screen().clear();
  // Whatever day was typed, the reports run to the month's last day.
  const int last_day = last_day_of_month(month_end_.entered_month(), month_end_.entered_year());
  write_report_month_end(
      context_.data_directory,
      ReportMonthEnd{two_digits(month_end_.month), format_zero_padded(last_day, 2), two_digits(month_end_.year)});
  return hand_over(program);
}

void Reporter::update_summaries() {
  Screen& screen = console_.screen();
  screen.clear();
  for (const ScreenItem& item : SUMMARY_UPDATE_WARNING) screen.write_at(item.row, item.column, item.text);
  if (!wait_for_enter_or_f1(console_, 23, 1)) return;
  show_please_wait(console_);
  if (!update_report_summaries(context_.data_directory)) return;
  screen.write_at(14, 18, "UPDATE COMPLETE - PRESS 'ENTER' TO CONTINUE");
  wait_for_enter(console_, 23, 1);
}

}  // namespace

NextProgram run_reporter(ProgramContext& context) {
  start_program(context.console);
  // A program handing back to the menu leaves a record; without one the
  // reports were started from FRONTDSK.
  if (!read_sort_handoff(context.data_directory)) show_opening_notice(context);
  return Reporter(context).menu();
}

}  // namespace firedesk
