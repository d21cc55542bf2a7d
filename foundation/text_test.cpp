/*
 * Checks how numbers and strings become text, using tables of expected output. Each row of the
 * number tables is tried in both editions, so one expected string covers the signed and the
 * unsigned form, in single or in double precision. The zero padding tests then lean on
 * number_to_text: its output, cut to width, is the reference for format_zero_padded over a wide
 * range of values. The remaining tests fix what padding and trimming do with short, long and empty
 * text and with widths out of range.
 */
#include "foundation/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace firedesk {
namespace {

struct NumberCase {
  double value;
  const char* utilities;  // the reports edition prints the same without a minus sign
};

void expect_texts(const std::vector<NumberCase>& cases, Precision precision) {
  for (const auto& c : cases) {
    EXPECT_EQ(number_to_text(c.value, Edition::utilities, precision), c.utilities);
    // Only a leading minus is dropped, because the minus of an exponent belongs to both editions:
    // "-1.5E-20" becomes "1.5E-20".
    std::string magnitude = c.utilities;
    if (magnitude[0] == '-') magnitude.erase(0, 1);
    EXPECT_EQ(number_to_text(c.value, Edition::reports, precision), magnitude) << c.utilities;
  }
}

// Fixed form holds while the rounded number needs at most seven digits before the point or seven
// places after it. So 0.0123456 stays ".0123456", and -1234.5678 is rounded to seven digits as
// "-1234.568".
TEST(NumberToText, SingleFixedForm) {
  expect_texts(
      {
          {12, "12"},
          {-3, "-3"},
          {0, "0"},
          {-0.0, "0"},
          {450, "450"},
          {1000000, "1000000"},
          {9999999, "9999999"},
          {0.5, ".5"},
          {-0.25, "-.25"},
          {123.456, "123.456"},
          {0.1, ".1"},
          {0.1f, ".1"},  // a single's binary value, rounded back to 7 digits
          {1.0 / 3, ".3333333"},
          {2.0 / 3, ".6666667"},
          {-1234.5678, "-1234.568"},
          {0.0123456, ".0123456"},
          {1e-7, ".0000001"},  // the zeros after the point fit in 7 places
          {1234567.5, "1234568"},
          {1234568.5, "1234569"},  // an exact tie rounds up, as BASIC rounds
          {1234567.4999999998, "1234567"},
      },
      Precision::single);
}

// The form is chosen after rounding to seven digits: 9999999.6 becomes 10000000, one digit too
// many, and prints as "1E+07". On the small side 0.01234567 would need eight places after the
// point, so it turns to an exponent.
TEST(NumberToText, SingleExponentForm) {
  expect_texts(
      {
          {10000000, "1E+07"},
          {-10000000, "-1E+07"},
          {12345678, "1.234568E+07"},
          {9999999.6, "1E+07"},  // rounds up to eight digits
          {1e-8, "1E-08"},
          {1.2e-7, "1.2E-07"},
          {0.01234567, "1.234567E-02"},
          {-1.5e-20, "-1.5E-20"},
          {1.7e38, "1.7E+38"},
          {2.5e-300, "2.5E-300"},  // beyond any single, but still printed whole
      },
      Precision::single);
}

// The limit moves to sixteen digits or places and the exponent letter becomes D. 1e-16 just fits
// in sixteen places, while 1e-17 needs seventeen and prints as "1D-17".
TEST(NumberToText, DoublePrecisionKeepsSixteenDigits) {
  expect_texts(
      {
          {12, "12"},
          {-2.5, "-2.5"},
          {0.1, ".1"},
          {1.0 / 3, ".3333333333333333"},
          {1234567890123456, "1234567890123456"},
          {12345678, "12345678"},
          {1e-16, ".0000000000000001"},
          {1e16, "1D+16"},
          {1e-17, "1D-17"},
          {-1.25e20, "-1.25D+20"},
          {123456789.125, "123456789.125"},
      },
      Precision::double_precision);
}

TEST(NumberToText, RejectsNonFiniteNumbers) {
  for (const double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(number_to_text(value, Edition::reports), std::range_error);
  }
}

// Characters are kept from the right, so 123 in width 2 loses its first digit, and the sign is
// never part of the result: -5 in width 3 is "005". Width 0 gives empty text and 40 is the widest
// accepted.
TEST(FormatZeroPadded, KeepsTheLastWidthCharacters) {
  struct Case {
    double value;
    int width;
    const char* expected;
  };
  for (const Case& c : std::vector<Case>{{7, 2, "07"},
                                         {123, 2, "23"},
                                         {0, 6, "000000"},
                                         {42, 6, "000042"},
                                         {-5, 3, "005"},
                                         {9, 0, ""},
                                         {31, 40, "0000000000000000000000000000000000000031"}}) {
    EXPECT_EQ(format_zero_padded(c.value, c.width), c.expected) << c.value << " to " << c.width;
  }
  // Eight digits need double precision here, since single would print 12345678 as "1.234568E+07"
  // and the padding would cut that text.
  EXPECT_EQ(format_zero_padded(12345678, 8, Precision::double_precision), "12345678");
  EXPECT_THROW(format_zero_padded(1, -1), std::invalid_argument);
  EXPECT_THROW(format_zero_padded(1, 41), std::invalid_argument);
}

// Whole numbers are written without the general number formatting; they
// must give the same digits as it, either sign, in both precisions, up to
// where single precision turns to an exponent.
TEST(FormatZeroPadded, WholeNumbersGiveTheDigitsTheyPrintAs) {
  // Forty zeros in front guarantee that the text is at least as long as any width asked for, so
  // the substr start cannot go below zero. For 42 in width 6 it yields "000042".
  const auto printed = [](double value, int width, Precision precision) {
    const std::string text = std::string(40, '0') + number_to_text(value, Edition::reports, precision);
    return text.substr(text.size() - static_cast<std::size_t>(width));
  };
  std::vector<double> values;
  for (int n = -20'000; n <= 20'000; ++n) values.push_back(n);
  // Sampling in steps of 997 keeps the run short; the last value is 9,999,971, still seven digits
  // and so still fixed form in single precision.
  for (int n = 20'001; n <= 10'000'000; n += 997) values.push_back(n);
  // These add fractions, negative zero and 16,777,217, which has eight digits and therefore takes
  // the exponent form in single precision but not in double.
  values.insert(values.end(), {999'999, 1'000'000, -999'999, 0.5, 99.25, -0.0, 16'777'217});
  for (const double value : values) {
    for (const int width : {0, 3, 6, 12}) {
      for (const Precision precision : {Precision::single, Precision::double_precision}) {
        // ASSERT rather than EXPECT ends the test at the first mismatch, so one wrong rule does
        // not report thousands of values.
        ASSERT_EQ(format_zero_padded(value, width, precision), printed(value, width, precision))
            << value << " to " << width;
      }
    }
  }
}

TEST(FormatSignedZeroPadded, PutsTheMinusInFrontOfThePaddedMagnitude) {
  struct Case {
    double value;
    int width;
    const char* expected;
  };
  // The minus uses up one column of the width: -123 in width 3 keeps two digits, "-23", and -7 in
  // width 1 keeps none. Negative zero gets no minus.
  for (const Case& c : std::vector<Case>{
           {-5, 3, "-05"}, {5, 3, "005"}, {-123, 3, "-23"}, {0, 2, "00"}, {-7, 1, "-"}, {-0.0, 2, "00"}}) {
    EXPECT_EQ(format_signed_zero_padded(c.value, c.width), c.expected) << c.value << " to " << c.width;
  }
  EXPECT_EQ(format_signed_zero_padded(-12345678, 9, Precision::double_precision), "-12345678");
  // A negative number in width 0 has no column for its minus and is rejected, although
  // format_zero_padded accepts width 0.
  EXPECT_THROW(format_signed_zero_padded(-5, 0), std::invalid_argument);
  EXPECT_THROW(format_signed_zero_padded(-5, 41), std::invalid_argument);
}

TEST(PadRight, CutsOrBlankFillsToTheWidth) {
  EXPECT_EQ(pad_right("AB", 5), "AB   ");
  EXPECT_EQ(pad_right("ABCDEF", 3), "ABC");
  EXPECT_EQ(pad_right("ABC", 0), "");
  EXPECT_EQ(pad_right("", 80), std::string(80, ' '));
  EXPECT_THROW(pad_right("AB", -1), std::invalid_argument);
  EXPECT_THROW(pad_right("AB", 81), std::invalid_argument);
}

TEST(TrimmedLength, IgnoresOnlyTrailingBlanks) {
  EXPECT_EQ(trimmed_length("    "), 0);
  EXPECT_EQ(trimmed_length(""), 0);
  EXPECT_EQ(trimmed_length("AB  "), 2);
  EXPECT_EQ(trimmed_length("  A"), 3);
  EXPECT_EQ(trimmed_length("A B "), 3);
}

TEST(PadWithUnderscores, ReplacesTrailingBlanksWithUnderscores) {
  EXPECT_EQ(pad_with_underscores("AB  ", 5), "AB___");
  EXPECT_EQ(pad_with_underscores("", 3), "___");
  // The length is measured without trailing blanks, so "ABC  " fits in width 3. Text still too
  // long after that throws, whereas pad_right would cut it.
  EXPECT_EQ(pad_with_underscores("ABC  ", 3), "ABC");
  EXPECT_EQ(pad_with_underscores(" A B ", 6), " A B__");
  EXPECT_THROW(pad_with_underscores("ABCD", 3), std::invalid_argument);
  EXPECT_THROW(pad_with_underscores("", 81), std::invalid_argument);
}

}  // namespace
}  // namespace firedesk
