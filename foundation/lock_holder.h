#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace firedesk {

// Who holds the kernel lock on a directory, as far as the system lets us
// see it: the process, the command it runs, its user and when it started.
struct LockHolder {
  pid_t pid = 0;
  std::string command;  // "firedesk sample --month 3"; empty when unreadable
  std::string user;     // the login name, or the uid as a number
  std::string since;    // local time of its start, yyyy-mm-dd hh:mm:ss; empty when unknown

  // "process 1234 (firedesk sample --month 3, user clerk, since 2027-01-05
  // 10:32:01)", leaving out what could not be found.
  std::string description() const;
};

// The process that holds a flock(2) lock on `directory`, looked up in
// /proc/locks and /proc/PID. nullopt when it cannot be found: it ended
// between the refusal and the look-up, or it runs where this process cannot
// see it (another mount or pid namespace).
std::optional<LockHolder> find_lock_holder(const std::filesystem::path& directory);

// The first process named by a FLOCK line of `proc_locks` (the text of
// /proc/locks) whose device and inode are these; nullopt when none. The
// lines give the device as major:minor in hex and the inode in decimal.
std::optional<pid_t> flock_holder_pid(std::string_view proc_locks, unsigned device_major, unsigned device_minor,
                                      std::uint64_t inode);

}  // namespace firedesk
