/*
 * Builds the error's text from an errno value through the two-string constructor, so its escaping
 * applies here too.
 */
#include "foundation/platform_error.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace firedesk {

PlatformError::PlatformError(const std::string& what_failed, int error_number)
    : PlatformError(what_failed, std::string(std::strerror(error_number))) {
  error_number_ = error_number;
}

PlatformError PlatformError::from_errno(const std::string& what_failed) {
  // Copied first, since building the error may itself overwrite errno.
  const int error = errno;
  return PlatformError(what_failed, error);
}

}  // namespace firedesk
