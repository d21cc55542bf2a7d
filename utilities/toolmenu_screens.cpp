/*
 * Holds the fixed texts of TOOLMENU's screens as compile-time tables and hands them out as one
 * numbered list. Each screen is an array of items giving row, column and text; SCREENS gathers the
 * arrays in the order of the toolmenu_screen numbers, and the static assertions stop the build if
 * the two disagree.
 */
#include "utilities/toolmenu_screens.h"

#include <array>

#include "foundation/opening_notice.h"

namespace firedesk {
namespace {

// The underscore at row 21, column 31 marks where utilities_menu places its one-digit entry field,
// so the two must move together. The digits 1 to 7 in the texts are the cases of its switch.
constexpr std::array UTILITIES_MENU_ITEMS = {
    ScreenItem{1, 1, "ZKS06002"},
    ScreenItem{1, 71, "F1 = MENU"},
    ScreenItem{1, 27, "INCIDENT REPORTING UTILITIES"},
    ScreenItem{5, 31, "1 - MASTER INFORMATION"},
    ScreenItem{7, 31, "2 - BACKUP/RESTORE DATA FILES"},
    ScreenItem{9, 31, "3 - MONTH END PROCESSING"},
    ScreenItem{11, 31, "4 - DELETE INCIDENT RECORD"},
    ScreenItem{13, 31, "5 - RESTORE HISTORY DISKETTE TO"},
    ScreenItem{14, 35, "DISK FOR PRINTING REPORT"},
    ScreenItem{16, 31, "6 - PRINT REPORTS FROM HISTORY"},
    ScreenItem{18, 31, "7 - DELETE Y-T-D HISTORY BY DATE"},
    ScreenItem{21, 31, "_ - SELECT FUNCTION"},
};

// Both department blanks start at column 30: the text begins at column 3 and 27 characters come
// before the underscores.
constexpr std::array MASTER_INFORMATION_ITEMS = {
    ScreenItem{1, 1, "ZKS06004"},
    ScreenItem{1, 71, "F1 = MENU"},
    ScreenItem{1, 32, "MASTER INFORMATION"},
    ScreenItem{3, 3, "FIRE DEPARTMENT ID NUMBER  _____"},
    ScreenItem{4, 3, "FIRE DEPARTMENT NAME       ______________________________"},
    ScreenItem{6, 3, "SUBMIT AMBULANCE REPORTS"},
    ScreenItem{7, 5, "TO STATE (Y/N) _"},
    ScreenItem{16, 31, "DATA CORRECT (Y/N) _"},
};

constexpr std::array NFIRS_NOTICE_ITEMS = {
    ScreenItem{1, 1, "ZKS06006"},
    ScreenItem{1, 72, "F1 = MENU"},
    ScreenItem{6, 13, "This function creates a diskette that you can mail to"},
    ScreenItem{8, 13, "Tessaline, Inc.  They will convert your diskette records"},
    ScreenItem{10, 13, "to the proper tape format and forward the tape to the"},
    ScreenItem{12, 13, "State Fire Marshal's Office."},
    ScreenItem{14, 13, "If you are set up to transmit your records to the State"},
    ScreenItem{16, 13, "Fire Marshal's Office by phone, do not use this function."},
    ScreenItem{19, 22, "PRESS 'ENTER' TO CONTINUE     'F1' TO ABORT"},
};

// The blank at row 13, column 30 has to match the entry field in month_end_menu, which accepts 1
// to 3.
constexpr std::array MONTH_END_MENU_ITEMS = {
    ScreenItem{1, 1, "ZKS06007"},
    ScreenItem{1, 31, "MONTH END PROCESSING"},
    ScreenItem{1, 71, "F1 = MENU"},
    ScreenItem{6, 30, "1 - INCIDENT EDIT LIST"},
    ScreenItem{8, 30, "2 - CREATE DISKETTE FOR NFIRS"},
    ScreenItem{10, 30, "3 - CREATE HISTORY DISKETTE"},
    ScreenItem{13, 30, "_   SELECT FUNCTION"},
};

// Shown after choice 3 of the month-end menu: Enter goes on to MONTHEND, F1 brings that menu back.
constexpr std::array HISTORY_CAUTION_ITEMS = {
    ScreenItem{1, 1, "ZKS06008"},
    ScreenItem{1, 72, "F1 = MENU"},
    ScreenItem{6, 13, "CAUTION --  This function copies your current Incident"},
    ScreenItem{8, 13, "report details to diskette and then resets the files for"},
    ScreenItem{10, 13, "next month.  Do not continue with this function unless all"},
    ScreenItem{12, 13, "of your reports for the month have been run, the final edit"},
    ScreenItem{14, 13, "has been run and you have either created a diskette for"},
    ScreenItem{16, 13, "NFIRS or transmitted your data to the State Fire Marshal's"},
    ScreenItem{18, 13, "Office."},
    ScreenItem{20, 22, "PRESS 'ENTER' TO CONTINUE     'F1' TO ABORT"},
};

// A screen's index is its number less 1. The second value equals the number of underscore blanks
// in the texts: 4 for master information, 0 for a screen that only waits for a key.
constexpr std::array SCREENS = {
    ScreenTable{UTILITIES_MENU_ITEMS, 1}, ScreenTable{MASTER_INFORMATION_ITEMS, 4},
    ScreenTable{NFIRS_NOTICE_ITEMS, 0},   OPENING_NOTICE_SCREEN,
    ScreenTable{MONTH_END_MENU_ITEMS, 1}, ScreenTable{HISTORY_CAUTION_ITEMS, 0},
};

// The program refers to its screens by number.
static_assert(SCREENS[toolmenu_screen::UTILITIES_MENU - 1].items.data() == UTILITIES_MENU_ITEMS.data());
// Compares addresses, not texts: screen 2 is index 1, whose items must be this very array.
static_assert(SCREENS[toolmenu_screen::MASTER_INFORMATION - 1].items.data() == MASTER_INFORMATION_ITEMS.data());
static_assert(SCREENS[toolmenu_screen::NFIRS_NOTICE - 1].items.data() == NFIRS_NOTICE_ITEMS.data());
static_assert(SCREENS[toolmenu_screen::OPENING_NOTICE - 1].items.data() == OPENING_NOTICE_ITEMS.data());
static_assert(SCREENS[toolmenu_screen::MONTH_END_MENU - 1].items.data() == MONTH_END_MENU_ITEMS.data());
static_assert(SCREENS[toolmenu_screen::HISTORY_CAUTION - 1].items.data() == HISTORY_CAUTION_ITEMS.data());

}  // namespace

// The span views static storage, so it stays valid for the whole run and copies nothing.
std::span<const ScreenTable> toolmenu_screens() { return SCREENS; }

}  // namespace firedesk
