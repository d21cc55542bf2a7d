#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

#include "foundation/lock_holder.h"

namespace firedesk {

// A kernel advisory lock (flock(2)) on a directory itself: no lock file is
// made, in the data directory or on a diskette, and the kernel lets go of it
// when its process ends however it ends, so a kill leaves no stale lock. The
// descriptor is closed on exec, so a printer command started by the suite
// does not keep it. Never waits: a lock that another process holds is
// refused at once.
//
// Two locks of one process on one directory are two open files, and the
// kernel keeps them apart as it does two processes: a caller that may meet
// a directory it already holds asks `locks` first.
enum class LockMode {
  exclusive,  // one writer
  shared,     // readers, together, while no writer
};

// Why a lock was refused: the holder as far as it can be found.
struct LockRefusal {
  std::optional<LockHolder> holder;  // nullopt: it ended meanwhile, or cannot be seen

  // "process 1234 (firedesk sample --month 3, user clerk, since ...)", or
  // words that say the holder cannot be named.
  std::string holder_description() const;
};

class DirectoryLock {
 public:
  DirectoryLock() = default;
  ~DirectoryLock() { release(); }
  DirectoryLock(DirectoryLock&& other) noexcept;
  DirectoryLock& operator=(DirectoryLock&& other) noexcept;
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // Locks `directory` in `mode`, letting go of whatever this object held
  // before. nullopt: it is held from now on. A refusal when another process
  // (or another lock of this one) holds it in a mode that excludes `mode`.
  // PlatformError when the directory cannot be opened or the lock fails for
  // any other reason.
  std::optional<LockRefusal> try_acquire(const std::filesystem::path& directory, LockMode mode);

  // Lets go of the lock, if any.
  void release();

  bool held() const { return fd_ >= 0; }

  // Whether this object holds the lock of `directory` (the same device and
  // inode, whatever the path); false when it holds none or the directory is
  // not there.
  bool locks(const std::filesystem::path& directory) const;

 private:
  int fd_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

// Whether two paths name one directory (the same device and inode); false
// when either is not there.
bool same_directory(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace firedesk
