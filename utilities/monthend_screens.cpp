#include "utilities/monthend_screens.h"

#include <array>
#include <string>

#include "foundation/function_keys.h"
#include "foundation/screen_waits.h"
#include "foundation/text_field.h"
#include "utilities/diskette_set_screens.h"

namespace firedesk {

std::span<const ScreenTable> monthend_screens() {
  static constexpr std::array screens = {DISKETTE_DRIVE_SCREEN, DISKETTE_DATE_SCREEN, DISKETTE_HELP_SCREEN};
  return screens;
}

void show_transfer_complete(Console& console) {
  Screen& screen = console.screen();
  screen.clear();
  screen.write_at(12, 18, "ALL FILES SUCCESSFULLY TRANSFERRED.  THANK YOU.");
  screen.write_at(14, 29, "PRESS ENTER TO CONTINUE");
  wait_for_enter(console, 23, 2);
}

bool ask_reset_files(Console& console) {
  Screen& screen = console.screen();
  screen.clear();
  for (;;) {
    screen.write_at(11, 31, "RESET FILES? (Y/N) _");
    TextField answer{.row = 11, .column = 50, .length = 1, .default_value = {}, .result = {}};
    enter_text_field(console, answer);
    if (console.field_exit_code == EXIT_F1) return false;
    if (console.field_exit_code != EXIT_ENTER) continue;
    if (answer.result == "Y") return true;
    if (answer.result == "N") return false;
    screen.clear();
  }
}

bool ask_add_to_year_to_date(Console& console) {
  Screen& screen = console.screen();
  screen.clear();
  screen.write_at(11, 18, "ADD TO Y-T-D HISTORY FOR QUERY SYSTEM? (Y/N) _");
  for (;;) {
    TextField answer{.row = 11, .column = 63, .length = 1, .default_value = {}, .result = {}};
    enter_text_field(console, answer);
    if (console.field_exit_code != EXIT_ENTER) continue;
    if (answer.result == "Y") return true;
    if (answer.result == "N") return false;
    screen.write_at(11, 63, "_");
  }
}

void show_carried_files_missing(Console& console) {
  Screen& screen = console.screen();
  screen.clear();
  screen.write_at(9, 22, "THE FILES FOR NEXT MONTH ARE NOT THERE");
  screen.write_at(11, 15, "THIS MONTH HAS BEEN RESET ALREADY, OR THE MONTH-END");
  screen.write_at(12, 22, "EDIT LIST HAS NOT BEEN RUN SINCE THEN.");
  screen.write_at(14, 30, "NOTHING HAS BEEN RESET");
  screen.write_at(16, 29, "PRESS ENTER TO CONTINUE");
  wait_for_enter(console, 23, 2);
}

}  // namespace firedesk
