#pragma once

#include <string>

#include "foundation/screen.h"

namespace firedesk::testing {

// The screen as 25 lines of 80 characters joined by line feeds, trailing
// blanks of each line removed, for readable comparisons in tests.
std::string screen_lines(const Screen& screen);

}  // namespace firedesk::testing
