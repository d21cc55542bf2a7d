#include "utilities/monthend.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/console.h"
#include "foundation/index_file.h"
#include "foundation/screen_table.h"
#include "foundation/sort_handoff.h"
#include "records/entry_counts_record.h"
#include "records/month_end_file_check.h"
#include "records/month_end_files.h"
#include "utilities/diskette_set.h"
#include "utilities/month_end_reset.h"
#include "utilities/monthend_screens.h"
#include "utilities/year_to_date_append.h"

namespace firedesk {
namespace {

// A month file and its name on the history diskettes: "HST0400" and the
// last five characters of the month's name (ZKR06401.IDX is HST04001.IDX).
struct HistoryFile {
  std::string source;
  std::size_t record_length;
  std::string diskette_name;
};

std::vector<HistoryFile> history_files() {
  std::vector<HistoryFile> files;
  for (const WorkingFile& month : MONTH_FILES) {
    for (const auto& [name, length] : {std::pair{month.data_file, month.record_length},
                                       std::pair{month.index_file, index_record_length(month.key_length)}}) {
      files.push_back({std::string(name), length, "HST0400" + std::string(name.substr(name.size() - 5))});
    }
  }
  return files;
}

class Monthend {
 public:
  explicit Monthend(ProgramContext& context) : context_(context), diskettes_(context) {}

  // The drive and capacity, then the month-end date with the first
  // diskette in; false when the operator leaves (F1 or F3).
  bool enter_drive_and_date();
  // The eight files and EODH04.DAT; false when a diskette fault was
  // abandoned.
  bool write_history_set(const std::string& month_counts);
  void reset_if_asked();

 private:
  void paint_drive_screen();
  void paint_date_screen();

  ProgramContext& context_;
  DisketteSet diskettes_;
};

void Monthend::paint_drive_screen() {
  Screen& screen = context_.console.screen();
  paint_screen(context_.console, monthend_screens(), monthend_screen::DRIVE);
  screen.write_at(1, 29, "CREATE HISTORY DISKETTE");
  if (diskettes_.drive_known()) screen.write_at(4, 60, std::string(1, diskettes_.drive()));
}

void Monthend::paint_date_screen() {
  paint_screen(context_.console, monthend_screens(), monthend_screen::DATE);
  // Written over "ENTER TODAY'S DATE": the set is dated by the month it closes.
  context_.console.screen().write_at(4, 31, "ENTER MONTH-END DATE");
}

bool Monthend::enter_drive_and_date() {
  // The estimate has always counted the whole of EOD04.DAT and ZKR06410.DAT
  // with the eight files, though only one record of EOD04.DAT goes on the
  // set: a little more room than the set takes. A file that is not there
  // counts as empty.
  std::vector<std::filesystem::path> estimated{context_.data_file(EOD04_FILE)};
  for (const HistoryFile& file : history_files()) estimated.push_back(context_.data_file(file.source));
  estimated.push_back(context_.data_file("ZKR06410.DAT"));
  const DisketteEstimate estimate{estimated, "TO DO THIS HISTORY TRANSFER"};
  for (;;) {
    paint_drive_screen();
    switch (diskettes_.enter_drive_fields(&estimate)) {
      case DriveScreenExit::menu:
      case DriveScreenExit::abort:
        return false;
      case DriveScreenExit::help:
        show_diskette_help(context_.console, monthend_screens(), monthend_screen::HELP);
        continue;
      case DriveScreenExit::again:
        continue;
      case DriveScreenExit::complete:
        break;
    }
    paint_date_screen();
    if (diskettes_.enter_set_date([this] { paint_date_screen(); })) return true;
  }
}

bool Monthend::write_history_set(const std::string& month_counts) {
  for (const HistoryFile& file : history_files()) {
    show_please_wait(context_.console);
    const WriteResult written =
        diskettes_.write_file(context_.data_file(file.source), file.record_length, file.diskette_name, TitleRoutine{});
    if (written.outcome == CopyOutcome::abandoned) return false;
  }
  return diskettes_.write_plain_file(EODH04_FILE, month_counts) == CopyOutcome::copied;
}

void Monthend::reset_if_asked() {
  Console& console = context_.console;
  if (!ask_reset_files(console)) return;
  // Asked before the year-to-date question, so that an operator who runs
  // the month end twice is told at once that the month is done.
  if (!missing_carried_files(context_.data_directory).empty()) {
    show_carried_files_missing(console);
    return;
  }
  YearToDate year_to_date = YearToDate::untouched;
  if (ask_add_to_year_to_date(console)) {
    year_to_date = YearToDate::month_appended;
    show_please_wait(console, 11, 36);
  }
  console.screen().write_at(18, 36, "PLEASE WAIT");
  reset_working_files(context_.data_directory, year_to_date);
}

NextProgram return_to_utilities_menu(ProgramContext& context) {
  Screen& screen = context.console.screen();
  screen.clear();
  screen.move_to(1, 1);
  screen.set_cursor(CursorState::hidden);
  write_sort_handoff(context.data_directory, SortHandoffRecord{"TOOLMENU", '1', "TOOLMENU", 0});
  return hand_over("TOOLMENU");
}

}  // namespace

NextProgram run_monthend(ProgramContext& context) {
  start_program(context.console);
  context.console.screen().clear();
  Monthend monthend(context);
  if (!monthend.enter_drive_and_date()) return return_to_utilities_menu(context);
  const std::string month_counts = read_month_end_counts(context.data_directory);
  // Every file the run takes from, checked before the first diskette: what
  // goes to history, what becomes next month and what the month is added
  // to all stand as the month-end edit list and the earlier months left
  // them, or the run stops here with nothing written.
  check_month_end_files(context.data_directory);
  check_year_to_date_files(context.data_directory);
  check_reset_targets(context.data_directory);
  if (!monthend.write_history_set(month_counts)) return return_to_utilities_menu(context);
  show_transfer_complete(context.console);
  monthend.reset_if_asked();
  return return_to_utilities_menu(context);
}

}  // namespace firedesk
