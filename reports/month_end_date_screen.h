#pragma once

#include <array>

#include "foundation/console.h"
#include "foundation/numeric_field.h"
#include "foundation/screen_table.h"

namespace firedesk {

// The month-end date screen of the edit list (and of the reports menu's
// monthly reports): month, day and year, then "DATA CORRECT (Y/N) _".
// clang-format off
inline constexpr std::array MONTH_END_DATE_SCREEN_ITEMS = {
    ScreenItem{1, 1, "ZKS05000"},
    ScreenItem{1, 31, "INCIDENT REPORT EDIT"},
    ScreenItem{1, 71, "F1 = MENU"},
    ScreenItem{8, 31, "ENTER MONTH-END DATE"},
    ScreenItem{10, 37, "__/__/__"},
    ScreenItem{15, 31, "DATA CORRECT (Y/N) _"},
};
// clang-format on
inline constexpr ScreenTable MONTH_END_DATE_SCREEN{MONTH_END_DATE_SCREEN_ITEMS, 4};

// The three date fields. Each keeps the value entered last as its default
// (0 at first, which month and day refuse, so they must be typed).
struct MonthEndDateEntry {
  NumericField month{.row = 10, .column = 37, .length = 2, .minimum = 1, .maximum = 12};
  NumericField day{.row = 10, .column = 40, .length = 2, .minimum = 1, .maximum = 31};
  NumericField year{.row = 10, .column = 43, .length = 2, .minimum = 0, .maximum = 99};

  int entered_month() const { return static_cast<int>(month.default_value); }
  int entered_year() const { return static_cast<int>(year.default_value); }
};

// The entry loop of the painted date screen: the three fields and the
// answer to DATA CORRECT, "N" starting again at the month with the values
// just entered as defaults. False when F1 ends a date field.
bool enter_month_end_date(Console& console, MonthEndDateEntry& entry);

}  // namespace firedesk
