#pragma once

#include <span>
#include <string_view>

#include "foundation/edition.h"
#include "foundation/program.h"

namespace firedesk {

// A program of the suite that a hand-over can name. `entry` is null for a
// program that this build does not have yet.
struct ProgramInfo {
  std::string_view name;
  Edition edition;
  ProgramEntry entry;
};

// The thirteen programs of the suite, FRONTDSK and ZKSORT. A program of the
// suite that meets a missing control record goes back to the menu it was
// called from (menu_return.h); FRONTDSK and ZKSORT read none.
std::span<const ProgramInfo> suite_programs();

// The program of that name, or null when the suite has none.
const ProgramInfo* find_program(std::string_view name);

}  // namespace firedesk
