#pragma once

#include <span>

#include "foundation/console.h"
#include "foundation/screen_table.h"

namespace firedesk {

// MONTHEND's screens, numbered from 1 in the order the program holds them:
// the three screens of the diskette sets.
namespace monthend_screen {
inline constexpr int DRIVE = 1;
inline constexpr int DATE = 2;
inline constexpr int HELP = 3;
}  // namespace monthend_screen

std::span<const ScreenTable> monthend_screens();

// The questions and notices after the history transfer, each on a cleared
// screen. Every wait is a hidden field, as the diskette screens' are.

// "ALL FILES SUCCESSFULLY TRANSFERRED", until Enter alone.
void show_transfer_complete(Console& console);

// "RESET FILES? (Y/N) _": true for "Y"; false for "N" or F1, which leave
// every file as it was. Other keys and answers ask again.
bool ask_reset_files(Console& console);

// "ADD TO Y-T-D HISTORY FOR QUERY SYSTEM? (Y/N) _": true for "Y", false for
// "N"; there is no way out but an answer.
bool ask_add_to_year_to_date(Console& console);

// The reset cannot be made because the files carried to the next month are
// not all there: the month was reset already (a second run after a complete
// one), or the month-end edit list has not kept a month since. Until Enter
// alone.
void show_carried_files_missing(Console& console);

}  // namespace firedesk
