#include "foundation/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "foundation/platform_error.h"

namespace firedesk {

std::string LockRefusal::holder_description() const {
  if (holder) return holder->description();
  return "a process that cannot be named (it may have just ended, or it runs out of this one's sight)";
}

DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), device_(other.device_), inode_(other.inode_) {}

DirectoryLock& DirectoryLock::operator=(DirectoryLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
    device_ = other.device_;
    inode_ = other.inode_;
  }
  return *this;
}

std::optional<LockRefusal> DirectoryLock::try_acquire(const std::filesystem::path& directory, LockMode mode) {
  release();
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw PlatformError::from_errno("cannot open the directory " + directory.string() + " to lock it");
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    const int error = errno;
    close(fd);
    throw PlatformError("cannot look at the directory " + directory.string() + " to lock it", error);
  }
  int result = 0;
  do {
    result = flock(fd, (mode == LockMode::exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) return LockRefusal{find_lock_holder(directory)};
    throw PlatformError("cannot lock the directory " + directory.string(), error);
  }
  fd_ = fd;
  device_ = status.st_dev;
  inode_ = status.st_ino;
  return std::nullopt;
}

void DirectoryLock::release() {
  // Closing the only descriptor of the open file lets go of its lock.
  if (fd_ >= 0) close(std::exchange(fd_, -1));
}

bool DirectoryLock::locks(const std::filesystem::path& directory) const {
  if (fd_ < 0) return false;
  struct stat status {};
  return stat(directory.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_;
}

bool same_directory(const std::filesystem::path& first, const std::filesystem::path& second) {
  struct stat first_status {}, second_status {};
  return stat(first.c_str(), &first_status) == 0 && stat(second.c_str(), &second_status) == 0 &&
         first_status.st_dev == second_status.st_dev && first_status.st_ino == second_status.st_ino;
}

}  // namespace firedesk
