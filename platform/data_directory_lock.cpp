#include "platform/data_directory_lock.h"

#include <string>
#include <system_error>

namespace firedesk {
namespace {

// The directory as the operator can find it from anywhere: "." is no help
// in a line that another terminal's run left.
std::string shown_path(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::path shown = std::filesystem::absolute(directory, error);
  if (error) return directory.string();
  std::string text = shown.lexically_normal().string();
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

DirectoryLock lock_data_directory(const std::filesystem::path& data_directory, LockMode mode) {
  DirectoryLock lock;
  if (const std::optional<LockRefusal> refusal = lock.try_acquire(data_directory, mode)) {
    throw DataDirectoryInUse("the data directory " + shown_path(data_directory) + " is in use by " +
                             refusal->holder_description() + "; try again when it has finished");
  }
  return lock;
}

}  // namespace firedesk
