#pragma once

#include <array>

#include "foundation/program.h"
#include "foundation/screen_table.h"

namespace firedesk {

// The notice the two menu programs show when they start from FRONTDSK: the
// suite carries material from NFPA 901, and the NFPA answers for neither the
// program nor what it prints. Seven lines at column 13 on every other row
// from row 7, with no screen id.
inline constexpr std::array OPENING_NOTICE_ITEMS = {
    ScreenItem{7, 13, "This program includes material from NFPA 901,"},
    ScreenItem{9, 13, "Uniform Coding for Fire Protection, of the"},
    ScreenItem{11, 13, "National Fire Protection Association (NFPA)."},
    ScreenItem{13, 13, "The NFPA is not responsible for the accuracy"},
    ScreenItem{15, 13, "of this program, of the codes and descriptions"},
    ScreenItem{17, 13, "it shows, or of the reports and other output"},
    ScreenItem{19, 13, "that it prints."},
};
inline constexpr ScreenTable OPENING_NOTICE_SCREEN{OPENING_NOTICE_ITEMS, 0};

// How long the notice stands; no key is waited for.
inline constexpr std::chrono::seconds OPENING_NOTICE_PAUSE{3};

// Puts the cursor at (1, 1), hidden, paints the notice and pauses for
// OPENING_NOTICE_PAUSE.
void show_opening_notice(ProgramContext& context);

}  // namespace firedesk
