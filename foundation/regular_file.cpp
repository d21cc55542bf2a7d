/*
 * Opens and reads files only after making sure they are regular ones, and turns each failure into
 * a PlatformError that names the purpose and the file. open_regular_file_if_present() does the
 * opening and checking, open_regular_file() turns its "nothing" into an error, and
 * read_regular_file() builds on that. require_regular_file_or_none() checks by name and opens
 * nothing.
 */
#include "foundation/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "foundation/platform_error.h"

namespace firedesk {
namespace {

constexpr std::size_t MEBIBYTE = 1024 * 1024;

std::string_view type_of_file(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "no file";
}

// The failure of a system call; errno is taken before anything else can
// change it.
PlatformError system_failure(const std::filesystem::path& file, const std::string& what) {
  const int error = errno;
  return PlatformError(what + " " + file.string(), error);
}

PlatformError not_regular(const std::filesystem::path& file, const std::string& what, mode_t mode) {
  return PlatformError(what + " " + file.string(), "it is " + std::string(type_of_file(mode)) + ", not a regular file");
}

// Gives 16777216 as "16 MiB" but 1048577 as "1048577 bytes", so the limit is never rounded in a
// message.
std::string size_text(std::size_t bytes) {
  if (bytes % MEBIBYTE == 0) return std::to_string(bytes / MEBIBYTE) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor open_regular_file(const std::filesystem::path& file, int flags, const std::string& what) {
  std::optional<FileDescriptor> opened = open_regular_file_if_present(file, flags, what);
  if (!opened) {
    // system_failure() takes its reason from errno, which an empty result does not carry.
    errno = ENOENT;
    throw system_failure(file, what);
  }
  return std::move(*opened);
}

std::optional<FileDescriptor> open_regular_file_if_present(const std::filesystem::path& file, int flags,
                                                           const std::string& what) {
  int fd;
  do {
    // O_NONBLOCK keeps the open of a FIFO from waiting for the other end. The mode 0666, less the
    // umask, counts only when `flags` create the file.
    fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  // With O_CREAT, ENOENT means that something else is missing, such as the directory, so it goes
  // on to be reported as a failure.
  if (fd < 0 && errno == ENOENT && (flags & O_CREAT) == 0) return std::nullopt;
  // Owned from here on, so each throw below closes the descriptor. A negative one is never closed.
  FileDescriptor opened(fd);
  if (opened.get() < 0) throw system_failure(file, what);
  struct stat status {};
  // Asks about the open descriptor, not the name, so the file checked is the very one that was
  // opened.
  if (::fstat(opened.get(), &status) != 0) throw system_failure(file, what);
  if (!S_ISREG(status.st_mode)) throw not_regular(file, what, status.st_mode);
  // Clears O_NONBLOCK alone and keeps the other status flags, such as O_APPEND.
  const int status_flags = ::fcntl(opened.get(), F_GETFL);
  if (status_flags < 0 || ::fcntl(opened.get(), F_SETFL, status_flags & ~O_NONBLOCK) != 0) {
    throw system_failure(file, what);
  }
  return opened;
}

std::string read_regular_file(const std::filesystem::path& file, const std::string& what, std::size_t max_bytes) {
  const FileDescriptor fd = open_regular_file(file, O_RDONLY, what);
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) throw system_failure(file, what);
  const auto size = static_cast<std::size_t>(status.st_size);
  if (size > max_bytes) throw PlatformError(what + " " + file.string(), "it is larger than " + size_text(max_bytes));
  // The size is settled here. The loop then gathers short reads until that many bytes have come,
  // and an end of file before that means the file shrank.
  std::string bytes(size, '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw system_failure(file, what);
    if (got == 0) throw PlatformError(what + " " + file.string(), "it shrank while it was read");
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

void require_regular_file_or_none(const std::filesystem::path& file, const std::string& what) {
  // stat follows symbolic links: a link to a regular file passes, and one that leads nowhere
  // counts as no file.
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    if (errno == ENOENT) return;
    throw system_failure(file, what);
  }
  if (!S_ISREG(status.st_mode)) throw not_regular(file, what, status.st_mode);
}

}  // namespace firedesk
