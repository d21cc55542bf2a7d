#pragma once

#include "foundation/program.h"

namespace firedesk {

// ZKS00099, the key check: a screen that a department runs to see what its
// terminal's keys deliver to the programs. It installs the function-key table
// as every program does, then shows for each key read the code the programs
// receive ("LAST KEY: CHARACTER 13", "LAST KEY: EXTENDED 72"), the number of
// keys read so far, and the keys before it. F1 (character 1) ends the suite.
NextProgram run_key_check(ProgramContext& context);

}  // namespace firedesk
