#include "platform/interrupted_step.h"

#include <gtest/gtest.h>

#include <sstream>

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

}  // namespace
}  // namespace firedesk
