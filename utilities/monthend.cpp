#include "utilities/monthend.h"

#include <stdexcept>

namespace firedesk {

NextProgram run_monthend(ProgramContext&) { throw std::logic_error("MONTHEND is being built"); }

}  // namespace firedesk
