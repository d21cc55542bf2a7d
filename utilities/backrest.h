#pragma once

#include "foundation/program.h"

namespace firedesk {

// BACKREST: (described by its builder).
NextProgram run_backrest(ProgramContext& context);

}  // namespace firedesk
