#include "records/code_table_keys.h"

#include <gtest/gtest.h>

namespace firedesk {
namespace {

TEST(CodeTableKeys, FormsEveryKeyOfTheTables) {
  EXPECT_EQ(decade_table_key("1052100", 1), "1052110");
  EXPECT_EQ(decade_table_key("1052100", 0), "10521X0");
  EXPECT_EQ(decade_table_key("1052100", 9), "1052190");

  EXPECT_EQ(hundred_table_key("1091000", 4, 1), "1091410");
  EXPECT_EQ(hundred_table_key("1091000", 4, 0), "10914X0");
  EXPECT_EQ(hundred_table_key("1091000", 0, 3), "1091X30");
  EXPECT_EQ(hundred_table_key("1091000", 0, 0), "1091XX0");

  EXPECT_EQ(monthly_summary_table_key("1091000", 4, 1, 9), "1091410");
  EXPECT_EQ(monthly_summary_table_key("1091000", 4, 0, 5), "1091400");
  EXPECT_EQ(monthly_summary_table_key("1091000", 0, 0, 5), "1091000");
  EXPECT_EQ(monthly_summary_table_key("1091000", 0, 0, 0), "1091XX0");
}

TEST(CodeTableKeys, TheThreeDigitFormsAgreeOnlyWhereTheFirstTwoDigitsAreNotZero) {
  for (int code = 0; code <= 999; ++code) {
    const int first = code / 100, second = code / 10 % 10, third = code % 10;
    const bool agree =
        hundred_table_key("1091000", first, second) == monthly_summary_table_key("1091000", first, second, third);
    EXPECT_EQ(agree, code == 0 || (first > 0 && second > 0)) << code;
  }
}

TEST(CodeTableKeys, PrintoutKeyFollowsTheNumberOfDigits) {
  EXPECT_EQ(code_table_key_for("1061100", "1"), "1061100");
  EXPECT_EQ(code_table_key_for("1052100", "05"), "10521X0");
  EXPECT_EQ(code_table_key_for("1052100", "11"), "1052110");
  EXPECT_EQ(code_table_key_for("1091000", "419"), "1091410");
}

TEST(CodeTableKeys, NextKeyCountsOn) {
  EXPECT_EQ(next_table_key("3030200"), "3030201");
  EXPECT_EQ(next_table_key("3070119"), "3070120");
}

}  // namespace
}  // namespace firedesk
