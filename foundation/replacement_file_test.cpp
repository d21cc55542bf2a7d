/*
 * Follows a replacement to each of its ends, committed, abandoned or made for a new file, and
 * checks both the target and the .NEW file on disk.
 */
#include "foundation/replacement_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::write_file;

TEST(ReplacementFile, LeavesTheFileAloneUntilCommitted) {
  TempDirectory dir;
  const auto path = dir.path() / "ZKR04001.IDX";
  write_file(path, "AAAA");
  {
    ReplacementFile replacement(path, 4, ReplacementFile::Start::from_current_contents);
    // The temporary began as a copy holding record 1, so this appends to it.
    replacement.file().write(2, "BBBB");
    EXPECT_EQ(read_file(path), "AAAA");
    replacement.commit();
  }
  EXPECT_EQ(read_file(path), "AAAABBBB");
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".NEW"));
}

TEST(ReplacementFile, AnAbandonedReplacementRemovesItsTemporary) {
  TempDirectory dir;
  const auto path = dir.path() / "EOD04.DAT";
  write_file(path, "OLD!");
  {
    ReplacementFile replacement(path, 4);
    replacement.file().write(1, "NEW!");
    // Flushing is not committing: the block ends without commit(), and the old contents must stay.
    replacement.flush();
  }
  EXPECT_EQ(read_file(path), "OLD!");
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".NEW"));
}

TEST(ReplacementFile, CreatesAFileThatDidNotExist) {
  TempDirectory dir;
  const auto path = dir.path() / "ZKR04002.DAT";
  ReplacementFile replacement(path, 3, ReplacementFile::Start::from_current_contents);
  // With no file to copy, the temporary starts without records, and committing it still creates
  // the target.
  EXPECT_EQ(replacement.file().record_count(), 0u);
  replacement.commit();
  EXPECT_EQ(read_file(path), "");
}

}  // namespace
}  // namespace firedesk
