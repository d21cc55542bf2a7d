#include "foundation/lock_holder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <charconv>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace firedesk {
namespace {

std::optional<std::string> read_proc_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

template <typename Number>
bool parse_number(std::string_view text, Number& number, int base = 10) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  return error == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> split_blanks(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

// The command line as it was typed: the program's own name without its
// directory, then its arguments, each separated by a blank.
std::string command_of(pid_t pid) {
  const std::optional<std::string> cmdline = read_proc_file("/proc/" + std::to_string(pid) + "/cmdline");
  if (!cmdline || cmdline->empty()) return {};
  std::string command;
  std::size_t at = 0;
  bool first = true;
  while (at < cmdline->size()) {
    std::size_t end = cmdline->find('\0', at);
    if (end == std::string::npos) end = cmdline->size();
    std::string_view word = std::string_view(*cmdline).substr(at, end - at);
    if (first) {
      const std::size_t slash = word.rfind('/');
      if (slash != std::string_view::npos) word = word.substr(slash + 1);
    } else {
      command += ' ';
    }
    command += word;
    first = false;
    at = end + 1;
  }
  return command;
}

std::string user_of(uid_t uid) {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) return found->pw_name;
  return std::to_string(uid);
}

// The process's start: its start time in clock ticks after boot (the 22nd
// field of /proc/PID/stat, counted after the command name in parentheses,
// which may itself hold blanks) over the boot time of /proc/stat.
std::string start_of(pid_t pid) {
  const std::optional<std::string> stat = read_proc_file("/proc/" + std::to_string(pid) + "/stat");
  const std::optional<std::string> system_stat = read_proc_file("/proc/stat");
  if (!stat || !system_stat) return {};
  const std::size_t name_end = stat->rfind(')');
  if (name_end == std::string::npos) return {};
  // Field 3 (the state) is the first after the name.
  const std::vector<std::string_view> fields = split_blanks(std::string_view(*stat).substr(name_end + 1));
  constexpr std::size_t START_TIME_AFTER_NAME = 22 - 3;
  unsigned long long start_ticks = 0;
  if (fields.size() <= START_TIME_AFTER_NAME || !parse_number(fields[START_TIME_AFTER_NAME], start_ticks)) return {};

  std::istringstream lines(*system_stat);
  std::string line;
  long long boot_time = -1;
  while (std::getline(lines, line)) {
    if (line.rfind("btime ", 0) == 0) {
      const std::vector<std::string_view> words = split_blanks(line);
      if (words.size() != 2 || !parse_number(words[1], boot_time)) return {};
      break;
    }
  }
  const long ticks_per_second = sysconf(_SC_CLK_TCK);
  if (boot_time < 0 || ticks_per_second <= 0) return {};
  const std::time_t started = static_cast<std::time_t>(boot_time + static_cast<long long>(start_ticks) / ticks_per_second);
  std::tm local{};
  if (localtime_r(&started, &local) == nullptr) return {};
  char text[32];
  if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) return {};
  return text;
}

}  // namespace

std::string LockHolder::description() const {
  std::string details;
  const auto add = [&details](const std::string& part) {
    if (!details.empty()) details += ", ";
    details += part;
  };
  if (!command.empty()) add(command);
  if (!user.empty()) add("user " + user);
  if (!since.empty()) add("since " + since);
  std::string text = "process " + std::to_string(pid);
  if (!details.empty()) text += " (" + details + ")";
  return text;
}

std::optional<pid_t> flock_holder_pid(std::string_view proc_locks, unsigned device_major, unsigned device_minor,
                                      std::uint64_t inode) {
  std::size_t at = 0;
  while (at < proc_locks.size()) {
    std::size_t end = proc_locks.find('\n', at);
    if (end == std::string_view::npos) end = proc_locks.size();
    const std::vector<std::string_view> words = split_blanks(proc_locks.substr(at, end - at));
    at = end + 1;
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:1234567 0 EOF"; a process
    // waiting for the lock has "->" after the number and holds nothing.
    if (words.size() < 6 || words[1] != "FLOCK") continue;
    const std::string_view where = words[5];
    const std::size_t first_colon = where.find(':');
    const std::size_t second_colon = where.find(':', first_colon + 1);
    if (first_colon == std::string_view::npos || second_colon == std::string_view::npos) continue;
    unsigned major = 0, minor = 0;
    std::uint64_t number = 0;
    pid_t pid = 0;
    if (!parse_number(where.substr(0, first_colon), major, 16) ||
        !parse_number(where.substr(first_colon + 1, second_colon - first_colon - 1), minor, 16) ||
        !parse_number(where.substr(second_colon + 1), number) || !parse_number(words[4], pid)) {
      continue;
    }
    if (major == device_major && minor == device_minor && number == inode && pid > 0) return pid;
  }
  return std::nullopt;
}

std::optional<LockHolder> find_lock_holder(const std::filesystem::path& directory) {
  struct stat directory_status {};
  if (stat(directory.c_str(), &directory_status) != 0) return std::nullopt;
  const std::optional<std::string> locks = read_proc_file("/proc/locks");
  if (!locks) return std::nullopt;
  const std::optional<pid_t> pid =
      flock_holder_pid(*locks, major(directory_status.st_dev), minor(directory_status.st_dev), directory_status.st_ino);
  if (!pid) return std::nullopt;
  struct stat process_status {};
  // Its pid may be another namespace's, or already gone.
  if (stat(("/proc/" + std::to_string(*pid)).c_str(), &process_status) != 0) return std::nullopt;
  return LockHolder{.pid = *pid, .command = command_of(*pid), .user = user_of(process_status.st_uid),
                    .since = start_of(*pid)};
}

}  // namespace firedesk
