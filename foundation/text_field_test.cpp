#include "foundation/text_field.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/field_editors_test.h"
#include "foundation/function_keys.h"

namespace firedesk {
namespace {

using testing::EditorRig;

// Five columns at 4,30 over a painted placeholder.
TextField name_field(EditorRig& rig, std::string default_value = "ABC") {
  rig.console.screen().move_to(4, 30);
  rig.console.screen().write("_____|");
  return TextField{.row = 4, .column = 30, .length = 5, .default_value = std::move(default_value), .result = "?"};
}

void expect_cursor(const Screen& screen, int row, int column, CursorState state = CursorState::block) {
  EXPECT_EQ(screen.cursor_row(), row);
  EXPECT_EQ(screen.cursor_column(), column);
  EXPECT_EQ(screen.cursor_state(), state);
}

TEST(TextField, EndsWithEnterOrWhenFull) {
  struct Case {
    const char* script;
    const char* result;
    const char* shown;
    int cursor_column;
    std::size_t reads;
  };
  const Case cases[] = {
      // Nothing typed: the default, the rest of the field as it was.
      {"<ENTER>", "ABC", "ABC__|", 33, 1},
      // Typed text clears the rest of the field.
      {"XY<ENTER>", "XY", "XY   |", 35, 3},
      // The fifth character ends the field; lower case is taken as typed.
      {"ab de", "ab de", "ab de|", 35, 5},
      // Rejected characters show until overwritten.
      {"{A~|}B<ENTER>", "AB", "AB   |", 35, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EditorRig rig(c.script);
    TextField field = name_field(rig);
    enter_text_field(rig.console, field);
    EXPECT_EQ(field.result, c.result);
    EXPECT_EQ(field.default_value, c.result);
    EXPECT_EQ(rig.console.field_exit_code, EXIT_ENTER);
    EXPECT_EQ(rig.screen().text_at(4, 30, 6), c.shown);
    expect_cursor(rig.screen(), 4, c.cursor_column);
    EXPECT_EQ(rig.terminal.reads(), c.reads);
  }
}

TEST(TextField, EchoesBeforeJudgingAndPutsTheCursorBack) {
  EditorRig rig("A{<CTRL-E><DEL>B<BS>C<ENTER>");
  TextField field = name_field(rig);
  enter_text_field(rig.console, field);
  struct Step {
    std::size_t before_key;
    const char* shown;
    int cursor_column;
  };
  const Step steps[] = {
      {0, "_____", 30}, {1, "A____", 31}, {2, "A{___", 31}, {3, "A{___", 31},
      {4, "A{___", 31}, {5, "AB___", 32}, {6, "AB___", 31}, {7, "AC___", 32},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.before_key);
    EXPECT_EQ(rig.terminal.before_key(step.before_key).text_at(4, 30, 5), step.shown);
    expect_cursor(rig.terminal.before_key(step.before_key), 4, step.cursor_column);
  }
  EXPECT_EQ(field.result, "AC");
  EXPECT_EQ(rig.screen().text_at(4, 30, 5), "AC   ");
}

TEST(TextField, BackspaceAtTheFirstPositionShowsTheDefaultAndStepsBack) {
  struct Case {
    int16_t field_index;
    int16_t stepped_to;
  };
  for (const Case c : {Case{1, 0}, Case{3, 1}}) {
    SCOPED_TRACE(c.field_index);
    EditorRig rig("X<BS><BS>");
    rig.console.field_index = c.field_index;
    TextField field = name_field(rig);
    enter_text_field(rig.console, field);
    EXPECT_EQ(rig.console.field_exit_code, EXIT_BACK);
    EXPECT_EQ(rig.console.field_index, c.stepped_to);
    EXPECT_EQ(field.result, "ABC");
    EXPECT_EQ(rig.screen().text_at(4, 30, 5), "ABC__");
  }
}

TEST(TextField, FunctionKeyEndsTheFieldWithTheDefaultAndNoRedisplay) {
  struct Case {
    const char* script;
    int16_t exit_code;
    const char* shown;
  };
  const Case cases[] = {
      {"<F1>", EXIT_F1, "_____"},
      {"XY<F5>", EXIT_F5, "XY___"},
      {"<F9>", EXIT_F9, "_____"},
      {"<CTRL-W>", EXIT_CTRL_W, "_____"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EditorRig rig(c.script);
    TextField field = name_field(rig);
    enter_text_field(rig.console, field);
    EXPECT_EQ(rig.console.field_exit_code, c.exit_code);
    EXPECT_EQ(field.result, "ABC");
    EXPECT_EQ(field.default_value, "ABC");
    EXPECT_EQ(rig.screen().text_at(4, 30, 5), c.shown);
  }
}

TEST(TextField, DefaultWiderThanTheFieldIsKeptButShownOnlyInTheField) {
  EditorRig rig("<ENTER>");
  TextField field = name_field(rig, "ABCDEFG");
  enter_text_field(rig.console, field);
  EXPECT_EQ(field.result, "ABCDEFG");
  EXPECT_EQ(rig.screen().text_at(4, 30, 6), "ABCDE|");
}

TEST(TextField, FieldThatDoesNotFitIsAProgrammingError) {
  EditorRig rig("");
  TextField field{.row = 4, .column = 78, .length = 5, .default_value = {}, .result = {}};
  EXPECT_THROW(enter_text_field(rig.console, field), std::out_of_range);
}

TEST(HiddenField, EchoesAndRedisplaysInvisiblyWithTheCursorHidden) {
  EditorRig rig("A<BS>BC<ENTER>");
  TextField field = name_field(rig, "");
  enter_hidden_field(rig.console, field);
  for (std::size_t read = 0; read < rig.terminal.reads(); ++read) {
    EXPECT_EQ(rig.terminal.before_key(read).cursor_state(), CursorState::hidden);
  }
  EXPECT_EQ(rig.terminal.before_key(1).cell(4, 30), (Cell{'A', Attribute::hidden}));
  EXPECT_EQ(field.result, "BC");
  EXPECT_EQ(rig.screen().cell(4, 30), (Cell{'B', Attribute::hidden}));
  EXPECT_EQ(rig.screen().cell(4, 31), (Cell{'C', Attribute::hidden}));
  // The clearing blanks are normal.
  EXPECT_EQ(rig.screen().cell(4, 32), (Cell{' ', Attribute::normal}));
  EXPECT_EQ(rig.screen().row_text(4).substr(29, 6), "     |");
  EXPECT_EQ(rig.screen().attribute(), Attribute::normal);
  expect_cursor(rig.screen(), 4, 35, CursorState::hidden);
}

TEST(HiddenField, WaitsForEnterOrAFunctionKey) {
  struct Case {
    const char* script;
    int16_t exit_code;
  };
  for (const Case& c : {Case{"<ENTER>", EXIT_ENTER}, Case{"<F1>", EXIT_F1}, Case{"<F2>", EXIT_F2}}) {
    SCOPED_TRACE(c.script);
    EditorRig rig(c.script);
    TextField field{.row = 24, .column = 1, .length = 1, .default_value = {}, .result = "?"};
    enter_hidden_field(rig.console, field);
    EXPECT_EQ(rig.console.field_exit_code, c.exit_code);
    EXPECT_EQ(field.result, "");
    EXPECT_EQ(rig.screen().row_text(24), std::string(80, ' '));
    EXPECT_EQ(rig.screen().cursor_state(), CursorState::hidden);
  }
}

TEST(YesNo, AsksAgainUntilACapitalYOrN) {
  struct Case {
    const char* script;
    char answer;
    int16_t field_index;  // from 4
  };
  const Case cases[] = {
      {"Y", 'Y', 4},
      {"yn{N", 'N', 4},
      // Enter, a function key and backspace give the empty default: asked
      // again. The backspace has still stepped field_index back.
      {"<ENTER><F1><BS>Y", 'Y', 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EditorRig rig(c.script);
    rig.console.field_index = 4;
    EXPECT_EQ(enter_yes_no(rig.console, 15, 50), c.answer);
    EXPECT_EQ(rig.console.field_exit_code, EXIT_ENTER);
    EXPECT_EQ(rig.console.field_index, c.field_index);
    EXPECT_EQ(rig.screen().text_at(15, 50, 1), std::string(1, c.answer));
    EXPECT_TRUE(rig.terminal.script_finished());
  }
}

TEST(YesNo, LowerCaseAnswerStaysShownWhileAskedAgain) {
  EditorRig rig("yY");
  enter_yes_no(rig.console, 15, 50);
  EXPECT_EQ(rig.terminal.before_key(1).text_at(15, 50, 1), "y");
  expect_cursor(rig.terminal.before_key(1), 15, 50);
}

TEST(DataCorrect, NoRestartsEntryAtTheFirstField) {
  EditorRig no("N");
  no.console.field_index = 4;
  EXPECT_FALSE(enter_data_correct(no.console, 15, 50));
  EXPECT_EQ(no.console.field_index, 0);

  EditorRig yes("<F1>y<ENTER>Y");
  yes.console.field_index = 4;
  EXPECT_TRUE(enter_data_correct(yes.console, 15, 50));
  EXPECT_EQ(yes.console.field_index, 4);
  EXPECT_EQ(yes.console.field_exit_code, EXIT_ENTER);
}

}  // namespace
}  // namespace firedesk
