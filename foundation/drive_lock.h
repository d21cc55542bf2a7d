#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "foundation/directory_lock.h"
#include "foundation/drives.h"
#include "foundation/platform_error.h"

namespace firedesk {

// The diskette in a drive held by another process: another installation
// that names the same drive (a stick both have mounted), or another run.
// The program shows it as it shows a drive that is not ready, with reason().
class DriveInUse : public PlatformError {
 public:
  DriveInUse(char drive, std::string reason)
      : PlatformError(std::string("drive ") + drive, reason), reason_(std::move(reason)) {}

  // "DRIVE A IS IN USE BY PROCESS 1234 (FIREDESK MONTHEND, USER CLERK)",
  // fitted to the fault screen.
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// The lock of the diskette in one drive while a program writes or reads a
// set on it, so that one installation's pieces never go between another's
// nor are read while they are written: exclusive for writing, shared for
// reading. Held on the directory in the drive (device and inode), not on
// the letter: another diskette put in is locked anew.
class DriveLock {
 public:
  // Holds the lock of the directory now in `drive` in `mode`: kept while
  // that directory stays in the drive, taken anew when another is in. Holds
  // nothing when the drive is not ready (the caller finds that out) or its
  // directory is `data_directory`, which the run holds already. DriveInUse
  // when another process (or another lock of this one) holds it;
  // PlatformError when the directory cannot be locked at all.
  void hold(const Drives& drives, char drive, const std::filesystem::path& data_directory, LockMode mode);

  // Lets go, while the operator changes the diskette: a stick that the
  // program holds open cannot be unmounted.
  void release() { lock_.release(); }

 private:
  DirectoryLock lock_;
  LockMode mode_ = LockMode::exclusive;
};

// What the fault screen says of a drive that `refusal` keeps: the holder
// named as fully as fits the screen's line of 78 characters, in capitals.
std::string drive_in_use_reason(char drive, const LockRefusal& refusal);

}  // namespace firedesk
