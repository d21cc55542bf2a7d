#pragma once

#include "foundation/program.h"

namespace firedesk {

// FRONTDSK, the package's main menu: 1 starts REPORTER (incident reports),
// 2 starts TOOLMENU (the utilities), F1 ends the suite.
NextProgram run_frontdsk(ProgramContext& context);

}  // namespace firedesk
