/*
 * Enters the six date parts and then the answer to DATA CORRECT, with the field number choosing
 * what is entered.
 */
#include "reports/date_range_screen.h"

#include "foundation/text_field.h"

namespace firedesk {

bool enter_date_range(Console& console, DateRangeEntry& entry) {
  NumericField* const parts[] = {&entry.from_month, &entry.from_day, &entry.from_year,
                                 &entry.thru_month, &entry.thru_day, &entry.thru_year};
  return run_entry_loop(console, DATE_RANGE_SCREEN.field_count, [&](int16_t field) {
    if (field <= 6) {
      // Fields count from 1, so field 1 is parts[0], the from-month.
      enter_numeric_field(console, *parts[field - 1]);
    } else {
      enter_data_correct(console, 13, 50);
    }
  });
}

}  // namespace firedesk
