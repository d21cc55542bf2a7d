#include "maintenance/delreprt_screen.h"

#include <array>
#include <string>

#include "foundation/function_keys.h"
#include "foundation/text.h"
#include "foundation/text_field.h"

namespace firedesk {

namespace {

constexpr std::array SELECTION_ITEMS = {
    ScreenItem{1, 1, "ZKS06010"},
    ScreenItem{1, 30, "DELETE INCIDENT RECORD"},
    ScreenItem{1, 71, "F1 = MENU"},
    ScreenItem{6, 28, "ENTER REPORT NO  ______-__"},
    ScreenItem{9, 28, "DO YOU WISH TO PRINT THIS"},
    ScreenItem{10, 28, "REPORT BEFORE DELETING (Y/N) _"},
};

constexpr std::array SCREENS = {ScreenTable{SELECTION_ITEMS, 3}};

// The message line holds at most "INVALID REPORT NO".
constexpr std::string_view MESSAGE_BLANKS = "                 ";

// A number field asked until it ends with Enter or F1; on Enter it stands
// with its leading zeros.
void enter_number(Console& console, int16_t field_number, NumericField& field) {
  do {
    console.field_index = field_number;
    enter_numeric_field(console, field);
  } while (console.field_exit_code != EXIT_ENTER && console.field_exit_code != EXIT_F1);
  console.field_index = field_number;
  if (console.field_exit_code == EXIT_ENTER) {
    console.screen().write_at(field.row, field.column, format_zero_padded(field.result, field.length));
  }
}

// A "Y" or "N" answer at (row, column) ended with Enter; nullopt for F1.
std::optional<bool> enter_yes_or_no(Console& console, int16_t row, int16_t column) {
  const int16_t field_number = console.field_index;
  for (;;) {
    TextField answer{.row = row, .column = column, .length = 1, .default_value = "", .result = ""};
    console.field_index = field_number;
    enter_text_field(console, answer);
    console.field_index = field_number;
    if (console.field_exit_code == EXIT_F1) return std::nullopt;
    if (console.field_exit_code != EXIT_ENTER) continue;
    if (answer.result == "Y") return true;
    if (answer.result == "N") return false;
  }
}

}  // namespace

std::span<const ScreenTable> delreprt_screens() { return SCREENS; }

std::optional<ReportChoice> ReportSelectionScreen::choose(Console& console, const FindReport& find) {
  paint_screen(console, delreprt_screens(), 1);
  std::optional<CurrentReport> report;
  bool print_first = false;
  const bool chosen = run_entry_loop(console, console.screen_field_count, [&](int16_t field) {
    switch (field) {
      case 1:
        enter_number(console, 1, incident_);
        break;
      case 2:
        enter_number(console, 2, exposure_);
        if (console.field_exit_code == EXIT_F1) break;
        show_message_line(console, MESSAGE_BLANKS);
        report = find(make_report_number(static_cast<int>(incident_.result), static_cast<int>(exposure_.result)));
        if (!report) {
          show_message_line(console, "INVALID REPORT NO");
          console.field_index = 0;  // the loop goes on at the incident number
        }
        break;
      default:
        if (const std::optional<bool> answer = enter_yes_or_no(console, 10, 57)) {
          print_first = *answer;
        } else {
          console.field_exit_code = EXIT_F1;
        }
        break;
    }
  });
  if (!chosen) return std::nullopt;
  return ReportChoice{*report, print_first};
}

std::optional<bool> confirm_deletion(Console& console) {
  console.screen().write_at(12, 31, "DELETE THIS REPORT (Y/N) _");
  return enter_yes_or_no(console, 12, 56);
}

}  // namespace firedesk
