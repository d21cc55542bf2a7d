#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/replacement_file.h"

namespace firedesk {

// Whether a record of a data file is marked deleted; the mark is a field of
// the record.
using IsDeletedRecord = std::function<bool(std::string_view record)>;
// The index key of a record of a data file.
using RecordKeyOf = std::function<std::string(std::string_view record)>;

// The work file a data file is rebuilt into: the data file's name with the
// extension .TMP (ZKR04001.DAT -> ZKR04001.TMP).
std::filesystem::path rebuild_work_path(const std::filesystem::path& data_path);

// Rebuilds a data file without its deleted records, and its index with it.
//
// One pass over the data file writes every record that is not deleted to
// the work file as record w (w = 1, 2, ...) and the index entry of its key
// and w as entry w of a new index, under a temporary name beside the index
// (the index's name followed by .NEW). Only when both are complete and
// flushed does the work file replace the data file and the new index the
// old one, both in one commit (foundation/commit_journal.h). The new index
// is in the order of the records, not of the keys: it is for the sort run.
//
// Returns the number of records kept. A partial record at the end of the
// data file is not a record and is not kept.
//
// Should anything fail before the renames (a read or write, a full disk, the
// key function throwing), the data file and the index are left exactly as
// they were, the work files are removed, and the failure is thrown on
// (PlatformError for the files). More records than an index entry can
// number is a PlatformError too. The data file, its work file, the index and
// its temporary must be four different files of one directory
// (std::invalid_argument).
std::uint32_t rebuild_without_deleted(const std::filesystem::path& data_path, std::size_t record_length,
                                      const std::filesystem::path& index_path, std::size_t key_length,
                                      const IsDeletedRecord& is_deleted, const RecordKeyOf& key_of);

// A kept record as it goes to the work file (decoded and encoded again, so
// that its digit fields come out normalised); the same length as the record.
using RecordRewrite = std::function<std::string(std::string_view record)>;

// What a compaction needs besides its files: how a kept record is written,
// and the replacements that take their places in the same commit as the
// data file and its index (the sort request that hands the new index to the
// sort run, a program's own state), so that a kill leaves all or none.
struct RebuildCompanions {
  RecordRewrite rewrite;                         // empty: a kept record is written as it stands
  std::vector<ReplacementFile*> committed_with;  // must live until the rebuild returns
};

// rebuild_without_deleted as above, with each kept record rewritten and the
// companions committed with the two files. A rewrite of the wrong length is
// std::length_error and nothing is replaced. Should anything fail, the
// companions are left uncommitted for their owner, as they were.
std::uint32_t rebuild_without_deleted(const std::filesystem::path& data_path, std::size_t record_length,
                                      const std::filesystem::path& index_path, std::size_t key_length,
                                      const IsDeletedRecord& is_deleted, const RecordKeyOf& key_of,
                                      const RebuildCompanions& companions);

}  // namespace firedesk
