/*
 * Writes a file's new contents under a temporary name and renames them over the target on commit.
 * committed_ decides who looks after the temporary: while it is false the destructor removes it,
 * and commit(), hand_over_temporary() and a move from the object set it. All three also close the
 * file, so file() must not be used afterwards.
 */
#include "foundation/replacement_file.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include "foundation/platform_error.h"

namespace firedesk {

namespace {

void copy_contents(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  // exists() returns false on a failure as well; only `error` tells that from a missing file.
  if (!std::filesystem::exists(from, error)) {
    if (error) throw PlatformError("cannot look for " + from.string(), error.message());
    return;
  }
  copy_file_contents(from, to);
}

}  // namespace

ReplacementFile::ReplacementFile(std::filesystem::path target, std::size_t record_length, Start start)
    : ReplacementFile(target, target.string() + ".NEW", record_length, start) {}

ReplacementFile::ReplacementFile(std::filesystem::path target, std::filesystem::path temporary,
                                 std::size_t record_length, Start start)
    : target_(std::move(target)), temporary_(std::move(temporary)) {
  // A temporary left from an earlier run goes first, so that none of its records end up in the new
  // contents.
  remove_file(temporary_);
  if (start == Start::from_current_contents) copy_contents(target_, temporary_);
  file_.emplace(temporary_, record_length);
}

ReplacementFile ReplacementFile::with_temporary(std::filesystem::path target, std::filesystem::path temporary,
                                                std::size_t record_length) {
  return ReplacementFile(std::move(target), std::move(temporary), record_length, Start::empty);
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      file_(std::move(other.file_)),
      flushed_(other.flushed_),
      committed_(other.committed_) {
  // A moved-from optional still holds a value, so it is emptied here. Setting committed_ keeps the
  // old object from removing the temporary that now belongs to this one.
  other.file_.reset();
  other.committed_ = true;
}

ReplacementFile::~ReplacementFile() {
  if (committed_) return;
  file_.reset();
  try {
    remove_file(temporary_);
  } catch (const PlatformError&) {
    // The failure that abandoned the replacement is the one to report.
  }
}

// Syncs once only, so call it after the last write through file().
void ReplacementFile::flush() {
  if (flushed_) return;
  file_->sync();
  flushed_ = true;
}

void ReplacementFile::commit() {
  flush();
  file_.reset();
  // Set as committed only after the rename: if that throws, the destructor still removes the
  // temporary.
  rename_file(temporary_, target_);
  committed_ = true;
}

void ReplacementFile::hand_over_temporary() {
  if (!flushed_) throw std::logic_error("the new contents of " + target_.string() + " were not flushed");
  file_.reset();
  committed_ = true;
}

}  // namespace firedesk
