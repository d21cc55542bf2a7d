#pragma once

#include "foundation/program.h"

namespace firedesk {

// MONTHEND: (described by its builder).
NextProgram run_monthend(ProgramContext& context);

}  // namespace firedesk
