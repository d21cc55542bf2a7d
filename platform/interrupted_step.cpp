#include "platform/interrupted_step.h"

#include "foundation/commit_journal.h"
#include "foundation/drive_lock.h"
#include "foundation/escaped_text.h"
#include "foundation/platform_error.h"
#include "platform/zksort.h"

namespace firedesk {

void finish_interrupted_step(const std::filesystem::path& data_directory, const Drives& drives, InterruptedSort sort,
                             std::ostream& notes) {
  if (const std::optional<InterruptedCommit> finished = finish_interrupted_commit(data_directory)) {
    notes << "firedesk: the last run was stopped while it put its files in place; finished it now ("
          << escape_control_characters(finished->step) << ", " << finished->files_changed
          << (finished->files_changed == 1 ? " file" : " files") << ")\n";
  }
  if (sort == InterruptedSort::sorted_again) finish_interrupted_sort(data_directory);
  for (char letter = 'A'; letter <= 'P'; ++letter) {
    if (!drives.is_ready(letter)) continue;
    // A diskette that cannot be cleaned (write-protected, unreadable) keeps
    // its temporaries for a later start: no program reads them, and the
    // suite starts whatever diskette is in a drive. On a diskette that
    // another run holds (another installation naming the same drive), the
    // temporaries are that run's pieces in the making, and stay.
    try {
      DriveLock drive_lock;
      drive_lock.hold(drives, letter, data_directory, LockMode::exclusive);
      remove_leftover_replacements(drives.directory(letter));
    } catch (const PlatformError& error) {
      notes << "firedesk: drive " << letter << ": the temporaries of a stopped run are left on the diskette ("
            << error.what() << ")\n";
    }
  }
}

}  // namespace firedesk
