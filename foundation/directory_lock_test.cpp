#include "foundation/directory_lock.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;

// A forked child that holds the lock of a directory until it is killed.
class LockingChild {
 public:
  LockingChild(const std::filesystem::path& directory, LockMode mode) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
      close(ready[0]);
      DirectoryLock lock;
      const char answer = lock.try_acquire(directory, mode) ? 'n' : 'y';
      if (write(ready[1], &answer, 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(ready[1]);
    char answer = 0;
    locked_ = read(ready[0], &answer, 1) == 1 && answer == 'y';
    close(ready[0]);
  }
  ~LockingChild() { kill_and_wait(); }
  LockingChild(const LockingChild&) = delete;
  LockingChild& operator=(const LockingChild&) = delete;

  pid_t pid() const { return pid_; }
  bool locked() const { return locked_; }
  void kill_and_wait() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  bool locked_ = false;
};

// The command the child runs: this test program's, as a fork keeps it.
std::string this_command() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string first = cmdline.substr(0, cmdline.find('\0'));
  return first.substr(first.rfind('/') + 1);
}

TEST(DirectoryLock, RefusalNamesTheHoldersProcessCommandUserAndStart) {
  TempDirectory dir;
  LockingChild child(dir.path(), LockMode::exclusive);
  ASSERT_TRUE(child.locked());

  DirectoryLock lock;
  const std::optional<LockRefusal> refusal = lock.try_acquire(dir.path(), LockMode::exclusive);
  ASSERT_TRUE(refusal);
  EXPECT_FALSE(lock.held());
  ASSERT_TRUE(refusal->holder);
  EXPECT_EQ(refusal->holder->pid, child.pid());
  EXPECT_EQ(refusal->holder->command.substr(0, this_command().size()), this_command());
  const passwd* me = getpwuid(getuid());
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(refusal->holder->user, me->pw_name);
  const std::string description = refusal->holder_description();
  const std::regex expected("process " + std::to_string(child.pid()) + " \\(" + this_command() +
                            ".*, user " + me->pw_name + ", since [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\)");
  EXPECT_TRUE(std::regex_match(description, expected)) << description;
}

TEST(DirectoryLock, ModesExcludeEachOtherAsReadersAndWriters) {
  struct Case {
    LockMode held, wanted;
    bool granted;
  };
  const Case cases[] = {
      {LockMode::shared, LockMode::shared, true},
      {LockMode::shared, LockMode::exclusive, false},
      {LockMode::exclusive, LockMode::shared, false},
      {LockMode::exclusive, LockMode::exclusive, false},
  };
  for (const Case& c : cases) {
    TempDirectory dir;
    LockingChild child(dir.path(), c.held);
    ASSERT_TRUE(child.locked());
    DirectoryLock lock;
    const std::optional<LockRefusal> refusal = lock.try_acquire(dir.path(), c.wanted);
    EXPECT_EQ(!refusal, c.granted) << static_cast<int>(c.held) << " then " << static_cast<int>(c.wanted);
    EXPECT_EQ(lock.held(), c.granted);
  }
}

TEST(DirectoryLock, GoesWithItsProcessWhenKilled) {
  TempDirectory dir;
  LockingChild child(dir.path(), LockMode::exclusive);
  ASSERT_TRUE(child.locked());
  DirectoryLock lock;
  ASSERT_TRUE(lock.try_acquire(dir.path(), LockMode::exclusive));
  child.kill_and_wait();
  EXPECT_FALSE(lock.try_acquire(dir.path(), LockMode::exclusive));
  EXPECT_TRUE(lock.held());
  // Nothing was made in the directory to hold it.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(DirectoryLock, ReleasedWhenLetGoOrMoved) {
  TempDirectory dir;
  DirectoryLock first;
  ASSERT_FALSE(first.try_acquire(dir.path(), LockMode::exclusive));
  DirectoryLock moved = std::move(first);
  EXPECT_FALSE(first.held());
  // A second lock of the same process is kept apart like another process's.
  DirectoryLock second;
  EXPECT_TRUE(second.try_acquire(dir.path(), LockMode::exclusive));
  moved.release();
  EXPECT_FALSE(second.try_acquire(dir.path(), LockMode::exclusive));
}

TEST(DirectoryLock, KnowsItsDirectoryWhateverThePath) {
  TempDirectory dir;
  std::filesystem::create_directory(dir / "data");
  std::filesystem::create_directory(dir / "other");
  std::filesystem::create_directory_symlink(dir / "data", dir / "link");
  DirectoryLock lock;
  EXPECT_FALSE(lock.locks(dir / "data"));
  ASSERT_FALSE(lock.try_acquire(dir / "data", LockMode::exclusive));
  EXPECT_TRUE(lock.locks(dir / "data"));
  EXPECT_TRUE(lock.locks(dir / "link"));
  EXPECT_TRUE(lock.locks(dir / "data" / "."));
  EXPECT_FALSE(lock.locks(dir / "other"));
  EXPECT_FALSE(lock.locks(dir / "missing"));
  EXPECT_TRUE(same_directory(dir / "link", dir / "data"));
  EXPECT_FALSE(same_directory(dir / "other", dir / "data"));
  EXPECT_FALSE(same_directory(dir / "missing", dir / "missing"));
}

TEST(DirectoryLock, ADirectoryThatCannotBeOpenedIsAPlatformError) {
  TempDirectory dir;
  testing::write_file(dir / "file", "x");
  DirectoryLock lock;
  EXPECT_THROW(lock.try_acquire(dir / "missing", LockMode::exclusive), PlatformError);
  EXPECT_THROW(lock.try_acquire(dir / "file", LockMode::shared), PlatformError);
}

TEST(FlockHolderPid, FindsTheFlockLineOfTheDirectory) {
  // Device 0x103:0x05 (259:5), inode 1234567.
  const std::string locks =
      "1: POSIX  ADVISORY  WRITE 111 103:05:1234567 0 EOF\n"
      "2: FLOCK  ADVISORY  WRITE 222 103:05:7654321 0 EOF\n"
      "3: FLOCK  ADVISORY  READ  333 103:05:1234567 0 EOF\n"
      "3: -> FLOCK  ADVISORY  WRITE 444 103:05:1234567 0 EOF\n";
  struct Case {
    unsigned major, minor;
    std::uint64_t inode;
    std::optional<pid_t> pid;
  };
  const Case cases[] = {
      {259, 5, 1234567, 333},
      {259, 5, 7654321, 222},
      {103, 5, 1234567, std::nullopt},  // the major is hex in the file
      {259, 5, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(flock_holder_pid(locks, c.major, c.minor, c.inode), c.pid) << c.major << ":" << c.minor << ":" << c.inode;
  }
  EXPECT_EQ(flock_holder_pid("", 259, 5, 1234567), std::nullopt);
  EXPECT_EQ(flock_holder_pid("garbage\n1: FLOCK\n", 259, 5, 1234567), std::nullopt);
}

TEST(LockHolder, DescriptionLeavesOutWhatWasNotFound) {
  EXPECT_EQ((LockHolder{.pid = 12, .command = "firedesk MONTHEND", .user = "clerk", .since = "2027-01-05 10:32:01"})
                .description(),
            "process 12 (firedesk MONTHEND, user clerk, since 2027-01-05 10:32:01)");
  EXPECT_EQ((LockHolder{.pid = 12, .command = {}, .user = "1001", .since = {}}).description(), "process 12 (user 1001)");
  EXPECT_EQ(LockRefusal{}.holder_description().substr(0, 35), "a process that cannot be named (it ");
}

}  // namespace
}  // namespace firedesk
