#include "utilities/histload_entry_counts.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/drive_lock.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/screen_waits.h"
#include "records/entry_counts_record.h"
#include "utilities/diskette_fault.h"

namespace firedesk {
namespace {

// What the diskette in the drive holds of EODH04.DAT.
struct DisketteCounts {
  enum class Found { record, no_record, unreadable } found = Found::no_record;
  std::string record;  // found: its first 75 bytes
  std::string fault;   // unreadable: why, in capitals
};

// Reads without opening the file for writing: a write-protected diskette
// still reads, and a missing file is never created on it. Read while no
// other run writes the diskette.
DisketteCounts read_diskette_counts(const Drives& drives, char drive, const std::filesystem::path& data_directory) {
  DisketteCounts counts;
  if (!drives.is_ready(drive)) {
    counts.found = DisketteCounts::Found::unreadable;
    counts.fault = drive_not_ready_reason(drive);
    return counts;
  }
  try {
    DriveLock lock;
    lock.hold(drives, drive, data_directory, LockMode::shared);
    std::optional<ReadableFile> file = ReadableFile::open_if_present(drives.file(drive, EODH04_FILE));
    if (!file) return counts;
    std::string record(ENTRY_COUNTS_RECORD_LENGTH, '\0');
    std::size_t got = 0;
    while (got < record.size()) {
      const std::size_t more = file->read(record.data() + got, record.size() - got);
      if (more == 0) break;
      got += more;
    }
    // A file cut short of one record holds no counts to restore.
    if (got < record.size()) return counts;
    counts.found = DisketteCounts::Found::record;
    counts.record = std::move(record);
  } catch (const PlatformError& error) {
    counts.found = DisketteCounts::Found::unreadable;
    counts.fault = diskette_fault_reason(DisketteFault::cannot_read, drives, drive, error);
  }
  return counts;
}

// true: the operator has put another diskette in; false: F1.
bool ask_for_last_diskette(Console& console) {
  Screen& screen = console.screen();
  screen.clear();
  // Centred, as the diskette fault screen's lines are.
  screen.write_at(9, 24, "EODH04.DAT IS NOT ON THIS DISKETTE");
  screen.write_at(11, 5, "PLEASE INSERT THE LAST DISKETTE OF THE SET AND PRESS 'ENTER' WHEN READY");
  screen.write_at(13, 24, "OR PRESS 'F1' TO ABANDON THIS RUN");
  screen.move_to(1, 1);
  screen.set_cursor(CursorState::hidden);
  return wait_for_enter_or_f1(console, 23, 2);
}

}  // namespace

std::optional<ReplacementFile> read_history_entry_counts(ProgramContext& context, char drive) {
  for (;;) {
    const DisketteCounts counts = read_diskette_counts(context.drives, drive, context.data_directory);
    switch (counts.found) {
      case DisketteCounts::Found::record: {
        ReplacementFile restored(context.data_file(EODH04_FILE), ENTRY_COUNTS_RECORD_LENGTH,
                                 ReplacementFile::Start::from_current_contents);
        restored.file().write(1, counts.record);
        restored.flush();
        return restored;
      }
      case DisketteCounts::Found::no_record:
        if (!ask_for_last_diskette(context.console)) return std::nullopt;
        break;
      case DisketteCounts::Found::unreadable:
        if (!ask_after_diskette_fault(context.console, DisketteFault::cannot_read, counts.fault)) return std::nullopt;
        break;
    }
  }
}

}  // namespace firedesk
