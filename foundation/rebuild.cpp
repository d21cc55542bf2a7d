/*
 * Compacts a data file and rebuilds its index in one pass: records not marked deleted are copied,
 * renumbered without gaps, to a temporary data file, and an index entry for each goes to a new
 * index. Both replacements, with those the caller adds, then go into a single commit, so data and
 * index change together. The caller's functions decide what is deleted, what the key is and
 * whether a record is rewritten.
 */
#include "foundation/rebuild.h"

#include <stdexcept>

#include "foundation/commit_journal.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/replacement_file.h"

namespace firedesk {

namespace {

// Compares paths by their text, so the files need not exist yet: "./F.DAT" and "F.DAT" come out
// equal, but links are not resolved.
std::filesystem::path comparable(const std::filesystem::path& path) {
  return std::filesystem::absolute(path).lexically_normal();
}

// Two equal paths would make the rebuild write over a file it still needs. A data file that itself
// ends in .TMP is caught here, since its work path is the same name.
void require_distinct(const std::filesystem::path (&paths)[4]) {
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = i + 1; j < 4; ++j) {
      if (comparable(paths[i]) == comparable(paths[j])) {
        throw std::invalid_argument("the rebuild would use " + paths[i].string() + " twice");
      }
    }
  }
}

}  // namespace

std::filesystem::path rebuild_work_path(const std::filesystem::path& data_path) {
  std::filesystem::path work = data_path;
  work.replace_extension(".TMP");
  return work;
}

std::uint32_t rebuild_without_deleted(const std::filesystem::path& data_path, std::size_t record_length,
                                      const std::filesystem::path& index_path, std::size_t key_length,
                                      const IsDeletedRecord& is_deleted, const RecordKeyOf& key_of) {
  // Empty companions mean no rewrite and no further files in the commit.
  return rebuild_without_deleted(data_path, record_length, index_path, key_length, is_deleted, key_of, {});
}

std::uint32_t rebuild_without_deleted(const std::filesystem::path& data_path, std::size_t record_length,
                                      const std::filesystem::path& index_path, std::size_t key_length,
                                      const IsDeletedRecord& is_deleted, const RecordKeyOf& key_of,
                                      const RebuildCompanions& companions) {
  const std::filesystem::path work_path = rebuild_work_path(data_path);
  const std::filesystem::path new_index_path = index_path.string() + ".NEW";
  require_distinct({data_path, work_path, index_path, new_index_path});

  // Neither temporary holds anything that is not still in the data file:
  // should anything fail, they go and the files stay as they were.
  ReplacementFile work = ReplacementFile::with_temporary(data_path, work_path, record_length);
  ReplacementFile new_index(index_path, index_record_length(key_length));
  RecordFile data(data_path, record_length);
  std::uint32_t kept = 0;
  std::string record;
  // Record numbers start at 1, and the first read that does not return ok ends the pass.
  for (std::uint32_t r = 1; data.read(r, record) == RecordStatus::ok; ++r) {
    if (is_deleted(record)) continue;
    // Tested before the increment, so the highest number an entry can hold is still used.
    if (kept == INDEX_MAX_RECORD_NUMBER) {
      throw PlatformError(data_path.string(), "holds more records than an index entry can number");
    }
    // `kept` is the record's new number: if record 2 of three is deleted, record 3 is written as 2
    // and its index entry says 2.
    ++kept;
    if (companions.rewrite) {
      const std::string rewritten = companions.rewrite(record);
      // Records are found by number at a fixed length, so a rewrite may change the content but not
      // the size.
      if (rewritten.size() != record_length) {
        throw std::length_error("the rewrite of a record of " + data_path.string() + " changed its length");
      }
      work.file().write(kept, rewritten);
    } else {
      work.file().write(kept, record);
    }
    // The key comes from the record as it was read, not from its rewritten form; a rewrite that
    // alters the key field would leave the index on the old key.
    new_index.file().write(kept, encode_index_entry({key_of(record), kept}, key_length));
  }

  // The directory as the paths name it: the commit checks every file it
  // replaces against it, and the data directory is often ".".
  const std::filesystem::path directory = data_path.has_parent_path() ? data_path.parent_path() : ".";
  FileCommit commit(directory,
                    "the compaction of " + data_path.filename().string() + " and " + index_path.filename().string());
  commit.replace(work);
  commit.replace(new_index);
  // The caller keeps ownership of these files; the pointers must be valid, and their contents
  // complete, before the rebuild is called.
  for (ReplacementFile* companion : companions.committed_with) commit.replace(*companion);
  commit.commit();
  return kept;
}

}  // namespace firedesk
