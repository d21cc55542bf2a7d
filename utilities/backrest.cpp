#include "utilities/backrest.h"

#include <stdexcept>

namespace firedesk {

NextProgram run_backrest(ProgramContext&) { throw std::logic_error("BACKREST is being built"); }

}  // namespace firedesk
