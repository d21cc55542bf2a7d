#pragma once

#include <array>

#include "foundation/console.h"
#include "foundation/numeric_field.h"
#include "foundation/screen_table.h"

namespace firedesk {

// The date range of the incident list: from-date and thru-date, then
// "DATA CORRECT (Y/N) _".
// clang-format off
inline constexpr std::array DATE_RANGE_SCREEN_ITEMS = {
    ScreenItem{1, 3, "ZKS05002"},
    ScreenItem{1, 30, "INCIDENT LIST BY DATES"},
    ScreenItem{1, 71, "F1 = MENU"},
    ScreenItem{8, 31, "REPORT REQUESTED FOR"},
    ScreenItem{10, 30, "__/__/__ THRU __/__/__"},
    ScreenItem{13, 31, "DATA CORRECT (Y/N) _"},
};
// clang-format on
inline constexpr ScreenTable DATE_RANGE_SCREEN{DATE_RANGE_SCREEN_ITEMS, 7};

// The six date parts. Each keeps the value entered last as its default (0
// at first, which months and days refuse, so they must be typed).
struct DateRangeEntry {
  NumericField from_month{.row = 10, .column = 30, .length = 2, .minimum = 1, .maximum = 12};
  NumericField from_day{.row = 10, .column = 33, .length = 2, .minimum = 1, .maximum = 31};
  NumericField from_year{.row = 10, .column = 36, .length = 2, .minimum = 0, .maximum = 99};
  NumericField thru_month{.row = 10, .column = 44, .length = 2, .minimum = 1, .maximum = 12};
  NumericField thru_day{.row = 10, .column = 47, .length = 2, .minimum = 1, .maximum = 31};
  NumericField thru_year{.row = 10, .column = 50, .length = 2, .minimum = 0, .maximum = 99};

  // The dates as the numbers yymmdd that incident dates are compared with.
  int from_date() const { return date_number(from_year, from_month, from_day); }
  int thru_date() const { return date_number(thru_year, thru_month, thru_day); }

 private:
  static int date_number(const NumericField& year, const NumericField& month, const NumericField& day) {
    return static_cast<int>(year.default_value) * 10000 + static_cast<int>(month.default_value) * 100 +
           static_cast<int>(day.default_value);
  }
};

// The entry loop of the painted date range screen: the six parts and the
// answer to DATA CORRECT, "N" starting again at the from-month with the
// values just entered as defaults. False when F1 ends a date part.
bool enter_date_range(Console& console, DateRangeEntry& entry);

}  // namespace firedesk
