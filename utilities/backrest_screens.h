#pragma once

#include <span>

#include "foundation/screen_table.h"

namespace firedesk {

// BACKREST's screens, numbered from 1 in the order the program holds them:
// its own menu, then the diskette screens it shares with the other diskette
// programs (utilities/diskette_set_screens.h).
namespace backrest_screen {
inline constexpr int MENU = 1;
inline constexpr int DRIVE = 2;
inline constexpr int DATE = 3;
inline constexpr int HELP = 4;
}  // namespace backrest_screen

std::span<const ScreenTable> backrest_screens();

}  // namespace firedesk
