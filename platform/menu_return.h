#pragma once

#include <string_view>

#include "foundation/program.h"

namespace firedesk {

// Where a program goes back to when it meets a missing control record
// (FDMAST.DAT or EOD04.DAT without record 1): the menu it was called from,
// reached exactly as the program's own F1 or end reaches it, with the
// hand-off record that tells the menu where to resume.
struct MenuReturn {
  std::string_view menu;
  // false: the menu is started without a record (FRONTDSK).
  bool leaves_record = false;
  std::string_view next_program = {};
  char restart_point = ' ';
  std::string_view sort_file_name = {};
  double sort_record_length = 0;
};

// Clears the screen, writes the hand-off record `back` asks for, if any, and
// hands over to its menu. PlatformError when the record cannot be written.
NextProgram return_to_menu(ProgramContext& context, const MenuReturn& back);

// Runs `entry`; when it meets a missing control record, shows which file
// and record are missing and returns to `back` instead of ending the suite.
// The programs read their control records before they write anything, so
// nothing of the run is left behind. Every other failure goes on to the
// launcher as it is.
NextProgram run_returning_to_menu(ProgramEntry entry, const MenuReturn& back, ProgramContext& context);

// `entry` as a program entry of its own that returns to `back`: for the
// table of the suite's programs.
template <ProgramEntry entry, const MenuReturn& back>
NextProgram returning_to_menu(ProgramContext& context) {
  return run_returning_to_menu(entry, back, context);
}

}  // namespace firedesk
