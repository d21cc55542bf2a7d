#include "platform/frontdsk.h"

#include <array>

#include "foundation/function_keys.h"
#include "foundation/numeric_field.h"
#include "foundation/screen_table.h"

namespace firedesk {
namespace {

constexpr std::array MENU_ITEMS = {
    ScreenItem{1, 3, "ZKS00001"},
    ScreenItem{1, 25, "FIRE INCIDENT REPORTING SYSTEM"},
    ScreenItem{1, 67, "F1 = SIGN OFF"},
    ScreenItem{9, 25, "1 - INCIDENT REPORTS"},
    ScreenItem{11, 25, "2 - INCIDENT REPORTING UTILITIES"},
    ScreenItem{20, 25, "_ - SELECT FUNCTION"},
};

constexpr std::array SCREENS = {ScreenTable{MENU_ITEMS, 1}};

constexpr std::array<std::string_view, 2> PROGRAM_OF_CHOICE = {"REPORTER", "TOOLMENU"};

}  // namespace

NextProgram run_frontdsk(ProgramContext& context) {
  Console& console = context.console;
  start_program(console);
  NumericField choice{.row = 20, .column = 25, .length = 1, .minimum = 1, .maximum = 2, .default_value = 0};
  while (true) {
    paint_screen(console, SCREENS, 1);
    enter_numeric_field(console, choice);
    if (console.field_exit_code == EXIT_F1) {
      console.screen().clear();
      return end_suite();
    }
    // Another function key keeps the field's previous value: no choice yet
    // means the menu asks again.
    const int selected = static_cast<int>(choice.default_value);
    if (selected >= 1 && selected <= static_cast<int>(PROGRAM_OF_CHOICE.size())) {
      return hand_over(PROGRAM_OF_CHOICE[static_cast<std::size_t>(selected - 1)]);
    }
  }
}

}  // namespace firedesk
