#pragma once

#include "foundation/program.h"

namespace firedesk {

// HISTLOAD: (described by its builder).
NextProgram run_histload(ProgramContext& context);

}  // namespace firedesk
