#pragma once

#include <filesystem>
#include <ostream>

#include "foundation/drives.h"

namespace firedesk {

// The first thing every start of firedesk in a data directory does, before
// a program or a tool touches a file, so that a run that a kill or a power
// cut stopped anywhere leaves the directory as before its step or as after
// it:
// - a step stopped in the middle of its commit is finished, and the
//   temporaries of one that never reached its commit are removed, in the
//   data directory and on the diskettes in the drives;
// - a sort that a sort request still asks for is carried out again, since
//   the kill may have come before the sort; not when the start is ZKSORT's
//   own (`InterruptedSort::left_to_zksort`), which sorts it anyway.
// When a step was finished, one line on `notes` says which. A journal that
// cannot be finished, and a sort request that no program of the suite makes,
// are a PlatformError, and the suite does not start (the request stays in
// ZKSORTK.DAT, and every start reports it again); a diskette whose
// temporaries cannot be removed (write-protected, or held by another run
// that writes it) keeps them, with one line on `notes` that names the
// drive, and the suite starts.
enum class InterruptedSort { sorted_again, left_to_zksort };
void finish_interrupted_step(const std::filesystem::path& data_directory, const Drives& drives, InterruptedSort sort,
                             std::ostream& notes);

}  // namespace firedesk
