#pragma once

#include <cstddef>
#include <filesystem>

#include "foundation/program.h"

namespace firedesk {

// Sorts a file of fixed-length records in place into ascending order of
// their bytes over the whole record. The sorted file is written in full and
// renamed over the old one, so a failure leaves the file as it was. A file
// that cannot be read, is not a regular file (a FIFO, a device, a directory:
// refused without waiting on it), or whose length is not a multiple of the
// record length, is a PlatformError and stays untouched.
void sort_record_file(const std::filesystem::path& file, std::size_t record_length);

// ZKSORT: reads the sort request in ZKSORTK.DAT (leaving the file in place),
// sorts the named file of the data directory and hands over to the program
// the request names. A request that names no program of the suite, or
// ZKSORT itself, to start after the sort is a PlatformError before anything
// is sorted.
NextProgram run_zksort(ProgramContext& context);

}  // namespace firedesk
