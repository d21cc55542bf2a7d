/*
 * Checks the report arithmetic with tables of cases, comparing printed text rather than raw
 * numbers. Shares and averages go through the masks, so each test covers the cutting or rounding
 * together with the final width and padding.
 */
#include "reports/summary_report_figures.h"

#include <gtest/gtest.h>

#include "foundation/print_mask.h"

namespace firedesk {
namespace {

// The mask rounds, so an uncut 66.66 would print as 66.7 and fail the first case. The cases with a
// whole of 0 and -1 cover the guard against dividing.
TEST(SummaryReportFigures, PercentagesAreCutToATenth) {
  const struct {
    double part, whole;
    std::string_view printed;
  } cases[] = {
      // clang-format off
      {2, 3, " 66.6"},  // 66.66..., cut, not rounded to 66.7
      {1, 3, " 33.3"},
      {9, 16, " 56.2"},  // 56.25
      {1, 8, " 12.5"},
      {3, 3, "100.0"},
      {0, 5, "  0.0"},
      {2, 0, "  0.0"},  // no whole
      {2, -1, "  0.0"},
      {1, 1000, "  0.1"},
      {1, 1001, "  0.0"},  // 0.0999...
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.part) + " of " + std::to_string(c.whole));
    EXPECT_EQ(format_with_mask(percentage_of(c.part, c.whole), "###.#"), c.printed);
  }
}

// Each case feeds both averages, showing where they part: 38 minutes in 3 calls print 13 rounded
// but 12 cut. The halves 12.5 and 0.5 must round up to 13 and 1.
TEST(SummaryReportFigures, AveragesAreRoundedByTheMaskOrCutToWholeMinutes) {
  const struct {
    double minutes, calls;
    std::string_view rounded;  // the calls-per-shift report, through "####"
    std::string_view cut;      // the time analyses, through "###"
  } cases[] = {
      // clang-format off
      {25, 2, "  13", " 12"},  // 12.5
      {37, 3, "  12", " 12"},  // 12.33
      {38, 3, "  13", " 12"},  // 12.67
      {24, 2, "  12", " 12"},
      {0, 4, "   0", "  0"},
      {30, 0, "   0", "  0"},  // no calls
      {1, 2, "   1", "  0"},   // 0.5
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.minutes) + " minutes in " + std::to_string(c.calls) + " calls");
    EXPECT_EQ(format_with_mask(average_minutes(c.minutes, c.calls), "####"), c.rounded);
    EXPECT_EQ(format_with_mask(whole_average_minutes(c.minutes, c.calls), "###"), c.cut);
  }
}

// The last case is the exception to the width: 6000000 / 60 is 100000 hours, six digits, so the
// text grows to nine characters.
TEST(SummaryReportFigures, HoursAndMinutesTakeEightCharacters) {
  const struct {
    double minutes;
    std::string_view printed;
  } cases[] = {
      // clang-format off
      {125, "    2:05"}, {0, "    0:00"},   {59, "    0:59"},    {60, "    1:00"},
      {61.9, "    1:01"}, {5999, "   99:59"}, {6000000, "100000:00"},  // too many hours: whole, wider
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minutes);
    EXPECT_EQ(hours_and_minutes(c.minutes), c.printed);
  }
}

}  // namespace
}  // namespace firedesk
