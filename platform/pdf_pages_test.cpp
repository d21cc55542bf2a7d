/*
 * Pins how lay_out_pages() cuts a job's bytes into sheets of text lines. Small jobs take one rule
 * each, then a long job meets the limit of 66 lines. The expected pages are spelled out line by
 * line, so that a stray blank line or sheet fails the comparison.
 */
#include "platform/pdf_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace firedesk {
namespace {

// Numbered from 1, so that a line's text tells its place: lines(2, "L") is "L1\nL2\n".
std::string lines(int count, const std::string& prefix) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += prefix + std::to_string(i) + "\n";
  return text;
}

TEST(PdfPages, SheetsAsContinuousPaperTakesThem) {
  struct Case {
    const char* what;
    std::string job;
    std::vector<PrintedPage> pages;
  };
  const Case cases[] = {
      {"a line", "LINE  \n", {{"LINE"}}},
      {"an opening form feed feeds no blank sheet", "\f\fTOP\n", {{"TOP"}}},
      {"a form feed starts the next sheet", "ONE\n\fTWO\n\f", {{"ONE"}, {"TWO"}}},
      {"a form feed after text on the line ends it", "ONE\fTWO", {{"ONE"}, {"TWO"}}},
      {"blank lines at the top are kept", "\n\nTHIRD\n", {{"", "", "THIRD"}}},
      {"a closing form feed and line feed print no sheet", "END\n\f\n", {{"END"}}},
      {"nothing but blanks prints nothing", "\f\n  \r\n\f", {}},
      {"a carriage return prints over the line", "ABCDE\rXY\n", {{"XYCDE"}}},
      {"a tab goes on to the next ninth column", "A\tB\n", {{"A       B"}}},
      {"other control characters print nothing", "A\a\033B\n", {{"AB"}}},
      {"a line past 80 columns goes on on the next line",
       std::string(85, 'X') + "\n",
       {{std::string(80, 'X'), "XXXXX"}}},
  };
  for (const Case& c : cases) {
    // All the cases share the one check below; this names the one that failed.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(lay_out_pages(c.job), c.pages);
  }
}

TEST(PdfPages, TheSixtySeventhLineGoesOnTheNextSheetAndAFormFeedThereFeedsNoBlankOne) {
  // The 70 L lines fill one sheet and leave 70 - 66 = 4 for the second; the 66 M lines fill the
  // third, and N is alone on the fourth.
  const std::vector<PrintedPage> pages = lay_out_pages(lines(70, "L") + "\f" + lines(66, "M") + "\f" + "N\n");
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0].size(), 66u);
  EXPECT_EQ(pages[0].back(), "L66");
  EXPECT_EQ(pages[1], (PrintedPage{"L67", "L68", "L69", "L70"}));
  EXPECT_EQ(pages[2].size(), 66u);  // exactly full: its form feed feeds nothing more
  EXPECT_EQ(pages[3], (PrintedPage{"N"}));
}

}  // namespace
}  // namespace firedesk
