#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "foundation/console.h"
#include "foundation/drives.h"
#include "foundation/platform_error.h"

namespace firedesk {

// The one screen of the suite for a diskette drive that fails under a
// program: the drive not ready (its directory is not there: the stick is not
// mounted), the diskette write-protected (a read-only directory or mount), or
// any other failure to write or read it. The operator puts a diskette in (or
// mounts the stick, or the same diskette back) and presses Enter to try
// again, or F1 to abandon the step, which the caller then ends as its own F1
// would at that point. None of these ends the suite.
enum class DisketteFault { cannot_write, cannot_read };

// Reports a diskette that cannot be written or read, with `reason` (in
// capitals), and waits: true when the operator has put a diskette in and
// pressed Enter, false for F1 (abandon the run).
bool ask_after_diskette_fault(Console& console, DisketteFault fault, std::string_view reason);

// What the fault screen says of `error`, a failure to write or read the
// diskette in `drive`: "DRIVE A IS NOT READY" when the drive holds no
// diskette now, "DISKETTE IN DRIVE A IS WRITE-PROTECTED" when the system
// refused a write for the medium or its permissions (EROFS, EACCES, EPERM),
// or else the failure's own reason in capitals ("NO SPACE LEFT ON DEVICE").
std::string diskette_fault_reason(DisketteFault fault, const Drives& drives, char drive, const std::exception& error);

// The reason a failure gives, in capitals: "NO SPACE LEFT ON DEVICE".
std::string diskette_fault_reason(const std::exception& error);

// "DRIVE A IS NOT READY".
std::string drive_not_ready_reason(char drive);

// "DISKETTE IN DRIVE A IS WRITE-PROTECTED".
std::string write_protected_reason(char drive);

// Runs `step`, which writes or reads the diskette in `drive`, until it goes
// through: a PlatformError from it is reported on the fault screen, and Enter
// runs the whole step again on the diskette then in the drive, so the step
// must start from its beginning each time (a file written whole, not
// appended to). true once the step has gone through; false after F1.
template <typename Step>
bool retry_diskette_step(Console& console, const Drives& drives, char drive, DisketteFault fault, Step&& step) {
  for (;;) {
    try {
      step();
      return true;
    } catch (const PlatformError& error) {
      if (!ask_after_diskette_fault(console, fault, diskette_fault_reason(fault, drives, drive, error))) return false;
    }
  }
}

}  // namespace firedesk
