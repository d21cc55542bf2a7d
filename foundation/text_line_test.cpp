#include "foundation/text_line.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/field_editors_test.h"
#include "foundation/function_keys.h"

namespace firedesk {
namespace {

using testing::EditorRig;

// A line of `width` at 10,5 holding `text`, shown as the screen painted it.
TextLine line_of(EditorRig& rig, std::string text, int16_t width = 10) {
  rig.console.screen().move_to(10, 5);
  rig.console.screen().write(text + std::string(static_cast<std::size_t>(width) - text.size(), '_') + "|");
  return TextLine{.row = 10, .column = 5, .width = width, .text = std::move(text), .result = "?"};
}

std::string line_shown(const Screen& screen, int width = 10) { return screen.text_at(10, 5, width + 1); }

TEST(TextLine, EndsByEnterCutAtTheCursorOrByTabWhole) {
  struct Case {
    const char* script;
    const char* result;
    const char* shown;
  };
  const Case cases[] = {
      {"<RIGHT><RIGHT><INS>X<ENTER>", "ABX", "ABX       |"},
      {"<RIGHT><RIGHT><INS>X<TAB>", "ABXCDEF", "ABXCDEF___|"},
      {"Z<ENTER>", "Z", "Z         |"},
      {"Z<TAB>", "ZBCDEF", "ZBCDEF____|"},
      // Enter at the first position abandons the line: the entry text, written plainly.
      {"Z<LEFT><ENTER>", "ABCDEF", "ABCDEF____|"},
      // Backspace and the arrows end insert mode: X overwrites.
      {"<RIGHT><INS><LEFT>X<TAB>", "XBCDEF", "XBCDEF____|"},
      {"<RIGHT><DEL><ENTER>", "A", "A         |"},
      {"<RIGHT><DEL><TAB>", "ACDEF", "ACDEF_____|"},
      // Ctrl+W, Esc and other extended keys are no exit keys here.
      {"<CTRL-W><ESC><UP><HOME><TAB>", "ABCDEF", "ABCDEF____|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EditorRig rig(c.script, Edition::utilities);
    TextLine line = line_of(rig, "ABCDEF");
    enter_text_line(rig.console, line);
    EXPECT_EQ(line.result, c.result);
    EXPECT_EQ(line.text, "ABCDEF");
    EXPECT_EQ(rig.console.field_exit_code, EXIT_ENTER);
    EXPECT_EQ(line_shown(rig.screen()), c.shown);
    EXPECT_EQ(rig.screen().text_at(2, 1, 9), "         ");
    EXPECT_TRUE(rig.terminal.script_finished());
  }
}

TEST(TextLine, ShowsItsModeAndCursorAfterEveryKey) {
  EditorRig rig("<RIGHT><RIGHT><INS>X<ENTER>", Edition::utilities);
  TextLine line = line_of(rig, "ABCDEF");
  enter_text_line(rig.console, line);
  struct Step {
    const char* indicator;
    Attribute attribute;
    int cursor_column;
    const char* shown;
  };
  const Step steps[] = {
      {"TEXT LINE", Attribute::blinking_reverse, 5, "ABCDEF____|"},
      {"TEXT LINE", Attribute::normal, 6, "ABCDEF____|"},
      {"TEXT LINE", Attribute::normal, 7, "ABCDEF____|"},
      {"INSERT ON", Attribute::blinking_reverse, 7, "ABCDEF____|"},
      {"INSERT ON", Attribute::blinking_reverse, 8, "ABXCDEF___|"},
  };
  for (std::size_t n = 0; n < std::size(steps); ++n) {
    SCOPED_TRACE(n);
    const Screen& before = rig.terminal.before_key(n);
    EXPECT_EQ(before.text_at(2, 1, 9), steps[n].indicator);
    EXPECT_EQ(before.cell(2, 1).attribute, steps[n].attribute);
    EXPECT_EQ(before.attribute(), Attribute::normal);
    EXPECT_EQ(before.cursor_row(), 10);
    EXPECT_EQ(before.cursor_column(), steps[n].cursor_column);
    EXPECT_EQ(before.cursor_state(), CursorState::block);
    EXPECT_EQ(line_shown(before), steps[n].shown);
  }
  // Enter erased the indicator, then wrote the line with the cursor hidden.
  EXPECT_EQ(rig.screen().cursor_row(), 10);
  EXPECT_EQ(rig.screen().cursor_column(), 15);
  EXPECT_EQ(rig.screen().cursor_state(), CursorState::hidden);
}

TEST(TextLine, TypingTheLastPositionEndsTheLineAfterABeep) {
  EditorRig rig("abc", Edition::utilities);
  TextLine line = line_of(rig, "", 3);
  enter_text_line(rig.console, line);
  EXPECT_EQ(line.result, "abc");
  EXPECT_EQ(rig.console.field_exit_code, EXIT_ENTER);
  EXPECT_EQ(rig.terminal.beeps(), 1);
  EXPECT_EQ(rig.terminal.before_key(2).text_at(10, 5, 3), "ab_");
  EXPECT_EQ(line_shown(rig.screen(), 3), "abc|");
  EXPECT_EQ(rig.screen().text_at(2, 1, 9), "         ");
}

TEST(TextLine, BlanksTypedBeforeTheCursorStayVisible) {
  EditorRig rig("A <ENTER>", Edition::utilities);
  TextLine line = line_of(rig, "", 5);
  enter_text_line(rig.console, line);
  EXPECT_EQ(line_shown(rig.terminal.before_key(2), 5), "A ___|");
  EXPECT_EQ(line.result, "A ");
  EXPECT_EQ(line_shown(rig.screen(), 5), "A    |");
}

TEST(TextLine, RightArrowExtendsTheLineWithBlanksAndEndsPastTheLastPosition) {
  struct Case {
    const char* text;
    int16_t width;
    const char* script;
    const char* result;
    int beeps;
  };
  const Case cases[] = {
      {"", 5, "<RIGHT><RIGHT>X<TAB>", "  X", 0},
      {"AB", 3, "<RIGHT><RIGHT><RIGHT>", "AB", 1},
      {"AB", 3, "<RIGHT><RIGHT><DEL><RIGHT>", "AB", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EditorRig rig(c.script, Edition::utilities);
    TextLine line = line_of(rig, c.text, c.width);
    enter_text_line(rig.console, line);
    EXPECT_EQ(line.result, c.result);
    EXPECT_EQ(rig.console.field_exit_code, EXIT_ENTER);
    EXPECT_EQ(rig.terminal.beeps(), c.beeps);
  }
}

TEST(TextLine, BackingOutOfTheFirstPositionGivesTheEntryText) {
  struct Case {
    const char* script;
    int16_t field_index;
    int16_t stepped_to;
  };
  const Case cases[] = {{"<BS>", 1, 0}, {"XY<LEFT><BS><LEFT>", 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EditorRig rig(c.script, Edition::utilities);
    rig.console.field_index = c.field_index;
    TextLine line = line_of(rig, "ABCDEF");
    enter_text_line(rig.console, line);
    EXPECT_EQ(line.result, "ABCDEF");
    EXPECT_EQ(rig.console.field_exit_code, EXIT_BACK);
    EXPECT_EQ(rig.console.field_index, c.stepped_to);
    EXPECT_EQ(line_shown(rig.screen()), "ABCDEF____|");
    EXPECT_EQ(rig.screen().text_at(2, 1, 9), "         ");
  }
}

TEST(TextLine, FunctionKeyGivesTheEntryTextWrittenPlainly) {
  struct Case {
    const char* script;
    int16_t exit_code;
  };
  for (const Case& c : {Case{"XYZWVUT<F1>", EXIT_F1}, Case{"<F5>", EXIT_F5}, Case{"Q<F10>", EXIT_F10}}) {
    SCOPED_TRACE(c.script);
    EditorRig rig(c.script, Edition::utilities);
    TextLine line = line_of(rig, "ABC");
    enter_text_line(rig.console, line);
    EXPECT_EQ(line.result, "ABC");
    EXPECT_EQ(rig.console.field_exit_code, c.exit_code);
    // Only the entry text's own columns are written over.
    const std::string typed = std::string(c.script).substr(0, std::string(c.script).find('<'));
    const std::string rest = typed.size() > 3 ? typed.substr(3) : "";
    EXPECT_EQ(rig.screen().text_at(10, 5, 3 + rest.size()), "ABC" + rest);
    EXPECT_EQ(rig.screen().text_at(2, 1, 9), "         ");
  }
}

TEST(TextLine, ComingBackFromTheNextFieldShowsTheLineFirst) {
  EditorRig rig("<TAB>", Edition::utilities);
  rig.console.screen().move_to(10, 5);
  rig.console.screen().write("XXXXXX");
  TextLine line{.row = 10, .column = 5, .width = 6, .text = "AB  ", .result = {}};
  rig.console.field_exit_code = EXIT_BACK;
  enter_text_line(rig.console, line);
  EXPECT_EQ(rig.terminal.before_key(0).text_at(10, 5, 6), "AB____");
  EXPECT_EQ(line.result, "AB  ");
  EXPECT_EQ(rig.console.field_exit_code, EXIT_ENTER);
}

TEST(TextLine, LineThatDoesNotFitIsAProgrammingError) {
  EditorRig rig("", Edition::utilities);
  TextLine line{.row = 10, .column = 75, .width = 10, .text = {}, .result = {}};
  EXPECT_THROW(enter_text_line(rig.console, line), std::out_of_range);
}

}  // namespace
}  // namespace firedesk
