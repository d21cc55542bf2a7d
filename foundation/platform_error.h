#pragma once

#include <stdexcept>
#include <string>

#include "foundation/escaped_text.h"

namespace firedesk {

// An unforeseen failure of a file or a device: a file that cannot be opened,
// read, written or renamed, a drive that is not ready, a full disk, a corrupt
// input. It names what failed and why; the launcher catches it once, restores
// the terminal and reports it as one line. Nothing catches it halfway.
// Control characters in either text (a file name read from a file) are
// escaped, so that a NUL cannot cut the message short.
class PlatformError : public std::runtime_error {
 public:
  PlatformError(const std::string& what_failed, const std::string& why)
      : std::runtime_error(escape_control_characters(what_failed) + ": " + escape_control_characters(why)) {}

  // The failure of a system call that gave `error_number` (an errno value):
  // its text is the why, and the number stays for a caller that tells one
  // failure from another (a diskette that is write-protected).
  PlatformError(const std::string& what_failed, int error_number);

  // The failure of a system call, `why` taken from errno.
  static PlatformError from_errno(const std::string& what_failed);

  // The errno value of a failed system call; 0 for any other failure.
  int error_number() const { return error_number_; }

 private:
  int error_number_ = 0;
};

}  // namespace firedesk
