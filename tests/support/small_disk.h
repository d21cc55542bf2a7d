#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/temp_directory.h"

namespace firedesk::testing {

// A file system of its own, `bytes` large (a tmpfs mounted on a fresh
// temporary directory), that a test fills to see how a full disk is
// reported. Mounting needs root; where it is not permitted, mounted() is
// false and why_not() says why, and the test skips. Unmounted, with
// everything on it, when the object goes.
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& why_not() const { return why_not_; }
  const std::filesystem::path& path() const { return directory_.path(); }
  std::filesystem::path operator/(std::string_view name) const { return directory_ / name; }

  // Fills the disk with a file FILLER, leaving `bytes_free` of it free (0:
  // up to its last byte).
  void fill(std::size_t bytes_free = 0) const;

  // Remounts the disk read-only, as a write-protected diskette is: every
  // write fails with EROFS, for root too. false when the remount fails.
  bool make_read_only() const;

 private:
  TempDirectory directory_;
  bool mounted_ = false;
  std::string why_not_;
};

}  // namespace firedesk::testing
