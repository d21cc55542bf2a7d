#pragma once

#include <span>

#include "foundation/screen_table.h"

namespace firedesk {

// TOOLMENU's screens, numbered from 1 in the order the program holds them.
namespace toolmenu_screen {
inline constexpr int UTILITIES_MENU = 1;
inline constexpr int MASTER_INFORMATION = 2;
inline constexpr int NFIRS_NOTICE = 3;
inline constexpr int OPENING_NOTICE = 4;  // the notice every menu program shows (foundation/opening_notice.h)
inline constexpr int MONTH_END_MENU = 5;
inline constexpr int HISTORY_CAUTION = 6;
}  // namespace toolmenu_screen

std::span<const ScreenTable> toolmenu_screens();

}  // namespace firedesk
