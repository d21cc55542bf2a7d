#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace firedesk {

// A file descriptor that closes itself.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Opens `file` with the open(2) `flags` and makes sure that it is a regular
// file. The open never waits: a FIFO would hold a plain open for ever, and a
// device or a directory is no file to read or write. Once the file is known
// to be regular, its reads and writes block as usual. Throws PlatformError
// naming `what` and the file ("sort file ZKR04001.IDX: it is a FIFO, not a
// regular file") when the file cannot be opened or is not a regular file.
FileDescriptor open_regular_file(const std::filesystem::path& file, int flags, const std::string& what);

// The same, with nothing when there is no file of that name and `flags` do
// not create one.
std::optional<FileDescriptor> open_regular_file_if_present(const std::filesystem::path& file, int flags,
                                                           const std::string& what);

// The whole of a regular file, read through open_regular_file. A file larger
// than `max_bytes` is refused before anything is read ("it is larger than
// 16 MiB"), and so is one that shrinks while it is read; bytes it gains
// meanwhile are not read. PlatformError naming `what` and the file.
std::string read_regular_file(const std::filesystem::path& file, const std::string& what,
                              std::size_t max_bytes = static_cast<std::size_t>(-1));

// Makes sure that `file` is a regular file or names none yet (a file to be
// created). PlatformError naming `what` and the file otherwise.
void require_regular_file_or_none(const std::filesystem::path& file, const std::string& what);

}  // namespace firedesk
