#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/program.h"
#include "foundation/sort_handoff.h"

namespace firedesk {

// Sorts a file of fixed-length records in place into ascending order of
// their bytes over the whole record. The sorted file is written in full and
// renamed over the old one, so a failure leaves the file as it was. A file
// that cannot be read, is not a regular file (a FIFO, a device, a directory:
// refused without waiting on it), or whose length is not a multiple of the
// record length, is a PlatformError and stays untouched.
void sort_record_file(const std::filesystem::path& file, std::size_t record_length);

// Why ZKSORT cannot carry out a sort request (it names no program of the
// suite but ZKSORT to start after the sort, the file it names is no plain
// file name of the data directory or no file of the suite, its record length
// is no whole number of bytes, or the request as a whole is none that a
// program of the suite makes: suite_sort_requests.h), or nothing when it can.
std::optional<std::string> sort_request_problem(const SortHandoffRecord& request);

// A sort that a kill may have stopped: a run killed between a sort request
// and the program that reads it leaves the request in ZKSORTK.DAT, and the
// program resumed there would take the file as sorted. Sorting again is
// harmless (a sorted file sorts to itself), so at a start a request that
// ZKSORT could carry out is carried out again; one whose file is not there
// or not of whole records is left to the program that reads it, which
// reports it. A record that asks for no sort is left as it is. Any other
// record (damaged, or made by hand) is a PlatformError naming ZKSORTK.DAT:
// nothing is sorted and the file stays, so that every start reports it
// until the operator removes it.
void finish_interrupted_sort(const std::filesystem::path& data_directory);

// ZKSORT: reads the sort request in ZKSORTK.DAT (leaving the file in place),
// sorts the named file of the data directory and hands over to the program
// the request names. A request that names no program of the suite, or
// ZKSORT itself, to start after the sort is a PlatformError before anything
// is sorted.
NextProgram run_zksort(ProgramContext& context);

}  // namespace firedesk
