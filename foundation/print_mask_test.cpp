/*
 * Pins down the text a value gives through a print mask, for the string that format_with_mask
 * returns and for what append_with_mask adds to a line. The tables mix whole numbers below 1e15
 * with other values, because the two take different paths through the code and must agree on sign,
 * width, commas and the 0 before the point. The last tests cover the masks and values that are
 * refused.
 */
#include "foundation/print_mask.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "foundation/text.h"

namespace firedesk {
namespace {

TEST(PrintMask, RoundsAndRightAlignsInTheMasksWidth) {
  // Where rounding carries, the width is settled afterwards: 99.95 to one decimal turns 99 and 9
  // into 100 and 0, and "100.0" just fills "###.#". 1e15 is whole but too large for the
  // whole-number path, so its 15 digits are padded with one zero.
  const struct {
    double value;
    std::string_view mask;
    std::string_view printed;
  } cases[] = {
      {0, "###", "  0"},
      {7, "###", "  7"},
      {-5, "###", " -5"},
      {-12, "###", "-12"},
      {2.5, "###", "  3"},  // half away from zero
      {-2.5, "###", " -3"},
      {0.4, "###", "  0"},
      {-0.4, "###", "  0"},  // no sign on a zero
      {5, "##", " 5"},
      {1234, "######", "  1234"},
      {0.5, "###.#", "  0.5"},
      {0, "###.#", "  0.0"},
      {12.25, "###.#", " 12.3"},
      {12.35, "###.#", " 12.4"},  // stored as 12.34999..., rounded as it reads
      {99.95, "###.#", "100.0"},
      {-0.05, "###.#", " -0.1"},
      {-0.04, "###.#", "  0.0"},
      {-0.5, "#.#", "-.5"},  // no room for the 0 before the point
      {0.5, ".##", ".50"},
      {0.125, ".##", ".13"},
      {2.675, "####.##", "   2.68"},
      {1234.5, "####.##", "1234.50"},
      {12, "###.", " 12."},
      {0, "###,###,###", "          0"},
      {999, "###,###,###", "        999"},
      {1234, "###,###,###", "      1,234"},
      {-1234, "###,###,###", "     -1,234"},
      {999.5, "###,###,###", "      1,000"},
      {1234567, "###,###,###", "  1,234,567"},
      {123456789, "###,###,###", "123,456,789"},
      {1234567.891, MASK_AMOUNT, "  1,234,567.89"},
      {1e15, MASK_INTEGER, "1000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_with_mask(c.value, c.mask), c.printed) << c.value << " with \"" << c.mask << "\"";
  }
}

// Width is a minimum, not a limit. 999.95 through "###.#" carries to "1000.0", six characters for
// a mask of five, and -0.5 through ".#" is still one too wide after its 0 is dropped.
TEST(PrintMask, AValueWiderThanItsMaskIsPrintedInFull) {
  const struct {
    double value;
    std::string_view mask;
    std::string_view printed;
  } cases[] = {
      {1234, "###", "1234"},
      {100, "##", "100"},
      {-123, "###", "-123"},
      {999.95, "###.#", "1000.0"},
      {1.5, ".##", "1.50"},
      {-0.5, ".#", "-.5"},
      {1234567890, "###,###,###", "1,234,567,890"},
      {-123456789, "###,###,###", "-123,456,789"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_with_mask(c.value, c.mask), c.printed) << c.value << " with \"" << c.mask << "\"";
  }
}

// Appended after what a line already holds, a value prints as it does on
// its own, whole or not, and the line before it stays as it was.
TEST(PrintMask, AppendsAfterTheLineSoFar) {
  // Whole values here exercise the path that writes digits in place. 1e15 - 1 is the largest whole
  // number that takes it: 15 digits and 4 commas fill the 19 positions of its mask. -0.0 is not
  // below zero, so it gets no sign.
  const struct {
    double value;
    std::string_view mask;
    std::string_view printed;
  } cases[] = {
      {0, "###", "  0"},
      {-0.0, "###", "  0"},
      {1234, "##", "1234"},
      {0, ".##", ".00"},  // no room for the 0 before the point
      {0, "#.#", "0.0"},
      {-3, ".#", "-3.0"},
      {999, "#,###", "  999"},
      {1000, "#,###", "1,000"},
      {-1000, "##,###", "-1,000"},
      {1e12, "#,###", "1,000,000,000,000"},
      {123456, "###,###,###.##", "    123,456.00"},
      {999999, "######", "999999"},
      {1e15 - 1, "###,###,###,###,###", "999,999,999,999,999"},
      {2.675, "####.##", "   2.68"},
      {-0.5, "#.#", "-.5"},
      {999.95, "###.#", "1000.0"},
  };
  for (const auto& c : cases) {
    std::string line = "LINE: ";
    append_with_mask(line, c.value, c.mask);
    EXPECT_EQ(line, "LINE: " + std::string(c.printed)) << c.value << " with \"" << c.mask << "\"";
    // The string form must agree with the appended one.
    EXPECT_EQ(format_with_mask(c.value, c.mask), c.printed) << c.value << " with \"" << c.mask << "\"";
  }
  std::string line = "LINE";
  // The mask and the value are both checked before anything is appended, so the line is unchanged
  // after either exception.
  EXPECT_THROW(append_with_mask(line, 1, "$##"), std::invalid_argument);
  EXPECT_THROW(append_with_mask(line, std::numeric_limits<double>::infinity(), "###"), std::invalid_argument);
  EXPECT_EQ(line, "LINE");
}

TEST(PrintMask, RefusesWhatIsNoMaskAndWhatIsNoNumber) {
  // In turn: nothing at all, no digit position twice, a second point, a comma after the point, and
  // two with a foreign character.
  for (std::string_view mask : {"", ",", ".", "#.#.#", "##.#,#", "$###", "##-"}) {
    EXPECT_THROW(format_with_mask(1, mask), std::invalid_argument) << '"' << mask << '"';
  }
  // The mask is valid in both calls, so it is the value that is refused.
  EXPECT_THROW(format_with_mask(std::numeric_limits<double>::quiet_NaN(), "###"), std::invalid_argument);
  EXPECT_THROW(format_with_mask(std::numeric_limits<double>::infinity(), "###"), std::invalid_argument);
}

}  // namespace
}  // namespace firedesk
