#include "foundation/whole_records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;
using testing::write_file;

TEST(WholeRecords, CountsTheBytesThatMakeNoWholeRecord) {
  TempDirectory directory;
  write_file(directory / "F.DAT", "AAABBBCC");
  const std::optional<WholeRecords> file = read_whole_records_if_present(directory / "F.DAT", 3);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->records.record_count(), 2U);
  EXPECT_EQ(file->trailing_bytes, 2U);
  try {
    require_whole_records(*file);
    FAIL() << "a partial record was taken";
  } catch (const PlatformError& error) {
    EXPECT_STREQ(error.what(),
                 "F.DAT: its last 2 bytes make no whole record (the file is cut short or has a piece added)");
  }
}

TEST(WholeRecords, AMissingFileIsNoneAndIsNotCreated) {
  TempDirectory directory;
  EXPECT_FALSE(read_whole_records_if_present(directory / "F.DAT", 3));
  EXPECT_TRUE(testing::snapshot(directory.path()).empty());
}

TEST(WholeRecords, ADirectoryOrAFifoInItsPlaceIsAnError) {
  TempDirectory directory;
  std::filesystem::create_directory(directory / "D.DAT");
  ASSERT_EQ(::mkfifo((directory / "P.DAT").c_str(), 0600), 0);
  EXPECT_THROW(read_whole_records_if_present(directory / "D.DAT", 3), PlatformError);
  EXPECT_THROW(read_whole_records_if_present(directory / "P.DAT", 3), PlatformError);
}

}  // namespace
}  // namespace firedesk
