/*
 * Prints monthly summary reports chosen by number, from summaries held in memory for the whole
 * run. run_monsumry first opens the code descriptions and reads the summaries and the month-end
 * date. It then alternates between the selection screen, which sets the selection, and a print
 * loop that sends that selection to the printer. F1 on the selection screen is the way out,
 * through a handoff record written for REPORTER.
 */
#include "reports/monsumry.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/data_file_names.h"
#include "foundation/function_keys.h"
#include "foundation/numeric_field.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/record_image.h"
#include "foundation/screen_table.h"
#include "foundation/sort_handoff.h"
#include "foundation/text_field.h"
#include "records/code_descriptions.h"
#include "records/date_files.h"
#include "records/summary_file_check.h"
#include "records/summary_records.h"
#include "reports/summary_report_run.h"

namespace firedesk {

namespace {

// clang-format off
constexpr std::array SELECTION_ITEMS = {
    ScreenItem{1, 3, "ZKS05006"},
    ScreenItem{1, 33, "INCIDENT REPORTS"},
    ScreenItem{1, 71, "F1 = MENU"},
    ScreenItem{3, 32, "ENTER REPORT NO __"},
    ScreenItem{5, 21, "01.  INCIDENT SUMMARY BY SITUATION TYPE"},
    ScreenItem{6, 21, "02.  CALLS PER SHIFT SUMMARY"},
    ScreenItem{7, 21, "03.  RESPONSE TIME ANALYSIS"},
    ScreenItem{8, 21, "04.  INCIDENT SUMMARY BY CO INSP DISTRICT"},
    ScreenItem{9, 21, "05.  OUT OF SERVICE TIME ANALYSIS"},
    ScreenItem{10, 21, "06.  MUTUAL AID SUMMARY"},
    ScreenItem{11, 21, "07.  CASUALTY SUMMARY"},
    ScreenItem{12, 21, "08.  FIXED PROPERTY USE"},
    ScreenItem{13, 21, "09.  AREA OF ORIGIN BY FIXED PROPERTY USE"},
    ScreenItem{14, 21, "10.  LEVEL OF ORIGIN"},
    ScreenItem{15, 21, "11.  EQUIPMENT INVOLVED IN IGNITION"},
    ScreenItem{16, 21, "12.  IGNITION FACTOR"},
    ScreenItem{17, 21, "13.  METHOD OF EXTINGUISHMENT"},
    ScreenItem{18, 21, "14.  SUMMARY OF FIRE LOSSES - SITUATION TYPE"},
    ScreenItem{19, 21, "15.  SUMMARY OF FIRE LOSSES - FIXED PROPERTY"},
    ScreenItem{20, 21, "16.  SUMMARY OF FIRE LOSSES - AREA OF ORIGIN"},
    ScreenItem{21, 21, "17.  SUMMARY OF FIRE LOSSES - MOBILE PROPERTY TYPE"},
    ScreenItem{22, 21, "18.  PRINT ALL REPORTS"},
};
// clang-format on

constexpr std::array SCREENS = {ScreenTable{SELECTION_ITEMS, 1}};
// Screens are numbered from 1 in the order of SCREENS.
constexpr int SELECTION = 1;
// Also the upper limit of the choice field, so it must stay the number of the last menu item.
constexpr int PRINT_ALL_REPORTS = 18;

// The heading's date: the month, day and year of the month end.
std::string take_month_end_date(const std::filesystem::path& data_directory) {
  const std::optional<ReportMonthEnd> date = read_report_month_end(data_directory);
  if (!date) {
    throw PlatformError(
        "the monthly reports have no month-end date",
        std::string(TEST_DATE_FILE) + " is missing; the reports are started from REPORTER's \"PRINT MONTHLY REPORTS\"");
  }
  // The parts are joined as stored, with no padding here: "03", "31" and "86" give "03-31-86".
  return date->month + "-" + date->day + "-" + date->year;
}

// The month's summaries are never created here: without them there is
// nothing to print until the monthly report file has been made. They are
// checked whole before anything is printed, so that a damaged file is
// never printed short.
std::vector<ReportSummaryRecord> read_month_summaries(const std::filesystem::path& data_directory) {
  const std::optional<RecordImage> image =
      read_checked_report_summaries(data_file_path(data_directory, MONTH_SUMMARY_FILE));
  if (!image) {
    throw PlatformError(
        "the monthly reports have no summaries",
        std::string(MONTH_SUMMARY_FILE) + " is missing; it is made by REPORTER's \"CREATE MONTHLY REPORT FILE\"");
  }
  std::vector<ReportSummaryRecord> records;
  records.reserve(image->record_count());
  // Records are numbered from 1, so the last is record_count() itself. File order is kept, and an
  // image without records gives an empty vector.
  for (std::uint32_t n = 1; n <= image->record_count(); ++n) records.push_back(decode_report_summary(*image->record(n)));
  return records;
}

// Tells a key that ended the field from a typed number. F1 passes this test too, so the caller has
// to deal with it first.
bool is_function_key_exit(int16_t exit_code) {
  return (exit_code >= EXIT_F1 && exit_code <= EXIT_F10) || exit_code == EXIT_CTRL_W;
}

bool print_another_report(Console& console) {
  Screen& screen = console.screen();
  screen.clear();
  screen.write_at(12, 28, "PRINT ANOTHER REPORT (Y/N) _");
  // Column 55 is the underscore of the prompt: the text starts at column 28 and the underscore is
  // its 28th character.
  return enter_yes_no(console, 12, 55) == 'Y';
}

}  // namespace

NextProgram run_monsumry(ProgramContext& context) {
  Console& console = context.console;
  start_program(console);
  // The three inputs are read before the selection screen is painted, so that a missing one ends
  // the run before the operator has chosen anything.
  CodeDescriptionTable codes = open_code_descriptions(context.data_directory);
  const std::vector<ReportSummaryRecord> summaries = read_month_summaries(context.data_directory);
  const std::string date = take_month_end_date(context.data_directory);

  // Column 48 is the first underscore of "ENTER REPORT NO __", which starts at column 32.
  NumericField choice{.row = 3, .column = 48, .length = 2, .minimum = 1, .maximum = PRINT_ALL_REPORTS};
  // Declared outside the loop because a function key other than F1 leaves it unchanged for the
  // next printing.
  SummaryReportSelection selection;
  for (;;) {
    paint_screen(console, SCREENS, SELECTION);
    enter_numeric_field(console, choice);
    if (console.field_exit_code == EXIT_F1) break;
    // Another function key prints the previous choice again: before any
    // choice, nothing.
    if (!is_function_key_exit(console.field_exit_code)) {
      const int chosen = static_cast<int>(choice.result);
      // Choice 18 gives {true, 18}, and choice 5 gives {false, 5}.
      selection = SummaryReportSelection{chosen == PRINT_ALL_REPORTS, chosen};
    }
    // A "Y" prints the same selection once more without a new choice; otherwise the selection
    // screen comes back.
    do {
      show_please_wait(console);
      print_selected_summary_reports(context.printer, date, summaries, selection, codes);
    } while (print_another_report(console));
  }
  console.screen().clear();
  // REPORTER shows its opening notice when it finds no handoff record, so this one has to be
  // written before control goes back.
  write_sort_handoff(context.data_directory, SortHandoffRecord{"XXXXXXXX", 'X', "XXXXXXXX", 0});
  return hand_over("REPORTER");
}

}  // namespace firedesk
