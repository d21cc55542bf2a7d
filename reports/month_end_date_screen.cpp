#include "reports/month_end_date_screen.h"

#include "foundation/text_field.h"

namespace firedesk {

bool enter_month_end_date(Console& console, MonthEndDateEntry& entry) {
  return run_entry_loop(console, MONTH_END_DATE_SCREEN.field_count, [&](int16_t field) {
    switch (field) {
      case 1:
        enter_numeric_field(console, entry.month);
        break;
      case 2:
        enter_numeric_field(console, entry.day);
        break;
      case 3:
        enter_numeric_field(console, entry.year);
        break;
      default:
        enter_data_correct(console, 15, 50);
        break;
    }
  });
}

}  // namespace firedesk
