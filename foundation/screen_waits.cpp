#include "foundation/screen_waits.h"

#include "foundation/function_keys.h"
#include "foundation/text_field.h"

namespace firedesk {
namespace {

// One wait: the field's exit code, and whether anything was typed.
bool wait_once(Console& console, int16_t row, int16_t column) {
  TextField field{.row = row, .column = column, .length = 1, .default_value = {}, .result = {}};
  enter_hidden_field(console, field);
  return field.result.empty();
}

}  // namespace

bool wait_for_enter_or_f1(Console& console, int16_t row, int16_t column) {
  for (;;) {
    const bool nothing_typed = wait_once(console, row, column);
    if (console.field_exit_code == EXIT_F1) return false;
    if (console.field_exit_code == EXIT_ENTER && nothing_typed) return true;
  }
}

void wait_for_enter(Console& console, int16_t row, int16_t column) {
  while (!(wait_once(console, row, column) && console.field_exit_code == EXIT_ENTER)) {
  }
}

void wait_for_nothing_typed(Console& console, int16_t row, int16_t column) {
  while (!wait_once(console, row, column)) {
  }
}

}  // namespace firedesk
