#include "records/drive_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

TEST(DriveFile, WritesTheLetterAndCrLfAndReadsItBack) {
  testing::TempDirectory dir;
  EXPECT_EQ(read_drive_file(dir.path()), std::nullopt);
  write_drive_file(dir.path(), 'B');
  EXPECT_EQ(testing::read_file(dir / DRIVE_FILE), "B\r\n");
  write_drive_file(dir.path(), 'P');
  EXPECT_EQ(testing::read_file(dir / DRIVE_FILE), "P\r\n");
  EXPECT_EQ(read_drive_file(dir.path()), 'P');
  remove_file(dir / DRIVE_FILE);
  EXPECT_EQ(read_drive_file(dir.path()), std::nullopt);
}

TEST(DriveFile, APreparedFileTakesItsPlaceOnlyAtCommit) {
  testing::TempDirectory dir;
  write_drive_file(dir.path(), 'A');
  ReplacementFile prepared = prepare_drive_file(dir.path(), 'C');
  EXPECT_EQ(read_drive_file(dir.path()), 'A');
  prepared.commit();
  EXPECT_EQ(testing::read_file(dir / DRIVE_FILE), "C\r\n");
}

TEST(DriveFile, OnlyDrivesAToPAreWrittenOrRead) {
  testing::TempDirectory dir;
  for (char letter : {'Q', 'a', '1', ':', '\0'}) {
    EXPECT_THROW(write_drive_file(dir.path(), letter), std::invalid_argument);
    EXPECT_THROW(prepare_drive_file(dir.path(), letter), std::invalid_argument);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / DRIVE_FILE));

  const struct {
    const char* bytes;
    bool drive_a;
  } cases[] = {{"A\r\n", true},  {"\"A\"\r\n", true}, {" A \n", true},   {"A,B\r\n", true},
               {"A", true},      {"", false},         {"\r\n", false},   {"AB\r\n", false},
               {"Q\r\n", false}, {"a\r\n", false},    {"..\r\n", false}, {"/\r\n", false}};
  for (const auto& c : cases) {
    testing::write_file(dir / DRIVE_FILE, c.bytes);
    if (c.drive_a) {
      EXPECT_EQ(read_drive_file(dir.path()), 'A') << '"' << c.bytes << '"';
    } else {
      EXPECT_THROW(read_drive_file(dir.path()), PlatformError) << '"' << c.bytes << '"';
    }
  }
}

}  // namespace
}  // namespace firedesk
