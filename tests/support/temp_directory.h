#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace firedesk::testing {

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / std::string(name); }

 private:
  std::filesystem::path path_;
};

// Whole-file helpers for fixtures.
void write_file(const std::filesystem::path& path, std::string_view bytes);
std::string read_file(const std::filesystem::path& path);

// Every file of a directory, by name, with its bytes: two snapshots are
// equal when no file was added, removed or changed.
using DirectorySnapshot = std::map<std::string, std::string>;
DirectorySnapshot snapshot(const std::filesystem::path& directory);

}  // namespace firedesk::testing
