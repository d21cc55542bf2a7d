#include "records/code_digits.h"

#include <gtest/gtest.h>

namespace firedesk {
namespace {

TEST(CodeDigits, ReadsEachDigitAndTheWholeCode) {
  const auto fixed_property = read_code<3>("x419", 1);
  EXPECT_EQ(fixed_property.value(), 419);
  EXPECT_EQ(fixed_property.digit(0), 4);
  EXPECT_EQ(fixed_property.text(), "419");
  // A blank second digit reads 0: "1 " is situation found 10.
  EXPECT_EQ(read_code<2>("1 ", 0).value(), 10);
  EXPECT_EQ(read_code<2>("1 ", 0).text(), "10");
}

TEST(CodeDigits, WritesItsDigitsBack) {
  std::string record = "....";
  write_code(record, 1, CodeDigits<2>::of(5));
  EXPECT_EQ(record, ".05.");
  EXPECT_EQ(CodeDigits<3>::of(407).digits, (std::array<std::uint8_t, 3>{4, 0, 7}));
}

}  // namespace
}  // namespace firedesk
