/*
 * Checks that a message survives control characters, and that a failed open carries its errno
 * value while a failure with a written reason reports 0.
 */
#include "foundation/platform_error.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "foundation/record_file.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using namespace std::string_literals;

TEST(PlatformError, KeepsTheWholeMessageWhenAFileNameHoldsControlCharacters) {
  // The s suffix keeps the text past its NUL; the octal escape ends after three digits, so 4001
  // follows as plain text.
  const PlatformError error("sort file ZKR\0004001.IDX"s, "\"\x1b[31mRED\" is not a file");
  EXPECT_STREQ(error.what(), "sort file ZKR\\x004001.IDX: \"\\x1b[31mRED\" is not a file");
}

TEST(PlatformError, AFailedSystemCallKeepsItsErrorNumber) {
  testing::TempDirectory dir;
  try {
    RecordFile file(dir / "missing" / "F.DAT", 10);
    ADD_FAILURE() << "a file opened in a missing directory";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.error_number(), ENOENT);
  }
  EXPECT_EQ(PlatformError("F.DAT", "holds a record cut short").error_number(), 0);
}

}  // namespace
}  // namespace firedesk
