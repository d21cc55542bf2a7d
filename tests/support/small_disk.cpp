#include "tests/support/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "foundation/background_close.h"

namespace firedesk::testing {

SmallDisk::SmallDisk(std::size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  if (::mount("tmpfs", path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) == 0) {
    mounted_ = true;
  } else {
    why_not_ = std::string("cannot mount a small tmpfs: ") + std::strerror(errno);
  }
}

void SmallDisk::fill(std::size_t bytes_free) const {
  // The files a commit of this process removed or replaced give their space
  // back only at their last close, on a thread of its own: measured before
  // those closes end, the disk would be left with more free than asked.
  firedesk::wait_for_background_closes();
  struct statvfs status {};
  if (::statvfs(path().c_str(), &status) != 0) throw std::runtime_error("cannot measure " + path().string());
  const std::size_t available = static_cast<std::size_t>(status.f_bavail) * status.f_frsize;
  if (bytes_free > available) throw std::runtime_error("the disk " + path().string() + " is too small to fill");
  const int fd = ::open((*this / "FILLER").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot make the filler of " + path().string());
  const std::string block(4096, 'F');
  std::size_t left = available - bytes_free;
  while (left > 0) {
    const ssize_t put = ::write(fd, block.data(), std::min(left, block.size()));
    if (put <= 0) break;
    left -= static_cast<std::size_t>(put);
  }
  ::close(fd);
  if (left > 0) throw std::runtime_error("cannot fill " + path().string());
}

bool SmallDisk::make_read_only() const {
  return ::mount(nullptr, path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC,
                 nullptr) == 0;
}

SmallDisk::~SmallDisk() {
  // Detached, so that a file a failed test left open does not keep it.
  if (mounted_) ::umount2(path().c_str(), MNT_DETACH);
}

}  // namespace firedesk::testing
