#include "foundation/data_file_names.h"

#include <gtest/gtest.h>

#include "foundation/commit_journal.h"
#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;
using testing::write_file;

TEST(DataFileNames, FindsTheFileWhateverTheCaseOfItsName) {
  struct Case {
    std::vector<std::string> files;  // in the directory
    std::string found;               // for ZKR04001.DAT
  };
  const Case cases[] = {
      {{"ZKR04001.DAT"}, "ZKR04001.DAT"},
      {{"zkr04001.dat"}, "zkr04001.dat"},
      {{"Zkr04001.Dat", "ZKR04001.IDX"}, "Zkr04001.Dat"},
      {{}, "ZKR04001.DAT"},                                 // a new file takes the upper-case name
      {{"zkr04001.dat.NEW", "ZKR040010.DAT"}, "ZKR04001.DAT"},  // only the whole name counts
  };
  for (const Case& c : cases) {
    TempDirectory dir;
    for (const std::string& file : c.files) write_file(dir / file, "x");
    EXPECT_EQ(data_file_path(dir.path(), "ZKR04001.DAT"), dir / c.found) << ::testing::PrintToString(c.files);
  }
}

TEST(DataFileNames, TwoNamesDifferingOnlyInCaseAreAnErrorNamingBoth) {
  TempDirectory dir;
  write_file(dir / "ZKR04001.DAT", "upper");
  write_file(dir / "zkr04001.dat", "lower");
  try {
    data_file_path(dir.path(), "ZKR04001.DAT");
    FAIL() << "two files were taken for one";
  } catch (const PlatformError& error) {
    EXPECT_STREQ(error.what(),
                 "data file ZKR04001.DAT: the directory holds ZKR04001.DAT and zkr04001.dat, which differ only in "
                 "case; keep one of them");
  }
}

TEST(DataFileNames, ADirectoryThatCannotBeListedGivesTheNameAsGiven) {
  TempDirectory dir;
  EXPECT_EQ(data_file_path(dir / "missing", "EOD04.DAT"), dir / "missing" / "EOD04.DAT");
}

// A step that renames and replaces files keeps the lower-case names it found,
// so that the directory never ends up with a file under both names.
TEST(DataFileNames, ACommitKeepsTheNamesTheFilesWereFoundUnder) {
  TempDirectory dir;
  write_file(dir / "zkr06501.dat", "carried");
  write_file(dir / "zkr04001.dat", "old month");
  write_file(dir / "zkr04901.dat", "transfer lines");
  FileCommit commit(dir.path(), "test: a reset of lower-case files");
  commit.rename("ZKR06501.DAT", "ZKR04001.DAT");
  commit.remove("ZKR04901.DAT");
  commit.commit();
  EXPECT_EQ(testing::read_file(dir / "zkr04001.dat"), "carried");
  EXPECT_FALSE(std::filesystem::exists(dir / "zkr06501.dat"));
  EXPECT_FALSE(std::filesystem::exists(dir / "zkr04901.dat"));
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace firedesk
