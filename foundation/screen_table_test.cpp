#include "foundation/screen_table.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "foundation/field_editors_test.h"
#include "foundation/function_keys.h"

namespace firedesk {
namespace {

using testing::EditorRig;

// Three screens of the suite as their programs hold them: the month-end date
// screen, the master information screen and a help page.
constexpr std::array<ScreenItem, 6> DATE_SCREEN = {{
    {1, 1, "ZKS05000"},
    {1, 31, "INCIDENT REPORT EDIT"},
    {1, 71, "F1 = MENU"},
    {8, 31, "ENTER MONTH-END DATE"},
    {10, 37, "__/__/__"},
    {15, 31, "DATA CORRECT (Y/N) _"},
}};
constexpr std::array<ScreenItem, 8> MASTER_SCREEN = {{
    {1, 1, "ZKS06004"},
    {1, 71, "F1 = MENU"},
    {1, 32, "MASTER INFORMATION"},
    {3, 3, "FIRE DEPARTMENT ID NUMBER  _____"},
    {4, 3, "FIRE DEPARTMENT NAME       ______________________________"},
    {6, 3, "SUBMIT AMBULANCE REPORTS"},
    {7, 5, "TO STATE (Y/N) _"},
    {16, 31, "DATA CORRECT (Y/N) _"},
}};
constexpr std::array<ScreenItem, 13> HELP_SCREEN = {{
    {1, 1, "ZKS06011"},
    {1, 30, "FORMATTING DISKETTES"},
    {1, 70, "F1 = RETURN"},
    {4, 1, "The FORMAT command is fully explained in your DOS manual."},
    {5, 1, "To format a diskette enter: FORMAT d: <cr>  where d: is the drive which the"},
    {6, 1, "diskette to be formatted is in."},
    {7, 1, "Please do not use the /S or /B parameters as these will only reduce the avail-"},
    {8, 1, "able space on the diskette."},
    {13, 26, "DETERMINING DISKETTE CAPACITY"},
    {16, 1, "When the diskette is done formatting a summary of disk space appears on the"},
    {17, 1, "screen.  The last line of this summary will say 'nnnnnn bytes available on"},
    {18, 1, "disk.'  Take this number of bytes and round it down to the nearest thousand."},
    {19, 1, "For example if the message says 362496 then round this down to 362."},
}};
constexpr std::array<ScreenItem, 1> NOTICE_SCREEN = {{{12, 36, "PLEASE WAIT"}}};

constexpr std::array<ScreenTable, 4> SCREENS = {{
    {DATE_SCREEN, 4},
    {MASTER_SCREEN, 4},
    {HELP_SCREEN, 0},
    {NOTICE_SCREEN, 0},
}};

// Every item's text stands at its place, and every other cell is blank.
void expect_exactly(const Screen& screen, std::span<const ScreenItem> items) {
  std::array<std::array<char, Screen::COLUMNS>, Screen::ROWS> expected{};
  for (auto& row : expected) row.fill(' ');
  for (const ScreenItem& item : items) {
    for (std::size_t i = 0; i < item.text.size(); ++i) {
      expected[static_cast<std::size_t>(item.row - 1)][static_cast<std::size_t>(item.column - 1) + i] = item.text[i];
    }
  }
  for (int row = 1; row <= Screen::ROWS; ++row) {
    for (int column = 1; column <= Screen::COLUMNS; ++column) {
      EXPECT_EQ(screen.cell(row, column).character,
                expected[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)])
          << "at " << row << "," << column;
    }
  }
}

TEST(PaintScreen, PaintsEachExampleScreenWholeAndSetsItsFieldCount) {
  for (int k = 1; k <= 3; ++k) {
    EditorRig rig("");
    rig.console.screen().move_to(20, 20);
    rig.console.screen().write("LEFT FROM BEFORE");
    rig.console.screen_field_count = 9;
    paint_screen(rig.console, SCREENS, k);
    SCOPED_TRACE(k);
    expect_exactly(rig.screen(), SCREENS[static_cast<std::size_t>(k - 1)].items);
    EXPECT_EQ(rig.console.screen_field_count, SCREENS[static_cast<std::size_t>(k - 1)].field_count);
  }
}

TEST(PaintScreen, ItemsLandWhereTheTableSays) {
  EditorRig rig("");
  paint_screen(rig.console, SCREENS, 2);
  EXPECT_EQ(rig.screen().text_at(1, 32, 18), "MASTER INFORMATION");
  EXPECT_EQ(rig.screen().text_at(3, 30, 5), "_____");
  EXPECT_EQ(rig.screen().text_at(7, 20, 1), "_");
  EXPECT_EQ(rig.screen().text_at(16, 50, 1), "_");
  paint_screen(rig.console, SCREENS, 1);
  EXPECT_EQ(rig.screen().text_at(10, 37, 8), "__/__/__");
  EXPECT_EQ(rig.screen().text_at(15, 50, 1), "_");
}

TEST(PaintScreen, ThirdOfFourShowsOnlyTheThirdTableWithNoFields) {
  EditorRig rig("");
  paint_screen(rig.console, SCREENS, 2);
  paint_screen(rig.console, SCREENS, 3);
  expect_exactly(rig.screen(), HELP_SCREEN);
  EXPECT_EQ(rig.console.screen_field_count, 0);
}

TEST(PaintScreen, CursorFollowsTheEdition) {
  EditorRig reports("", Edition::reports);
  paint_screen(reports.console, SCREENS, 1);
  EXPECT_EQ(reports.screen().cursor_state(), CursorState::hidden);

  EditorRig utilities("", Edition::utilities);
  paint_screen(utilities.console, SCREENS, 1);
  EXPECT_EQ(utilities.screen().cursor_state(), CursorState::block);
  // After the last item, "DATA CORRECT (Y/N) _" at 15,31.
  EXPECT_EQ(utilities.screen().cursor_row(), 15);
  EXPECT_EQ(utilities.screen().cursor_column(), 51);
}

TEST(PaintScreen, ScreenNumberOutsideTheListIsAProgrammingError) {
  EditorRig rig("");
  EXPECT_THROW(paint_screen(rig.console, SCREENS, 0), std::out_of_range);
  EXPECT_THROW(paint_screen(rig.console, SCREENS, 5), std::out_of_range);
}

TEST(EntryLoop, RunsEachFieldInTurnAndFollowsTheEditorsSteps) {
  EditorRig rig("");
  std::vector<int16_t> visited;
  // Field 3 backs out once (the editor leaves field_index at 1), field 2 ends
  // with a function key that the screen does not handle.
  bool backed_out = false;
  const bool complete = run_entry_loop(rig.console, 3, [&](int16_t field) {
    visited.push_back(field);
    rig.console.field_exit_code = EXIT_ENTER;
    if (field == 2) rig.console.field_exit_code = EXIT_F5;
    if (field == 3 && !backed_out) {
      backed_out = true;
      rig.console.field_exit_code = EXIT_BACK;
      rig.console.field_index = 1;
    }
  });
  EXPECT_TRUE(complete);
  EXPECT_EQ(visited, (std::vector<int16_t>{1, 2, 3, 2, 3}));
  EXPECT_EQ(rig.console.field_index, 4);
}

TEST(EntryLoop, LeavesTheScreenAtOnceOnF1) {
  EditorRig rig("");
  std::vector<int16_t> visited;
  const bool complete = run_entry_loop(rig.console, 4, [&](int16_t field) {
    visited.push_back(field);
    rig.console.field_exit_code = field == 2 ? EXIT_F1 : EXIT_ENTER;
  });
  EXPECT_FALSE(complete);
  EXPECT_EQ(visited, (std::vector<int16_t>{1, 2}));
}

TEST(EntryLoop, ScreenWithoutFieldsIsCompleteAtOnce) {
  EditorRig rig("");
  int calls = 0;
  EXPECT_TRUE(run_entry_loop(rig.console, 0, [&](int16_t) { ++calls; }));
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace firedesk
