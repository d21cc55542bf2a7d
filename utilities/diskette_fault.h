#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "foundation/console.h"

namespace firedesk {

enum class DisketteFault { cannot_write, cannot_read };

// Reports a diskette that cannot be written or read, with `reason` (in
// capitals), and waits: true when the operator has put a diskette in and
// pressed Enter, false for F1 (abandon the run).
bool ask_after_diskette_fault(Console& console, DisketteFault fault, std::string_view reason);

// The reason a failure gives, in capitals: "NO SPACE LEFT ON DEVICE".
std::string diskette_fault_reason(const std::exception& error);

// "DRIVE A IS NOT READY".
std::string drive_not_ready_reason(char drive);

}  // namespace firedesk
