#include "platform/interrupted_step.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "foundation/directory_lock.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::write_file;

TEST(InterruptedStep, AWriteProtectedDisketteKeepsItsTemporariesAndTheSuiteStarts) {
  testing::TempDirectory data;
  testing::SmallDisk diskette(64 * 1024);
  if (!diskette.mounted()) GTEST_SKIP() << diskette.why_not();
  // A transfer file stopped before its rename, on a diskette write-protected
  // since; drive B's diskette can be cleaned.
  write_file(diskette / "12345MAR.TRN.NEW", "partial");
  ASSERT_TRUE(diskette.make_read_only());
  std::filesystem::create_directories(data / "B");
  write_file(data / "B" / "HST04001.DAT.NEW", "partial");
  Drives drives;
  drives.insert('A', diskette.path());
  drives.insert('B', data / "B");

  std::ostringstream notes;
  finish_interrupted_step(data.path(), drives, InterruptedSort::sorted_again, notes);
  EXPECT_TRUE(std::filesystem::exists(diskette / "12345MAR.TRN.NEW"));
  EXPECT_FALSE(std::filesystem::exists(data / "B" / "HST04001.DAT.NEW"));
  EXPECT_NE(notes.str().find("firedesk: drive A: the temporaries of a stopped run are left on the diskette"),
            std::string::npos)
      << notes.str();
  EXPECT_NE(notes.str().find("Read-only file system"), std::string::npos) << notes.str();
}

TEST(InterruptedStep, ADisketteThatAnotherRunHoldsKeepsItsTemporaries) {
  testing::TempDirectory data;
  std::filesystem::create_directories(data / "A");
  write_file(data / "A" / "HST04001.DAT.NEW", "another installation's piece in the making");
  Drives drives;
  drives.insert('A', data / "A");
  DirectoryLock other_run;
  ASSERT_FALSE(other_run.try_acquire(data / "A", LockMode::exclusive));

  std::ostringstream notes;
  finish_interrupted_step(data.path(), drives, InterruptedSort::sorted_again, notes);
  EXPECT_TRUE(std::filesystem::exists(data / "A" / "HST04001.DAT.NEW"));
  EXPECT_NE(notes.str().find("firedesk: drive A: the temporaries of a stopped run are left on the diskette"),
            std::string::npos)
      << notes.str();
  EXPECT_NE(notes.str().find("DRIVE A IS IN USE BY PROCESS " + std::to_string(getpid())), std::string::npos)
      << notes.str();

  // Once the other run has ended, the next start cleans the diskette.
  other_run.release();
  std::ostringstream later;
  finish_interrupted_step(data.path(), drives, InterruptedSort::sorted_again, later);
  EXPECT_FALSE(std::filesystem::exists(data / "A" / "HST04001.DAT.NEW"));
  EXPECT_EQ(later.str(), "");
}

}  // namespace
}  // namespace firedesk
