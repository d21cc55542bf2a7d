#pragma once

#include <span>

#include "foundation/screen.h"
#include "foundation/screen_table.h"
#include "utilities/backrest_files.h"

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

// What BACKREST shows while it copies a file, on a cleared screen: "FILE
// BACK-UP FOR" or "FILE RESTORE FOR" at (6, 33) and the file's title centred
// in columns 21 to 60 of row 8.
void show_file_title(Screen& screen, bool restoring, const BackedUpFile& file);

}  // namespace firedesk
