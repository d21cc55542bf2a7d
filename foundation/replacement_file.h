#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "foundation/record_file.h"

namespace firedesk {

// The new contents of a record file, written beside it under a temporary
// name (the file's name followed by .NEW) and put in its place only by
// commit(): the temporary is flushed and renamed over the file, and the
// directory flushed. Until then the file itself is untouched, so a program
// that prepares several files can write them all in full before it replaces
// the first, and a failure on the way (a full disk, say) leaves every file
// as it was: a replacement that is never committed removes its temporary.
class ReplacementFile {
 public:
  enum class Start { empty, from_current_contents };

  // `from_current_contents` starts the temporary as a copy of the file (an
  // empty one when the file does not exist), for appending.
  ReplacementFile(std::filesystem::path target, std::size_t record_length, Start start = Start::empty);
  // New contents, empty at first, under a temporary name of the caller's
  // (a compaction's work file, ZKR04001.TMP), beside the file.
  static ReplacementFile with_temporary(std::filesystem::path target, std::filesystem::path temporary,
                                        std::size_t record_length);
  ~ReplacementFile();
  ReplacementFile(ReplacementFile&&) noexcept;
  ReplacementFile& operator=(ReplacementFile&&) = delete;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  RecordFile& file() { return *file_; }
  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& temporary() const { return temporary_; }

  // Flushes the new contents to the disk without replacing the file yet.
  void flush();
  // Flushes (when not done yet) and renames the new contents over the file.
  void commit();

  // For a commit journal that now names the temporary: closes the new
  // contents, which must have been flushed, and leaves the temporary to the
  // journal. It is no longer removed when the replacement goes.
  void hand_over_temporary();

 private:
  ReplacementFile(std::filesystem::path target, std::filesystem::path temporary, std::size_t record_length,
                  Start start);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::optional<RecordFile> file_;
  bool flushed_ = false;
  bool committed_ = false;
};

}  // namespace firedesk
