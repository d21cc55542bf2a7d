#include "tests/support/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace firedesk::testing {

SmallDisk::SmallDisk(std::size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  if (::mount("tmpfs", path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) == 0) {
    mounted_ = true;
  } else {
    why_not_ = std::string("cannot mount a small tmpfs: ") + std::strerror(errno);
  }
}

void SmallDisk::fill() const {
  const int fd = ::open((*this / "FILLER").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot make the filler of " + path().string());
  const std::string block(4096, 'F');
  // The last write that fits only in part is cut short; the one after it
  // fails.
  ssize_t put;
  do {
    put = ::write(fd, block.data(), block.size());
  } while (put > 0);
  const int error = put < 0 ? errno : ENOSPC;
  ::close(fd);
  if (error != ENOSPC) throw std::runtime_error("filling " + path().string() + ": " + std::strerror(error));
}

SmallDisk::~SmallDisk() {
  // Detached, so that a file a failed test left open does not keep it.
  if (mounted_) ::umount2(path().c_str(), MNT_DETACH);
}

}  // namespace firedesk::testing
