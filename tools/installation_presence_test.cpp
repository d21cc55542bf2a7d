/*
 * Checks, in temporary directories, that holds_installation goes by one control file whatever the
 * case of its name, and that no_installation_message gives the full path and the command it is
 * handed.
 */
#include "tools/installation_presence.h"

#include <gtest/gtest.h>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;
using testing::write_file;

TEST(InstallationPresence, KnownByTheControlFileUnderAnyCase) {
  for (const char* name : {"EOD04.DAT", "eod04.dat", "Eod04.Dat"}) {
    TempDirectory dir;
    EXPECT_FALSE(holds_installation(dir.path())) << name;
    write_file(dir / name, "");
    EXPECT_TRUE(holds_installation(dir.path())) << name;
  }
}

// The other data files of an installation make none without the control
// file, which init writes last.
TEST(InstallationPresence, DataFilesWithoutTheControlFileAreNoInstallation) {
  TempDirectory dir;
  // EOD04.DAT.NEW begins with the control file's name, so a match on the start of a name alone
  // would fail here.
  for (const char* name : {"FDMAST.DAT", "ZKR04001.DAT", "ZKR04001.IDX", "ZKSORTK.DAT", "EOD04.DAT.NEW"}) {
    write_file(dir / name, "x");
  }
  EXPECT_FALSE(holds_installation(dir.path()));
}

TEST(InstallationPresence, TwoControlFilesDifferingInCaseAreAnError) {
  TempDirectory dir;
  write_file(dir / "EOD04.DAT", "");
  // Both names can exist side by side only where the file system tells upper from lower case;
  // elsewhere this write would reopen the first file and leave one name.
  write_file(dir / "eod04.dat", "");
  EXPECT_THROW(holds_installation(dir.path()), PlatformError);
}

TEST(InstallationPresence, MessageNamesTheDirectoryInFullAndTheCommandThatMakesOne) {
  TempDirectory dir;
  std::filesystem::create_directory(dir / "dept");
  const std::string full = (dir / "dept").string();
  EXPECT_EQ(no_installation_message(dir / "dept", "firedesk init"),
            "there is no installation in " + full + " (no EOD04.DAT); make one with firedesk init");
  // The dot and the trailing slash must vanish from the message, so the expected path is the same
  // as above.
  EXPECT_EQ(no_installation_message(dir / "." / "dept" / "", "firedesk --data X init"),
            "there is no installation in " + full + " (no EOD04.DAT); make one with firedesk --data X init");
  const std::string current = std::filesystem::current_path().string();
  EXPECT_EQ(no_installation_message(".", "firedesk init"),
            "there is no installation in " + current + " (no EOD04.DAT); make one with firedesk init");
}

}  // namespace
}  // namespace firedesk
