#include "utilities/backrest_screens.h"

#include <array>

#include "utilities/diskette_set_screens.h"

namespace firedesk {
namespace {

constexpr std::array MENU_ITEMS = {
    ScreenItem{1, 1, "ZKS06003"},
    ScreenItem{1, 28, "BACKUP/RESTORE DATA FILES"},
    ScreenItem{1, 71, "F1 = MENU"},
    ScreenItem{8, 30, "1 - BACK-UP DATA FILES"},
    ScreenItem{10, 30, "2 - RESTORE DATA FILES"},
    ScreenItem{13, 30, "_ - SELECT FUNCTION"},
};

constexpr std::array SCREENS = {
    ScreenTable{MENU_ITEMS, 1},
    DISKETTE_DRIVE_SCREEN,
    DISKETTE_DATE_SCREEN,
    DISKETTE_HELP_SCREEN,
};

}  // namespace

std::span<const ScreenTable> backrest_screens() { return SCREENS; }

void show_file_title(Screen& screen, bool restoring, const BackedUpFile& file) {
  screen.write_at(6, 33, restoring ? "FILE RESTORE FOR" : "FILE BACK-UP FOR");
  screen.write_at(8, title_column(file.title), file.title);
}

}  // namespace firedesk
