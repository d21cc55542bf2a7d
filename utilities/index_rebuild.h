#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/record_file.h"
#include "foundation/replacement_file.h"

namespace firedesk {

// A new index for a data file that came back whole from a back-up: entry n
// holds the key of record n (its first `key_length` characters) and n, for
// every record, deleted ones included, so the index names each record once.
// The entries stand in the order of the records: the index is for the sort
// run, which puts them in the order of their keys.
//
// The index is written in full and flushed under a temporary beside
// `index_path`, which stays untouched until the caller commits it (with the
// data file it belongs to). A data file with more records than an index
// entry can number (999999) is a PlatformError naming it, and so is a key
// longer than the records; nothing is left behind then.
ReplacementFile prepare_index_of(RecordFile& data, const std::filesystem::path& index_path, std::size_t key_length);

// The check prepare_index_of makes of a file's records before it writes
// anything, for a step that must know every index of several files can be
// made before it puts any of the files in place: more records than an index
// entry can number is a PlatformError naming `data_name`.
void require_indexable(std::uint32_t record_count, const std::string& data_name);

}  // namespace firedesk
