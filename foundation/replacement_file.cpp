#include "foundation/replacement_file.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include "foundation/platform_error.h"

namespace firedesk {

namespace {

void copy_contents(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  if (!std::filesystem::exists(from, error)) {
    if (error) throw PlatformError("cannot look for " + from.string(), error.message());
    return;
  }
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
  if (error) throw PlatformError("cannot copy " + from.string() + " to " + to.string(), error.message());
}

}  // namespace

ReplacementFile::ReplacementFile(std::filesystem::path target, std::size_t record_length, Start start)
    : target_(std::move(target)), temporary_(target_.string() + ".NEW") {
  remove_file(temporary_);
  if (start == Start::from_current_contents) copy_contents(target_, temporary_);
  file_.emplace(temporary_, record_length);
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      file_(std::move(other.file_)),
      flushed_(other.flushed_),
      committed_(other.committed_) {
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

void ReplacementFile::flush() {
  if (flushed_) return;
  file_->sync();
  flushed_ = true;
}

void ReplacementFile::commit() {
  flush();
  file_.reset();
  rename_file(temporary_, target_);
  committed_ = true;
}

void ReplacementFile::commit_together(std::span<ReplacementFile* const> replacements) {
  if (replacements.empty()) return;
  std::filesystem::path directory = replacements.front()->target_.parent_path();
  if (directory.empty()) directory = ".";
  for (ReplacementFile* replacement : replacements) {
    if (replacement->target_.parent_path() != replacements.front()->target_.parent_path()) {
      throw std::invalid_argument("replacements in two directories committed together");
    }
  }
  for (ReplacementFile* replacement : replacements) replacement->flush();
  for (ReplacementFile* replacement : replacements) {
    replacement->file_.reset();
    rename_file_unsynced(replacement->temporary_, replacement->target_);
    replacement->committed_ = true;
  }
  sync_directory(directory);
}

}  // namespace firedesk
