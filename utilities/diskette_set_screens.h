#pragma once

#include <array>

#include "foundation/screen_table.h"

namespace firedesk {

// The screens that BACKREST, MONTHEND and HISTLOAD share; each program lists
// them among its own screens and paints them by its own numbers.

inline constexpr std::array DISKETTE_DRIVE_ITEMS = {
    ScreenItem{1, 1, "ZKS06009"},
    ScreenItem{1, 71, "F1 = MENU"},
    ScreenItem{2, 71, "F2 = HELP"},
    ScreenItem{4, 21, "ENTER DISKETTE DRIVE DESIGNATION (A-P) _"},
};
inline constexpr ScreenTable DISKETTE_DRIVE_SCREEN{DISKETTE_DRIVE_ITEMS, 3};

inline constexpr std::array DISKETTE_DATE_ITEMS = {
    ScreenItem{1, 1, "ZKS06000"},
    ScreenItem{1, 71, "F1 = MENU"},
    ScreenItem{4, 32, "ENTER TODAY'S DATE"},
    ScreenItem{6, 37, "__/__/__"},
    ScreenItem{12, 30, "INSERT BACK-UP DISKETTE"},
    ScreenItem{14, 34, "AND PRESS ENTER"},
};
inline constexpr ScreenTable DISKETTE_DATE_SCREEN{DISKETTE_DATE_ITEMS, 3};

inline constexpr std::array DISKETTE_HELP_ITEMS = {
    ScreenItem{1, 1, "ZKS06011"},
    ScreenItem{1, 30, "FORMATTING DISKETTES"},
    ScreenItem{1, 70, "F1 = RETURN"},
    ScreenItem{4, 1, "The FORMAT command is fully explained in your DOS manual."},
    ScreenItem{5, 1, "To format a diskette enter: FORMAT d: <cr>  where d: is the drive which the"},
    ScreenItem{6, 1, "diskette to be formatted is in."},
    ScreenItem{7, 1, "Please do not use the /S or /B parameters as these will only reduce the avail-"},
    ScreenItem{8, 1, "able space on the diskette."},
    ScreenItem{13, 26, "DETERMINING DISKETTE CAPACITY"},
    ScreenItem{16, 1, "When the diskette is done formatting a summary of disk space appears on the"},
    ScreenItem{17, 1, "screen.  The last line of this summary will say 'nnnnnn bytes available on"},
    ScreenItem{18, 1, "disk.'  Take this number of bytes and round it down to the nearest thousand."},
    ScreenItem{19, 1, "For example if the message says 362496 then round this down to 362."},
};
inline constexpr ScreenTable DISKETTE_HELP_SCREEN{DISKETTE_HELP_ITEMS, 0};

}  // namespace firedesk
