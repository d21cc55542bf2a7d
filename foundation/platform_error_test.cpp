#include "foundation/platform_error.h"

#include <gtest/gtest.h>

namespace firedesk {
namespace {

using namespace std::string_literals;

TEST(PlatformError, KeepsTheWholeMessageWhenAFileNameHoldsControlCharacters) {
  const PlatformError error("sort file ZKR\0004001.IDX"s, "\"\x1b[31mRED\" is not a file");
  EXPECT_STREQ(error.what(), "sort file ZKR\\x004001.IDX: \"\\x1b[31mRED\" is not a file");
}

}  // namespace
}  // namespace firedesk
