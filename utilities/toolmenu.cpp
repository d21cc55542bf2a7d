#include "utilities/toolmenu.h"

#include <optional>
#include <string_view>

#include "foundation/numeric_field.h"
#include "foundation/opening_notice.h"
#include "foundation/screen_table.h"
#include "foundation/screen_waits.h"
#include "foundation/sort_handoff.h"
#include "records/master_information_record.h"
#include "utilities/master_information.h"
#include "utilities/nfirs_diskette.h"
#include "utilities/toolmenu_screens.h"

namespace firedesk {
namespace {

class Toolmenu {
 public:
  Toolmenu(ProgramContext& context, RecordFile& fdmast) : context_(context), fdmast_(fdmast) {}

  NextProgram utilities_menu();
  // nullopt: F1, back to the utilities menu.
  std::optional<NextProgram> month_end_menu();

 private:
  // true: Enter, go on to the history diskette; false: F1.
  bool history_caution();
  NextProgram leave_for(std::string_view program) {
    context_.console.screen().clear();
    return hand_over(program);
  }

  ProgramContext& context_;
  RecordFile& fdmast_;
  // The month-end menu offers the choice made last in this run.
  float last_month_end_choice_ = 0;
};

NextProgram Toolmenu::utilities_menu() {
  Console& console = context_.console;
  for (;;) {
    paint_screen(console, toolmenu_screens(), toolmenu_screen::UTILITIES_MENU);
    const int16_t field_count = console.screen_field_count;
    NumericField choice{.row = 21, .column = 31, .length = 1, .minimum = 1, .maximum = 7, .default_value = 1};
    if (!run_entry_loop(console, field_count, [&](int16_t) { enter_numeric_field(console, choice); })) {
      return leave_for("FRONTDSK");
    }
    // A function key other than F1 keeps the default, 1.
    switch (static_cast<int>(choice.result)) {
      case 1:
        edit_master_information(console, fdmast_);
        break;
      case 2:
        return leave_for("BACKREST");
      case 3:
        if (std::optional<NextProgram> next = month_end_menu()) return *next;
        break;
      case 4:
        return leave_for("DELREPRT");
      case 5:
        return leave_for("HISTLOAD");
      case 6:
        return leave_for("HISTPRNT");
      case 7:
        return leave_for("YTDPURGE");
      default:
        break;
    }
  }
}

std::optional<NextProgram> Toolmenu::month_end_menu() {
  Console& console = context_.console;
  for (;;) {
    paint_screen(console, toolmenu_screens(), toolmenu_screen::MONTH_END_MENU);
    const int16_t field_count = console.screen_field_count;
    // Before any choice the default is 0, below the minimum: Enter alone
    // asks again.
    NumericField choice{
        .row = 13, .column = 30, .length = 1, .minimum = 1, .maximum = 3, .default_value = last_month_end_choice_};
    if (!run_entry_loop(console, field_count, [&](int16_t) { enter_numeric_field(console, choice); })) {
      return std::nullopt;
    }
    last_month_end_choice_ = choice.result;
    switch (static_cast<int>(choice.result)) {
      case 1:
        return leave_for("EDTMONTH");
      case 2:
        if (std::optional<NextProgram> next = start_nfirs_diskette(context_, fdmast_)) return next;
        break;
      case 3:
        if (history_caution()) return leave_for("MONTHEND");
        break;
      default:
        break;
    }
  }
}

bool Toolmenu::history_caution() {
  Screen& screen = context_.console.screen();
  screen.move_to(1, 1);
  screen.set_cursor(CursorState::hidden);
  paint_screen(context_.console, toolmenu_screens(), toolmenu_screen::HISTORY_CAUTION);
  return wait_for_enter_or_f1(context_.console, 24, 2);
}

}  // namespace

NextProgram run_toolmenu(ProgramContext& context) {
  start_program(context.console);
  const std::optional<SortHandoffRecord> handoff = read_sort_handoff(context.data_directory);
  if (!handoff) show_opening_notice(context);
  RecordFile fdmast(context.data_file(FDMAST_FILE), MASTER_INFORMATION_RECORD_LENGTH);
  Toolmenu toolmenu(context, fdmast);

  // Only a record left for TOOLMENU says where it resumes: a sort request
  // of another program's chain that a stopped run left behind (BACKREST's
  // "2", say) is no place in TOOLMENU's menus.
  const char restart_point = handoff && handoff->next_program == "TOOLMENU" ? handoff->restart_point : ' ';
  if (restart_point == '3') continue_nfirs_diskette(context, fdmast);
  if (restart_point == '2' || restart_point == '3') {
    if (std::optional<NextProgram> next = toolmenu.month_end_menu()) return *next;
  }
  return toolmenu.utilities_menu();
}

}  // namespace firedesk
