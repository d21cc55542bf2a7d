#include "utilities/diskette_fault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

// What the fault screen says of a failure on drive A, whose diskette is in
// unless the case takes it out.
struct ReasonCase {
  const char* name;
  bool drive_ready;
  DisketteFault fault;
  int error_number;  // 0: a failure that is no system call's
  const char* reason;
};

constexpr ReasonCase REASON_CASES[] = {
    {"no diskette, writing", false, DisketteFault::cannot_write, ENOENT, "DRIVE A IS NOT READY"},
    {"no diskette, reading", false, DisketteFault::cannot_read, EIO, "DRIVE A IS NOT READY"},
    {"read-only mount", true, DisketteFault::cannot_write, EROFS, "DISKETTE IN DRIVE A IS WRITE-PROTECTED"},
    {"read-only directory", true, DisketteFault::cannot_write, EACCES, "DISKETTE IN DRIVE A IS WRITE-PROTECTED"},
    {"not permitted", true, DisketteFault::cannot_write, EPERM, "DISKETTE IN DRIVE A IS WRITE-PROTECTED"},
    {"full", true, DisketteFault::cannot_write, ENOSPC, "NO SPACE LEFT ON DEVICE"},
    // Reading is never refused for write protection: a file that cannot be
    // read says why.
    {"unreadable file", true, DisketteFault::cannot_read, EACCES, "PERMISSION DENIED"},
    {"no system call", true, DisketteFault::cannot_write, 0, "SHRANK WHILE IT WAS READ"},
};

TEST(DisketteFault, ReasonNamesTheDriveForNotReadyAndWriteProtected) {
  testing::TempDirectory dir;
  for (const ReasonCase& test : REASON_CASES) {
    Drives drives;
    drives.insert('A', test.drive_ready ? dir.path() : dir / "not-mounted");
    const PlatformError error = test.error_number == 0
                                    ? PlatformError("cannot read A:\\F.BUP", "shrank while it was read")
                                    : PlatformError("cannot open A:\\F.BUP", test.error_number);
    EXPECT_EQ(diskette_fault_reason(test.fault, drives, 'A', error), test.reason) << test.name;
  }
}

}  // namespace
}  // namespace firedesk
