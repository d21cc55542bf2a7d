#include "foundation/drives.h"

#include <gtest/gtest.h>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

TEST(Drives, LettersAToPNameDirectoriesAndAMissingOneIsNotReady) {
  testing::TempDirectory dir;
  Drives drives;
  drives.insert('A', dir.path());
  drives.insert('P', dir / "missing");
  EXPECT_EQ(drives.file('A', "NFIRS.TRN"), dir / "NFIRS.TRN");
  EXPECT_THROW(drives.directory('P'), PlatformError);
  EXPECT_THROW(drives.insert('Q', dir.path()), std::invalid_argument);
  EXPECT_THROW(drives.directory('a'), std::invalid_argument);
}

TEST(Drives, NamesThatWouldLeaveTheDriveAreRefused) {
  testing::TempDirectory dir;
  Drives drives;
  drives.insert('A', dir.path());
  for (std::string_view name : {"", ".", "..", "../X.TRN", "SUB/X.TRN", "C:X", "A\\B"}) {
    EXPECT_FALSE(is_plain_file_name(name)) << name;
    EXPECT_THROW(drives.file('A', name), std::invalid_argument) << name;
  }
  EXPECT_TRUE(is_plain_file_name("12345 1286.TRN"));
}

}  // namespace
}  // namespace firedesk
