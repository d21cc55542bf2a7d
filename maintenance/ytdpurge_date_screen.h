#pragma once

#include <array>
#include <optional>

#include "foundation/console.h"
#include "foundation/screen_table.h"

namespace firedesk {

// The date screen of YTDPURGE: the date to delete the year-to-date history
// through, then "DATA CORRECT (Y/N) _".
// clang-format off
inline constexpr std::array YTDPURGE_DATE_SCREEN_ITEMS = {
    ScreenItem{1, 1, "ZKS06012"},
    ScreenItem{1, 30, "DELETE Y-T-D HISTORY"},
    ScreenItem{1, 71, "F1 = MENU"},
    ScreenItem{8, 26, "ENTER DATE TO DELETE THROUGH"},
    ScreenItem{10, 36, "__-__-__"},
    ScreenItem{15, 31, "DATA CORRECT (Y/N) _"},
};
// clang-format on
inline constexpr std::array YTDPURGE_SCREENS = {ScreenTable{YTDPURGE_DATE_SCREEN_ITEMS, 4}};

// Paints the date screen and takes the date: month, day and year, each a
// two-digit number whose default is 0 every time it is asked, and the
// answer to DATA CORRECT, "N" asking again from the month. A month or day of
// 0 is asked again, and so is a value the minus key turned negative or the
// default 0 that a function key other than F1 leaves; a year of 00 is a
// year like any other. Returns the date as the number yymmdd
// (year 00, month 12, day 31 is 1231), or nullopt when F1 ends a date field.
std::optional<int> enter_purge_date(Console& console);

}  // namespace firedesk
