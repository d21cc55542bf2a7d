// The screen that reports a diskette the machine cannot write or read: the
// operator puts another diskette in (or the same one back) and goes on, or
// abandons the run. DOS asked "Abort, Retry" here; the suite itself had no
// answer, and the run simply ended.
#include "utilities/diskette_fault.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

#include "foundation/drive_lock.h"
#include "foundation/screen_waits.h"

namespace firedesk {
namespace {

constexpr std::size_t SCREEN_WIDTH = 80;

void write_centred(Screen& screen, int row, std::string_view text) {
  text = text.substr(0, SCREEN_WIDTH - 2);
  screen.write_at(row, 1 + static_cast<int>((SCREEN_WIDTH - text.size()) / 2), text);
}

}  // namespace

std::string diskette_fault_reason(const std::exception& error) {
  // A platform error reads "what failed: why"; the operator needs the why.
  std::string_view text = error.what();
  const std::size_t colon = text.rfind(": ");
  if (colon != std::string_view::npos) text = text.substr(colon + 2);
  std::string reason(text);
  std::transform(reason.begin(), reason.end(), reason.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return reason;
}

std::string diskette_fault_reason(DisketteFault fault, const Drives& drives, char drive, const std::exception& error) {
  // The drive is looked at after the failure: a stick pulled out in the
  // middle of a write fails with whatever the system said then.
  if (!drives.is_ready(drive)) return drive_not_ready_reason(drive);
  if (const auto* in_use = dynamic_cast<const DriveInUse*>(&error)) return in_use->reason();
  if (fault == DisketteFault::cannot_write) {
    if (const auto* platform_error = dynamic_cast<const PlatformError*>(&error)) {
      const int number = platform_error->error_number();
      if (number == EROFS || number == EACCES || number == EPERM) return write_protected_reason(drive);
    }
  }
  return diskette_fault_reason(error);
}

// Appended piece by piece: GCC 12 with link-time optimisation takes the sum
// of a short string and a literal for a read past the short string buffer
// (-Wstringop-overread).
std::string drive_not_ready_reason(char drive) {
  std::string reason = "DRIVE ";
  reason += drive;
  reason += " IS NOT READY";
  return reason;
}

std::string write_protected_reason(char drive) {
  return std::string("DISKETTE IN DRIVE ") + drive + " IS WRITE-PROTECTED";
}

bool ask_after_diskette_fault(Console& console, DisketteFault fault, std::string_view reason) {
  Screen& screen = console.screen();
  const bool writing = fault == DisketteFault::cannot_write;
  screen.clear();
  write_centred(screen, 9, writing ? "DISKETTE CANNOT BE WRITTEN" : "DISKETTE CANNOT BE READ");
  write_centred(screen, 11, reason);
  write_centred(screen, 13,
                writing ? "INSERT ANOTHER DISKETTE AND PRESS 'ENTER' WHEN READY"
                        : "INSERT THE DISKETTE AGAIN AND PRESS 'ENTER' WHEN READY");
  write_centred(screen, 15, "OR PRESS 'F1' TO ABANDON THIS RUN");
  screen.move_to(1, 1);
  screen.set_cursor(CursorState::hidden);
  return wait_for_enter_or_f1(console, 23, 2);
}

}  // namespace firedesk
