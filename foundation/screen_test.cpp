#include "foundation/screen.h"

#include <gtest/gtest.h>

namespace firedesk {
namespace {

TEST(Screen, WritesAtTheCursorAndAdvances) {
  Screen screen;
  screen.move_to(24, 78);
  screen.write("ABCDE");  // runs past column 80 onto the next row
  EXPECT_EQ(screen.text_at(24, 78, 3), "ABC");
  EXPECT_EQ(screen.text_at(25, 1, 2), "DE");
  EXPECT_EQ(screen.cursor_row(), 25);
  EXPECT_EQ(screen.cursor_column(), 3);

  screen.move_to(25, 79);
  screen.write("XYZ");  // nothing goes past the last cell
  EXPECT_EQ(screen.text_at(25, 79, 2), "XY");
  EXPECT_EQ(screen.cursor_row(), 25);
  EXPECT_EQ(screen.cursor_column(), 80);
}

TEST(Screen, HiddenTextShowsAsBlanksAndClearResets) {
  Screen screen;
  screen.move_to(2, 1);
  screen.set_attribute(Attribute::hidden);
  screen.write("PW");
  EXPECT_EQ(screen.cell(2, 1), (Cell{'P', Attribute::hidden}));
  EXPECT_EQ(screen.text_at(2, 1, 3), "   ");
  screen.clear();
  EXPECT_EQ(screen.cell(2, 1), Cell{});
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(Screen, PositionsOffTheScreenAreRefused) {
  Screen screen;
  EXPECT_THROW(screen.move_to(0, 1), std::out_of_range);
  EXPECT_THROW(screen.move_to(26, 1), std::out_of_range);
  EXPECT_THROW(screen.move_to(1, 81), std::out_of_range);
}

}  // namespace
}  // namespace firedesk
