#include "foundation/background_close.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;
using testing::write_file;

bool is_open(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

TEST(CloseInBackground, EveryDescriptorHandedOverIsClosedOnceWaitedFor) {
  TempDirectory dir;
  for (const int count : {1, 3, 40}) {
    std::vector<int> fds;
    for (int i = 0; i < count; ++i) {
      const std::filesystem::path file = dir / ("F" + std::to_string(i) + ".DAT");
      write_file(file, std::string(4096, 'x'));
      FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
      ASSERT_GE(fd.get(), 0);
      ASSERT_EQ(::unlink(file.c_str()), 0);
      fds.push_back(fd.get());
      close_in_background(std::move(fd));
    }
    wait_for_background_closes();
    for (const int fd : fds) EXPECT_FALSE(is_open(fd)) << count << " handed over, descriptor " << fd;
    EXPECT_FALSE(wait_for_background_closes()) << "nothing is left to close after " << count;
  }
}

TEST(CloseInBackground, AnEmptyDescriptorIsNoFailure) {
  close_in_background(FileDescriptor(-1));
  wait_for_background_closes();
  EXPECT_FALSE(wait_for_background_closes());
}

}  // namespace
}  // namespace firedesk
