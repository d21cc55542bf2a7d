#include "maintenance/deletion_flags.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::write_file;

DeletionFlags flags(bool incidents, bool civilians, bool comments, bool fire_service) {
  return DeletionFlags{{incidents, civilians, comments, fire_service}};
}

TEST(DeletionFlags, LineHoldsEachFlagBetweenBlanksThenCarriageReturnAndLineFeed) {
  EXPECT_EQ(encode_deletion_flags(flags(true, false, false, true)), " 1  0  0  1 \r\n");
  EXPECT_EQ(encode_deletion_flags(flags(false, true, true, false)), " 0  1  1  0 \r\n");
  EXPECT_EQ(encode_deletion_flags(flags(true, false, true, false)).size(), DELETION_FLAGS_LINE_LENGTH);
}

TEST(DeletionFlags, ReadsFourWhitespaceSeparatedIntegers) {
  const struct {
    std::string_view text;
    std::optional<DeletionFlags> expected;
  } cases[] = {
      {" 1  0  0  1 \r\n", flags(true, false, false, true)},
      {"0 1 1 0", flags(false, true, true, false)},
      {"\n1\t1\n1 1 trailing words", flags(true, true, true, true)},
      {" 2  -1  0  1 \r\n", flags(false, false, false, true)},  // only a 1 is a flag set
      {" 1  0  0 \r\n", std::nullopt},                          // cut short
      {"", std::nullopt},
      {" 1  x  0  1 \r\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(decode_deletion_flags(c.text), c.expected) << c.text;
}

TEST(DeletionFlags, OnlyFourFlagsOfZeroOrOneAreWhatTheFileCanHold) {
  const struct {
    std::string_view text;
    bool flags_only;
  } cases[] = {
      {" 1  0  0  1 \r\n", true},
      {"0 1 1 0", true},
      {"\n1\t1\n1 1\n\n", true},
      {" 2  -1  0  1 \r\n", false},
      {" 1  0  0 \r\n", false},
      {" 1  0  0  1  1 \r\n", false},
      {" 1  0  0  10 \r\n", false},
      {" 1  0  0  1 trailing words", false},
      {std::string_view(" 1  0 \0 0  1 \r\n", 15), false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(holds_only_deletion_flags(c.text), c.flags_only) << c.text;
}

TEST(DeletionFlags, ADamagedFileReadsAsNoFlagsAndAFifoIsAnError) {
  TempDirectory directory;
  for (std::string_view damaged : {" 1  2  0  1 \r\n", " 1  0  0  1 \r\n\x1a\xff"}) {
    write_file(directory / "DLTFLAG.DAT", std::string(damaged));
    EXPECT_EQ(read_deletion_flags(directory.path()), std::nullopt) << damaged;
  }
  std::filesystem::remove(directory / "DLTFLAG.DAT");
  ASSERT_EQ(::mkfifo((directory / "DLTFLAG.DAT").c_str(), 0600), 0);
  EXPECT_THROW(read_deletion_flags(directory.path()), PlatformError);
}

TEST(DeletionFlags, FileIsWrittenOnlyAtCommitAndReadBack) {
  TempDirectory directory;
  EXPECT_EQ(read_deletion_flags(directory.path()), std::nullopt);
  {
    ReplacementFile replacement = prepare_deletion_flags(directory.path(), flags(false, false, true, false));
    EXPECT_FALSE(std::filesystem::exists(directory / "DLTFLAG.DAT"));
    replacement.commit();
  }
  EXPECT_EQ(read_file(directory / "DLTFLAG.DAT"), " 0  0  1  0 \r\n");
  EXPECT_EQ(read_deletion_flags(directory.path()), flags(false, false, true, false));
  write_file(directory / "DLTFLAG.DAT", " 1 ");
  EXPECT_EQ(read_deletion_flags(directory.path()), std::nullopt);
}

}  // namespace
}  // namespace firedesk
