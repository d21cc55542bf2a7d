#pragma once

#include <filesystem>
#include <stdexcept>

#include "foundation/directory_lock.h"

namespace firedesk {

// Another run of firedesk holds the data directory: the line for the
// operator names it ("the data directory /x/y is in use by process 1234
// (firedesk sample --month 3, user clerk, since 2027-01-05 10:32:01); try
// again when it has finished").
class DataDirectoryInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One writer per data directory: every start that may change it (the suite,
// any program, init, sample, import) takes it exclusively, export shared,
// before it looks at a file, and keeps the lock until it ends.
// DataDirectoryInUse when another run holds it; PlatformError when the
// directory cannot be locked at all.
DirectoryLock lock_data_directory(const std::filesystem::path& data_directory, LockMode mode);

}  // namespace firedesk
