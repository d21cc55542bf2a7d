#pragma once

#include <stdexcept>
#include <string>

namespace firedesk {

// An unforeseen failure of a file or a device: a file that cannot be opened,
// read, written or renamed, a drive that is not ready, a full disk, a corrupt
// input. It names what failed and why; the launcher catches it once, restores
// the terminal and reports it as one line. Nothing catches it halfway.
class PlatformError : public std::runtime_error {
 public:
  PlatformError(const std::string& what_failed, const std::string& why)
      : std::runtime_error(what_failed + ": " + why) {}

  // The failure of a system call, `why` taken from errno.
  static PlatformError from_errno(const std::string& what_failed);
};

}  // namespace firedesk
