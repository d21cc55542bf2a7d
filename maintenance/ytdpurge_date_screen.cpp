#include "maintenance/ytdpurge_date_screen.h"

#include "foundation/function_keys.h"
#include "foundation/numeric_field.h"
#include "foundation/text_field.h"

namespace firedesk {
namespace {

// One date field: asked again while its value is below `lowest`, unless it
// ended with F1 (leaving) or stepped back to the field before it.
void enter_date_field(Console& console, NumericField& field, float lowest) {
  do {
    field.default_value = 0;
    enter_numeric_field(console, field);
  } while (console.field_exit_code != EXIT_F1 && console.field_exit_code != EXIT_BACK && field.result < lowest);
}

}  // namespace

std::optional<int> enter_purge_date(Console& console) {
  paint_screen(console, YTDPURGE_SCREENS, 1);
  NumericField month{.row = 10, .column = 36, .length = 2, .minimum = 0, .maximum = 12};
  NumericField day{.row = 10, .column = 39, .length = 2, .minimum = 0, .maximum = 31};
  NumericField year{.row = 10, .column = 42, .length = 2, .minimum = 0, .maximum = 99};
  const bool entered = run_entry_loop(console, YTDPURGE_SCREENS[0].field_count, [&](int16_t field) {
    switch (field) {
      case 1:
        enter_date_field(console, month, 1);
        break;
      case 2:
        enter_date_field(console, day, 1);
        break;
      case 3:
        enter_date_field(console, year, 0);
        break;
      default:
        enter_data_correct(console, 15, 50);
        break;
    }
  });
  if (!entered) return std::nullopt;
  return static_cast<int>(year.result) * 10000 + static_cast<int>(month.result) * 100 + static_cast<int>(day.result);
}

}  // namespace firedesk
