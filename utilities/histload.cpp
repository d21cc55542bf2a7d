#include "utilities/histload.h"

#include <stdexcept>

namespace firedesk {

NextProgram run_histload(ProgramContext&) { throw std::logic_error("HISTLOAD is being built"); }

}  // namespace firedesk
