/*
 * Tests that directories, FIFOs and devices are refused with the exact message, that the size
 * limit holds, and that a name not yet in use is accepted for a file to be created. The checks run
 * against real files in a temporary directory, and /dev/null stands for the devices.
 */
#include "foundation/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;
using testing::write_file;

// What is no regular file is refused by name, and a FIFO without a writer
// is refused at once instead of holding the open for ever.
TEST(RegularFile, RefusesWhatIsNoRegularFileWithoutWaiting) {
  TempDirectory dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    std::filesystem::path file;
    std::string why;
  };
  const Case cases[] = {
      {dir.path(), "it is a directory, not a regular file"},
      {dir / "fifo", "it is a FIFO, not a regular file"},
      {"/dev/null", "it is a character device, not a regular file"},
  };
  // Both functions must give the same message, though one opens the file and the other only looks
  // at its name.
  for (const Case& c : cases) {
    const std::string expected = "the file " + c.file.string() + ": " + c.why;
    try {
      read_regular_file(c.file, "the file");
      ADD_FAILURE() << c.file << " was read";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.what(), expected);
    }
    try {
      require_regular_file_or_none(c.file, "the file");
      ADD_FAILURE() << c.file << " was taken";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.what(), expected);
    }
  }
  // Writing to the FIFO is refused too, even when something reads from it.
  const FileDescriptor reader(::open((dir / "fifo").c_str(), O_RDONLY | O_NONBLOCK));
  // The reader has to be open for the next check to mean anything. Without one, a non-blocking
  // open for writing fails by itself with ENXIO; with one it succeeds, and the refusal comes from
  // the check of the file type.
  ASSERT_GE(reader.get(), 0);
  EXPECT_THROW(open_regular_file(dir / "fifo", O_WRONLY, "the file"), PlatformError);
}

TEST(RegularFile, ReadsAWholeFileUpToTheLargestSize) {
  TempDirectory dir;
  write_file(dir / "ten", "0123456789");
  // The limit is inclusive: ten bytes pass a limit of 10 and fail one of 9.
  EXPECT_EQ(read_regular_file(dir / "ten", "the file", 10), "0123456789");
  try {
    read_regular_file(dir / "ten", "the file", 9);
    ADD_FAILURE() << "a file over the largest size was read";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.what(), "the file " + (dir / "ten").string() + ": it is larger than 9 bytes");
  }
  EXPECT_THROW(read_regular_file(dir / "missing", "the file"), PlatformError);
}

TEST(RegularFile, ARegularFileOrNoneAtAllIsTaken) {
  TempDirectory dir;
  write_file(dir / "screens.txt", "old");
  EXPECT_NO_THROW(require_regular_file_or_none(dir / "screens.txt", "the file"));
  EXPECT_NO_THROW(require_regular_file_or_none(dir / "new.txt", "the file"));
  // A path below a regular file fails with ENOTDIR rather than ENOENT, so it does not pass as a
  // file yet to be created.
  EXPECT_THROW(require_regular_file_or_none(dir / "screens.txt" / "below", "the file"), PlatformError);
}

}  // namespace
}  // namespace firedesk
