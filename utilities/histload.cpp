#include "utilities/histload.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/commit_journal.h"
#include "foundation/index_file.h"
#include "foundation/replacement_file.h"
#include "foundation/screen_table.h"
#include "foundation/screen_waits.h"
#include "foundation/sort_handoff.h"
#include "records/casualty_records.h"
#include "records/comment_page_record.h"
#include "records/incident_master_record.h"
#include "utilities/diskette_set.h"
#include "utilities/diskette_set_screens.h"
#include "utilities/histload_entry_counts.h"
#include "utilities/history_set_check.h"

namespace firedesk {
namespace {

constexpr std::array HISTLOAD_SCREENS = {DISKETTE_DRIVE_SCREEN, DISKETTE_DATE_SCREEN};
constexpr int DRIVE_SCREEN = 1;
constexpr int INSERT_SCREEN = 2;

struct HistoryFile {
  std::string_view name;
  std::size_t record_length;
};

// The month's files in the order MONTHEND writes them onto the set, each
// data file followed by its index; each is read back into the file of the
// same name.
constexpr std::array<HistoryFile, 8> HISTORY_SET_FILES = {{
    {"HST04001.DAT", INCIDENT_RECORD_LENGTH},
    {"HST04001.IDX", index_record_length(INCIDENT_INDEX_KEY_LENGTH)},
    {"HST04002.DAT", CIVILIAN_CASUALTY_RECORD_LENGTH},
    {"HST04002.IDX", index_record_length(CASUALTY_INDEX_KEY_LENGTH)},
    {"HST04003.DAT", COMMENT_PAGE_RECORD_LENGTH},
    {"HST04003.IDX", index_record_length(COMMENT_INDEX_KEY_LENGTH)},
    {"HST04004.DAT", FIRE_SERVICE_CASUALTY_RECORD_LENGTH},
    {"HST04004.IDX", index_record_length(CASUALTY_INDEX_KEY_LENGTH)},
}};

enum class RunEnd { restored, refused, abandoned };

// The drive screen until the drive is known and the operator goes on
// (true), or F1 or F3 (false). F2 means nothing here: the screen is shown
// again.
bool enter_drive(Console& console, DisketteSet& set) {
  Screen& screen = console.screen();
  for (;;) {
    paint_screen(console, HISTLOAD_SCREENS, DRIVE_SCREEN);
    screen.write_at(1, 34, "RESTORE");
    screen.write_at(2, 71, "         ");
    if (set.drive() != 0) screen.write_at(4, 60, std::string(1, set.drive()));
    switch (set.enter_drive_fields(nullptr)) {
      case DriveScreenExit::complete:
        return true;
      case DriveScreenExit::menu:
      case DriveScreenExit::abort:
        return false;
      case DriveScreenExit::help:
      case DriveScreenExit::again:
        break;
    }
  }
}

// The eight files and EODH04.DAT read from the set in the drive, and put in
// place together when all are read.
RunEnd restore_history_set(ProgramContext& context, DisketteSet& set) {
  bool confirmation_due = true;
  std::vector<ReplacementFile> restored;
  restored.reserve(HISTORY_SET_FILES.size() + 1);
  for (const HistoryFile& file : HISTORY_SET_FILES) {
    show_please_wait(context.console);
    ReadResult read = set.read_file(file.name, file.record_length, context.data_file(file.name), confirmation_due, {});
    if (read.outcome == CopyOutcome::refused) return RunEnd::refused;
    if (read.outcome == CopyOutcome::abandoned) return RunEnd::abandoned;
    restored.push_back(std::move(*read.file));
  }
  std::optional<ReplacementFile> counts = read_history_entry_counts(context, set.drive());
  if (!counts) return RunEnd::abandoned;
  // HISTPRNT searches the month by these counts: a set that disagrees with
  // them is refused before anything of it is put in place.
  std::array<RestoredHistoryFile, 4> month;
  for (std::size_t i = 0; i < month.size(); ++i) {
    month[i] = {restored[2 * i].file().read_all_records(), restored[2 * i + 1].file().read_all_records()};
  }
  check_history_set(month, counts->file().read_required(1));
  restored.push_back(std::move(*counts));

  FileCommit commit(context.data_directory, "HISTLOAD: a month's history set restored");
  for (ReplacementFile& file : restored) commit.replace(file);
  commit.commit();
  return RunEnd::restored;
}

void show_all_restored(Console& console) {
  Screen& screen = console.screen();
  screen.clear();
  screen.write_at(12, 18, "ALL FILES SUCCESSFULLY RESTORED.  THANK YOU.");
  screen.write_at(14, 29, "PRESS ENTER TO CONTINUE");
  wait_for_enter(console, 23, 2);
}

NextProgram back_to_utilities_menu(ProgramContext& context) {
  Screen& screen = context.console.screen();
  screen.clear();
  screen.move_to(1, 1);
  screen.set_cursor(CursorState::hidden);
  write_sort_handoff(context.data_directory, SortHandoffRecord{"TOOLMENU", '1', "TOOLMENU", 0});
  return hand_over("TOOLMENU");
}

}  // namespace

NextProgram run_histload(ProgramContext& context) {
  Console& console = context.console;
  start_program(console);
  console.screen().clear();
  DisketteSet set(context);
  set.show_first_diskette_waits();
  for (;;) {
    if (!enter_drive(console, set)) break;
    paint_screen(console, HISTLOAD_SCREENS, INSERT_SCREEN);
    if (!set.wait_for_first_diskette()) continue;
    const RunEnd end = restore_history_set(context, set);
    if (end == RunEnd::refused) continue;
    if (end == RunEnd::restored) show_all_restored(console);
    break;
  }
  return back_to_utilities_menu(context);
}

}  // namespace firedesk
