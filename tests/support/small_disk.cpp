#include "tests/support/small_disk.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace firedesk::testing {

SmallDisk::SmallDisk(std::size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  if (::mount("tmpfs", path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) == 0) {
    mounted_ = true;
  } else {
    why_not_ = std::string("cannot mount a small tmpfs: ") + std::strerror(errno);
  }
}

SmallDisk::~SmallDisk() {
  // Detached, so that a file a failed test left open does not keep it.
  if (mounted_) ::umount2(path().c_str(), MNT_DETACH);
}

}  // namespace firedesk::testing
