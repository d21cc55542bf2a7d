#pragma once

#include <string_view>

namespace firedesk {

// The NFPA 901 code descriptions delivered with the suite
// (data/nfpa901_codes.txt, built into the program), the source of a new
// installation's ZKR06001.DAT.
std::string_view builtin_code_list();

}  // namespace firedesk
