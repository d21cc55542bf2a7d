#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "foundation/index_image.h"
#include "foundation/record_image.h"

namespace firedesk {

// The kinds of record that the suite's indexed files hold (the working
// files, their month-end copies, the history and the year to date), each
// with its index keyed by report number (incidents) or by casualty or
// comment key.
enum class IndexedRecordKind { incident, civilian_casualty, comment_page, fire_service_casualty };

// A data file and its index as they stand, each with the bytes at its end
// that make no whole record or entry (a file cut short, or one with a
// piece added).
struct IndexedFileImage {
  RecordImage records;
  std::size_t record_trailing_bytes = 0;
  IndexImage index;
  std::size_t index_trailing_bytes = 0;
};

// Reads `data_file` and `index_file` of `data_directory` as files of
// `kind`. A missing file reads as an empty one and is not created; anything
// but a regular file in its place (a directory, a FIFO, a device), and a
// file that cannot be read, is a PlatformError naming it, before anything
// is opened.
IndexedFileImage read_indexed_file(const std::filesystem::path& data_directory, std::string_view data_file,
                                   std::string_view index_file, IndexedRecordKind kind);

// Checks that the index lists every record of the data file once, under
// the record's own key, for a pass that walks the data file record by
// record (a compaction) and builds a new index from it: a record that no
// entry names would be taken in without a word, and a partial one dropped.
// In turn: both files hold whole records and entries only; the index holds
// as many entries as the data file records; each entry names a record of
// the file that no earlier entry names, whose key is the entry's. The first
// mismatch is a PlatformError worded as the working-file check words its
// own (records/working_file_check.h), e.g. "HSTY4001.IDX entry 3: names
// record 2 of HSTY4001.DAT, as entry 1 does". The order of the keys is not
// checked: an index of the year to date holds one sorted run a month. One
// pass over the index.
void check_index_lists_every_record(const IndexedFileImage& file, IndexedRecordKind kind);

}  // namespace firedesk
