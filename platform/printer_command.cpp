#include "platform/printer_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace firedesk {
namespace {

// Enough of a message for the screen; the rest is read and dropped so that
// the command never blocks on a full pipe.
constexpr std::size_t KEPT_MESSAGE_BYTES = 4096;

std::string errno_text(int error) { return std::strerror(error); }

// One end of a pipe, closed when it goes out of scope.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }
  int get() const { return fd_; }
  void reset(int fd) {
    close();
    fd_ = fd;
  }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// A command that stops reading must be a failure to note, not a signal that
// ends the suite: SIGPIPE is ignored while the job is fed to it.
class SigpipeIgnored {
 public:
  SigpipeIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &before_);
  }
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;
  ~SigpipeIgnored() { sigaction(SIGPIPE, &before_, nullptr); }

 private:
  struct sigaction before_ {};
};

struct Pipe {
  Descriptor read_end;
  Descriptor write_end;
};

bool open_pipe(Pipe& pipe) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  pipe.read_end.reset(fds[0]);
  pipe.write_end.reset(fds[1]);
  return true;
}

std::string exit_text(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    const char* name = sigdescr_np(signal);
    return "ended by signal " + std::to_string(signal) + (name != nullptr ? std::string(" (") + name + ")" : "");
  }
  return "ended with status " + std::to_string(status);
}

std::string without_trailing_line_ends(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

// Feeds INPUT to `to_command` and collects `from_command` until the command
// closes it. Returns how much of INPUT the command took: less than all of it
// when it stopped reading.
std::size_t exchange(Descriptor& to_command, Descriptor& from_command, std::string_view input, std::string& message) {
  fcntl(to_command.get(), F_SETFL, fcntl(to_command.get(), F_GETFL) | O_NONBLOCK);
  std::size_t written = 0;
  if (input.empty()) to_command.close();
  char buffer[4096];
  while (from_command.get() >= 0) {
    pollfd fds[2] = {{from_command.get(), POLLIN, 0}, {to_command.get(), POLLOUT, 0}};
    const nfds_t count = to_command.get() >= 0 ? 2 : 1;
    if (poll(fds, count, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (count == 2 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const ssize_t n = ::write(to_command.get(), input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n < 0 && errno != EAGAIN && errno != EINTR) {
        to_command.close();  // EPIPE: the command is not reading any more
      } else if (written == input.size()) {
        to_command.close();
      }
    }
    if ((fds[0].revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
      const ssize_t n = ::read(from_command.get(), buffer, sizeof buffer);
      if (n > 0) {
        const std::size_t room = KEPT_MESSAGE_BYTES - std::min(KEPT_MESSAGE_BYTES, message.size());
        message.append(buffer, std::min(room, static_cast<std::size_t>(n)));
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        from_command.close();
      }
    }
  }
  // The command closed its standard error but may still be reading.
  while (to_command.get() >= 0 && written < input.size()) {
    fcntl(to_command.get(), F_SETFL, fcntl(to_command.get(), F_GETFL) & ~O_NONBLOCK);
    const ssize_t n = ::write(to_command.get(), input.data() + written, input.size() - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      break;
    }
  }
  to_command.close();
  return written;
}

}  // namespace

PrinterCommandRun run_printer_command(const std::string& command, std::string_view input) {
  Pipe to_command;
  Pipe from_command;
  if (!open_pipe(to_command) || !open_pipe(from_command)) return {"cannot make a pipe: " + errno_text(errno)};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_command.read_end.get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, from_command.write_end.get(), STDERR_FILENO);
  const char* const argv[] = {"sh", "-c", command.c_str(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  to_command.read_end.close();
  from_command.write_end.close();
  if (spawned != 0) return {"cannot start /bin/sh: " + errno_text(spawned)};

  std::string message;
  const SigpipeIgnored sigpipe_ignored;
  const std::size_t taken = exchange(to_command.write_end, from_command.read_end, input, message);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return {"cannot wait for the command: " + errno_text(errno)};
  }
  message = without_trailing_line_ends(std::move(message));
  const bool exited_well = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (exited_well && taken == input.size()) return {};
  if (!exited_well) return {message.empty() ? exit_text(status) : message};
  const std::string stopped = "stopped reading the printout before its end";
  return {message.empty() ? stopped : message + "\n" + stopped};
}

}  // namespace firedesk
