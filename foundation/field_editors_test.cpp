#include "foundation/field_editors.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "foundation/field_editors_test.h"
#include "foundation/numeric_field.h"
#include "foundation/screen_table.h"
#include "foundation/text_field.h"

namespace firedesk {
namespace {

using testing::EditorRig;

TEST(IsValidDate, ChecksTheDayAgainstTheMonth) {
  struct Case {
    int16_t month, day, year;
    bool valid;
  };
  const Case cases[] = {
      {2, 29, 84, true},  {2, 29, 85, false},  {2, 28, 85, true},  {2, 30, 84, false}, {4, 31, 85, false},
      {4, 30, 85, true},  {11, 31, 85, false}, {12, 31, 85, true}, {1, 32, 85, false}, {13, 31, 85, true},
      {0, 10, 85, false}, {5, 0, 85, false},   {13, 5, 85, true},  {2, 29, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_valid_date(c.month, c.day, c.year), c.valid) << c.month << "/" << c.day << "/" << c.year;
  }
}

TEST(StepBackFieldIndex, LandsOnThePreviousFieldAfterTheLoopsStep) {
  EditorRig rig("");
  for (const auto& [from, to] : std::array<std::pair<int16_t, int16_t>, 3>{{{1, 0}, {2, 0}, {5, 3}}}) {
    rig.console.field_index = from;
    step_back_field_index(rig.console);
    EXPECT_EQ(rig.console.field_index, to) << from;
  }
}

TEST(WriteWithinRow, CutsWhatFallsOffEitherEndOfTheRow) {
  struct Case {
    int column;
    const char* text;
    int from;
    const char* shown;
  };
  const Case cases[] = {{0, "XAB", 1, "AB "}, {79, "ABC", 78, " AB"}, {81, "ABC", 78, "   "}, {-5, "AB", 1, "   "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    EditorRig rig("");
    write_within_row(rig.console.screen(), 7, c.column, c.text);
    EXPECT_EQ(rig.screen().text_at(7, c.from, 3), c.shown);
    EXPECT_EQ(rig.screen().row_text(8), std::string(80, ' '));
  }
}

// The month-end date screen: month, day and year in "__/__/__" at 10,37 and
// "DATA CORRECT (Y/N) _" at 15,31, entered field by field.
constexpr std::array<ScreenItem, 3> DATE_ITEMS = {{
    {1, 1, "ZKS05000"},
    {10, 37, "__/__/__"},
    {15, 31, "DATA CORRECT (Y/N) _"},
}};
constexpr std::array<ScreenTable, 1> DATE_SCREENS = {{{DATE_ITEMS, 4}}};

struct DateScreen {
  std::array<float, 3> date{};
  std::vector<int16_t> visited;

  bool run(Console& console) {
    paint_screen(console, DATE_SCREENS, 1);
    return run_entry_loop(console, console.screen_field_count, [&](int16_t field) {
      visited.push_back(field);
      if (field == 4) {
        enter_data_correct(console, 15, 50);
        return;
      }
      const float minimum = field == 3 ? 0 : 1;
      const float maximum = field == 1 ? 12 : field == 2 ? 31 : 99;
      float& value = date[static_cast<std::size_t>(field - 1)];
      NumericField part{.row = 10,
                        .column = static_cast<int16_t>(37 + 3 * (field - 1)),
                        .length = 2,
                        .minimum = minimum,
                        .maximum = maximum,
                        .default_value = value,
                        .decimals = 0,
                        .result = 0};
      enter_numeric_field(console, part);
      value = part.result;
    });
  }
};

TEST(EntryScreen, AnswerNoRestartsAtTheFirstFieldWithThePreviousValues) {
  EditorRig rig("071585N<ENTER><ENTER><ENTER>Y");
  DateScreen screen;
  EXPECT_TRUE(screen.run(rig.console));
  EXPECT_EQ(screen.visited, (std::vector<int16_t>{1, 2, 3, 4, 1, 2, 3, 4}));
  EXPECT_EQ(screen.date, (std::array<float, 3>{7, 15, 85}));
  EXPECT_EQ(rig.screen().text_at(10, 37, 8), " 7/15/85");
  EXPECT_TRUE(rig.terminal.script_finished());
}

TEST(EntryScreen, BackspaceAtTheFirstPositionReturnsToThePreviousField) {
  // Field 1 stays on field 1; field 3 returns to field 2, whose previous
  // value is its default there.
  EditorRig rig("<BS>1231<BS><ENTER>84Y");
  DateScreen screen;
  screen.date = {1, 1, 85};
  EXPECT_TRUE(screen.run(rig.console));
  EXPECT_EQ(screen.visited, (std::vector<int16_t>{1, 1, 2, 3, 2, 3, 4}));
  EXPECT_EQ(screen.date, (std::array<float, 3>{12, 31, 84}));
  EXPECT_EQ(rig.screen().text_at(10, 37, 8), "12/31/84");
}

TEST(EntryScreen, F1LeavesTheScreenButNotTheYesNoQuestion) {
  EditorRig left("<F1>");
  DateScreen first;
  EXPECT_FALSE(first.run(left.console));
  EXPECT_EQ(first.visited, (std::vector<int16_t>{1}));

  EditorRig asked("010185<F1>Y");
  DateScreen second;
  EXPECT_TRUE(second.run(asked.console));
  EXPECT_EQ(second.visited, (std::vector<int16_t>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace firedesk
