#include "foundation/drive_lock.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "foundation/escaped_text.h"

namespace firedesk {
namespace {

// The fault screen centres its lines in 78 of the 80 columns.
constexpr std::size_t FAULT_LINE_WIDTH = 78;

std::string capitals(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void DriveLock::hold(const Drives& drives, char drive, const std::filesystem::path& data_directory, LockMode mode) {
  if (!drives.is_ready(drive)) {
    lock_.release();
    return;
  }
  const std::filesystem::path directory = drives.directory(drive);
  if (lock_.held() && mode_ == mode && lock_.locks(directory)) return;
  // The run's own lock on the data directory covers a drive set to it; a
  // second lock there would refuse the run itself.
  if (same_directory(directory, data_directory)) {
    lock_.release();
    return;
  }
  if (const std::optional<LockRefusal> refusal = lock_.try_acquire(directory, mode)) {
    throw DriveInUse(drive, drive_in_use_reason(drive, *refusal));
  }
  mode_ = mode;
}

std::string drive_in_use_reason(char drive, const LockRefusal& refusal) {
  std::string opening = "DRIVE ";
  opening += drive;
  opening += " IS IN USE BY ";
  if (!refusal.holder) return opening + "ANOTHER PROGRAM";
  const LockHolder& holder = *refusal.holder;
  const std::string process = "PROCESS " + std::to_string(holder.pid);
  const std::string command = capitals(escape_control_characters(holder.command));
  const std::string candidates[] = {
      opening + capitals(escape_control_characters(holder.description())),
      opening + process + " (" + command + ", USER " + capitals(holder.user) + ")",
      opening + process + " (" + command + ")",
  };
  for (const std::string& candidate : candidates) {
    if (candidate.size() <= FAULT_LINE_WIDTH && !holder.command.empty()) return candidate;
  }
  return opening + process;
}

}  // namespace firedesk
