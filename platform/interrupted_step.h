#pragma once

#include <filesystem>
#include <ostream>

namespace firedesk {

// The first thing every start of firedesk in a data directory does, before
// a program or a tool touches a file: a step that a kill or a power cut
// interrupted in the middle of its commit is finished, and the temporaries
// of one that never reached its commit are removed. When a step was
// finished, one line on `notes` says which. A journal that cannot be
// finished is a PlatformError, and the suite does not start.
void finish_interrupted_step(const std::filesystem::path& data_directory, std::ostream& notes);

}  // namespace firedesk
