#include "foundation/platform_error.h"

#include <cerrno>
#include <cstring>

namespace firedesk {

PlatformError PlatformError::from_errno(const std::string& what_failed) {
  return PlatformError(what_failed, std::strerror(errno));
}

}  // namespace firedesk
