#pragma once

#include <filesystem>
#include <optional>

#include "foundation/replacement_file.h"
#include "foundation/sort_handoff.h"
#include "maintenance/deletion_flags.h"

namespace firedesk {

// The restart point DELREPRT resumes at after the sort of file `file`'s new
// index: "1" to "4" for ZKR04001 to ZKR04004.
char restart_point_after_compaction(DeletedFile file);

// The file whose compaction (and sort) a restart point follows; nullopt for
// any point that is not "1" to "4".
std::optional<DeletedFile> compaction_before(char restart_point);

// The sort request that hands file `file`'s new index to ZKSORT, with
// DELREPRT to run next at restart_point_after_compaction(file).
SortHandoffRecord compaction_sort_request(DeletedFile file);

// Compacts one of the four files: every record not marked deleted is kept,
// decoded and encoded again, and numbered from 1 in a new index of its keys
// (in the order of the records, for the sort run); a work file left by an
// interrupted run is discarded first. The data file, its index, the sort
// request for the index and, when given, `flags` (DLTFLAG.DAT) take their
// places in one commit, so a kill leaves either the file as it was with the
// earlier sort request, or the file compacted with the request to sort its
// new index. EOD04.DAT is not changed. Failures as rebuild_without_deleted
// (foundation/rebuild.h): the files stay as they were.
void compact_deleted_file(const std::filesystem::path& data_directory, DeletedFile file, ReplacementFile* flags);

// The files that hold at least one record marked deleted, each scanned once:
// what a resumed run compacts when DLTFLAG.DAT is missing or damaged. A
// missing file holds none.
DeletionFlags find_marked_files(const std::filesystem::path& data_directory);

// The files whose deletions a run that was stopped before it left (a kill,
// a power cut) never compacted: those whose count in EOD04.DAT record 1 is
// below the number of entries of their index. Until they are compacted the
// other programs refuse the month, since the counts and the indexes
// disagree. A missing EOD04.DAT or index counts as nothing to finish.
DeletionFlags find_unfinished_deletions(const std::filesystem::path& data_directory);

}  // namespace firedesk
