#include "platform/interrupted_step.h"

#include "foundation/commit_journal.h"

namespace firedesk {

void finish_interrupted_step(const std::filesystem::path& data_directory, std::ostream& notes) {
  if (const std::optional<InterruptedCommit> finished = finish_interrupted_commit(data_directory)) {
    notes << "firedesk: the last run was stopped while it put its files in place; finished it now ("
          << finished->step << ", " << finished->files_changed << (finished->files_changed == 1 ? " file" : " files")
          << ")\n";
  }
}

}  // namespace firedesk
