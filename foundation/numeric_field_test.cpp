#include "foundation/numeric_field.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/field_editors_test.h"
#include "foundation/function_keys.h"

namespace firedesk {
namespace {

using testing::EditorRig;

// A month field: two digits at 10,37, 1 to 12.
NumericField month_field(float default_value = 0) {
  return NumericField{.row = 10,
                      .column = 37,
                      .length = 2,
                      .minimum = 1,
                      .maximum = 12,
                      .default_value = default_value,
                      .decimals = 0,
                      .result = -99};
}

void expect_cursor(const Screen& screen, int row, int column, CursorState state = CursorState::block) {
  EXPECT_EQ(screen.cursor_row(), row);
  EXPECT_EQ(screen.cursor_column(), column);
  EXPECT_EQ(screen.cursor_state(), state);
}

void paint_placeholder(EditorRig& rig, int row, int column, std::string_view text) {
  rig.console.screen().move_to(row, column);
  rig.console.screen().write(text);
}

TEST(NumericField, OutOfRangeCompletionRestartsSilentlyAtTheFirstPosition) {
  EditorRig rig("1507");
  paint_placeholder(rig, 10, 37, "__");
  NumericField field = month_field();
  enter_numeric_field(rig.console, field);

  // 1 is echoed and taken; 5 fills the field with 15, outside 1 to 12.
  EXPECT_EQ(rig.terminal.before_key(1).text_at(10, 37, 2), "1_");
  expect_cursor(rig.terminal.before_key(1), 10, 38);
  EXPECT_EQ(rig.terminal.before_key(2).text_at(10, 37, 2), "15");
  expect_cursor(rig.terminal.before_key(2), 10, 37);
  EXPECT_EQ(rig.terminal.before_key(3).text_at(10, 37, 2), "05");

  EXPECT_EQ(field.result, 7);
  EXPECT_EQ(field.default_value, 7);
  EXPECT_EQ(rig.console.field_exit_code, EXIT_ENTER);
  EXPECT_EQ(rig.screen().text_at(10, 37, 2), " 7");
  expect_cursor(rig.screen(), 10, 39);
  EXPECT_EQ(rig.terminal.beeps(), 0);
  EXPECT_TRUE(rig.terminal.script_finished());
}

TEST(NumericField, MinusKeyEndsTheFieldAndNegatesAfterTheRangeCheck) {
  EditorRig rig("5-");
  NumericField field = month_field();
  enter_numeric_field(rig.console, field);
  EXPECT_EQ(field.result, -5);
  EXPECT_EQ(field.default_value, -5);
  EXPECT_EQ(rig.console.field_exit_code, EXIT_MINUS);
  EXPECT_EQ(rig.screen().text_at(10, 37, 2), "-5");
  expect_cursor(rig.screen(), 10, 39);
}

TEST(NumericField, EnterOrMinusWithNothingTypedTakesTheDefault) {
  struct Case {
    const char* script;
    float default_value;
    float result;
    int16_t exit_code;
    const char* shown;
    std::size_t reads;
  };
  const Case cases[] = {
      {"<ENTER>", 9, 9, EXIT_ENTER, " 9", 1},
      {"-", 4, -4, EXIT_MINUS, "-4", 1},
      // A default below the minimum cannot be kept: the field asks again.
      {"<ENTER>3<ENTER>", 0, 3, EXIT_ENTER, " 3", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EditorRig rig(c.script);
    paint_placeholder(rig, 10, 37, "__");
    NumericField field = month_field(c.default_value);
    enter_numeric_field(rig.console, field);
    EXPECT_EQ(field.result, c.result);
    EXPECT_EQ(field.default_value, c.result);
    EXPECT_EQ(rig.console.field_exit_code, c.exit_code);
    EXPECT_EQ(rig.screen().text_at(10, 37, 2), c.shown);
    EXPECT_EQ(rig.terminal.reads(), c.reads);
  }
}

TEST(NumericField, RejectedKeyIsEchoedThenOverwritten) {
  // A letter is shown at the cursor; a control character (Ctrl+E is 5, not a
  // function key) and an extended key are not.
  EditorRig rig("A<CTRL-E><UP>3<ENTER>");
  paint_placeholder(rig, 10, 37, "__");
  NumericField field = month_field();
  enter_numeric_field(rig.console, field);
  for (std::size_t read = 1; read <= 3; ++read) {
    SCOPED_TRACE(read);
    EXPECT_EQ(rig.terminal.before_key(read).text_at(10, 37, 2), "A_");
    expect_cursor(rig.terminal.before_key(read), 10, 37);
  }
  EXPECT_EQ(rig.terminal.before_key(4).text_at(10, 37, 2), "3_");
  EXPECT_EQ(field.result, 3);
  EXPECT_EQ(rig.console.field_exit_code, EXIT_ENTER);
}

TEST(NumericField, BackspaceStepsBackOnePositionLeavingTheDigitShown) {
  EditorRig rig("12<BS>5<ENTER>");
  NumericField field{.row = 5,
                     .column = 10,
                     .length = 3,
                     .minimum = 0,
                     .maximum = 999,
                     .default_value = 0,
                     .decimals = 0,
                     .result = 0};
  enter_numeric_field(rig.console, field);
  EXPECT_EQ(rig.terminal.before_key(3).text_at(5, 10, 2), "12");
  expect_cursor(rig.terminal.before_key(3), 5, 11);
  EXPECT_EQ(field.result, 15);
  EXPECT_EQ(rig.screen().text_at(5, 10, 3), " 15");
}

TEST(NumericField, BackspaceAtTheFirstPositionKeepsTheDefaultAndStepsBack) {
  struct Case {
    int16_t field_index;
    int16_t stepped_to;
  };
  for (const Case c : {Case{1, 0}, Case{3, 1}}) {
    SCOPED_TRACE(c.field_index);
    EditorRig rig("<BS>");
    rig.console.field_index = c.field_index;
    NumericField field = month_field(4);
    enter_numeric_field(rig.console, field);
    EXPECT_EQ(field.result, 4);
    EXPECT_EQ(rig.console.field_exit_code, EXIT_BACK);
    EXPECT_EQ(rig.console.field_index, c.stepped_to);
    EXPECT_EQ(rig.screen().text_at(10, 37, 2), " 4");
  }
}

TEST(NumericField, BackspaceOverADefaultOutOfRangeRestartsWithoutSteppingBack) {
  EditorRig rig("<BS>5<ENTER>");
  rig.console.field_index = 3;
  NumericField field = month_field(0);
  enter_numeric_field(rig.console, field);
  EXPECT_EQ(field.result, 5);
  EXPECT_EQ(rig.console.field_index, 3);
  // The rejected attempt's exit code stands.
  EXPECT_EQ(rig.console.field_exit_code, EXIT_BACK);
}

TEST(NumericField, RejectedMinusAttemptKeepsItsExitCode) {
  EditorRig rig("0-7<ENTER>");
  NumericField field = month_field();
  enter_numeric_field(rig.console, field);
  EXPECT_EQ(rig.console.field_exit_code, EXIT_MINUS);
  EXPECT_EQ(field.result, -7);
}

TEST(NumericField, FunctionKeyEndsTheFieldWithTheDefaultAndNoRedisplay) {
  struct Case {
    const char* script;
    int16_t exit_code;
  };
  const Case cases[] = {
      {"<F1>", EXIT_F1}, {"<F2>", EXIT_F2}, {"<F5>", EXIT_F5}, {"1<F10>", EXIT_F10}, {"<CTRL-W>", EXIT_CTRL_W}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EditorRig rig(c.script);
    paint_placeholder(rig, 10, 37, "__");
    NumericField field = month_field(6);
    enter_numeric_field(rig.console, field);
    EXPECT_EQ(rig.console.field_exit_code, c.exit_code);
    EXPECT_EQ(field.result, 6);
    EXPECT_EQ(field.default_value, 6);
    EXPECT_EQ(rig.screen().text_at(10, 38, 1), "_");
  }
}

TEST(NumericField, EditionDecidesTheSignOfANegativeDefault) {
  struct Case {
    Edition edition;
    float result;
    const char* shown;
  };
  for (const Case& c : {Case{Edition::reports, 5, " 5"}, Case{Edition::utilities, -5, "-5"}}) {
    EditorRig rig("<ENTER>", c.edition);
    NumericField field = month_field(-5);
    field.minimum = -10;
    enter_numeric_field(rig.console, field);
    EXPECT_EQ(field.result, c.result);
    EXPECT_EQ(rig.screen().text_at(10, 37, 2), c.shown);
  }
}

TEST(NumericField, ValueThatDoesNotFitItsMaskIsShownAfterAPercentSign) {
  struct Case {
    const char* script;
    int16_t column;
    int16_t length;
    float default_value;
    float result;
    const char* shown;  // from the field's column to the end of the row
  };
  // The minus key on an empty field negates the default.
  const Case cases[] = {
      {"-", 10, 1, 5, -5, "%-5"},
      {"-", 10, 2, 15, -15, "%-15"},
      {"<ENTER>", 10, 2, 123, 123, "%123"},
      // At the row's end the text is cut rather than carried to the next row.
      {"-", 80, 1, 5, -5, "%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EditorRig rig(c.script);
    NumericField field{.row = 12,
                       .column = c.column,
                       .length = c.length,
                       .minimum = 0,
                       .maximum = 999,
                       .default_value = c.default_value,
                       .decimals = 0,
                       .result = 0};
    enter_numeric_field(rig.console, field);
    EXPECT_EQ(field.result, c.result);
    const std::string shown = c.shown;
    const int to_row_end = 81 - c.column;
    EXPECT_EQ(rig.screen().text_at(12, c.column, to_row_end), shown + std::string(to_row_end - shown.size(), ' '));
    EXPECT_EQ(rig.screen().row_text(13), std::string(80, ' '));
  }
}

TEST(NumericField, DecimalsShiftTheRedisplayOneColumnLeft) {
  struct Case {
    const char* script;
    float default_value;
    float result;
    const char* shown;  // columns 9 to 13
  };
  const Case cases[] = {
      {"123<ENTER>", 0, 12.3f, " 12.3"},
      {"1234", 0, 123.4f, "123.4"},
      // The default goes back to the digits that give it.
      {"<ENTER>", 2.5f, 2.5f, "  2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EditorRig rig(c.script);
    paint_placeholder(rig, 6, 8, "X ____Y");
    NumericField field{.row = 6,
                       .column = 10,
                       .length = 4,
                       .minimum = 0,
                       .maximum = 9999,
                       .default_value = c.default_value,
                       .decimals = 1,
                       .result = 0};
    enter_numeric_field(rig.console, field);
    EXPECT_FLOAT_EQ(field.result, c.result);
    EXPECT_EQ(rig.screen().text_at(6, 8, 7), std::string("X") + c.shown + "Y");
    expect_cursor(rig.screen(), 6, 14);
  }
}

TEST(NumericField, LongFieldsReadTheirDigitsWithoutOverflow) {
  EditorRig rig(std::string(20, '9') + "12<ENTER>");
  NumericField field{.row = 3,
                     .column = 1,
                     .length = 20,
                     .minimum = 0,
                     .maximum = 1e9f,
                     .default_value = 0,
                     .decimals = 0,
                     .result = 0};
  enter_numeric_field(rig.console, field);
  // Twenty nines are far above the maximum: the field asks again.
  EXPECT_EQ(field.result, 12);
  EXPECT_EQ(rig.screen().text_at(3, 1, 20), std::string(18, ' ') + "12");
}

TEST(NumericField, DefaultPrintedInExponentFormIsReadBack) {
  EditorRig rig("<ENTER>");
  NumericField field{.row = 3,
                     .column = 1,
                     .length = 12,
                     .minimum = 0,
                     .maximum = 1e12f,
                     .default_value = 1e10f,
                     .decimals = 0,
                     .result = 0};
  enter_numeric_field(rig.console, field);
  EXPECT_EQ(field.result, 1e10f);
  EXPECT_EQ(rig.screen().text_at(3, 1, 12), " 10000000000");
}

TEST(NumericField, FieldThatDoesNotFitIsAProgrammingError) {
  EditorRig rig("");
  NumericField off_row = month_field();
  off_row.column = 80;
  EXPECT_THROW(enter_numeric_field(rig.console, off_row), std::out_of_range);
  NumericField too_many_decimals = month_field();
  too_many_decimals.decimals = 3;
  EXPECT_THROW(enter_numeric_field(rig.console, too_many_decimals), std::out_of_range);
}

DoubleField amount_field(double default_value) {
  return DoubleField{.row = 8,
                     .column = 20,
                     .length = 4,
                     .minimum = 1,
                     .maximum = 9999,
                     .default_value = default_value,
                     .decimals = 0,
                     .result = -99};
}

TEST(DoubleField, EnterWithNothingTypedReturnsTheDefaultUnchecked) {
  for (const char* script : {"<ENTER>", "-"}) {
    SCOPED_TRACE(script);
    EditorRig rig(script, Edition::utilities);
    paint_placeholder(rig, 8, 20, "____");
    DoubleField field = amount_field(0);  // below the minimum
    enter_double_field(rig.console, field);
    EXPECT_EQ(field.result, 0);
    EXPECT_EQ(rig.console.field_exit_code, EXIT_ENTER);
    EXPECT_EQ(rig.screen().text_at(8, 21, 3), "___");
  }
}

TEST(DoubleField, DecimalsChangeOnlyTheRedisplay) {
  EditorRig rig("12<ENTER>", Edition::utilities);
  DoubleField field = amount_field(0);
  field.decimals = 1;
  enter_double_field(rig.console, field);
  EXPECT_EQ(field.result, 12);
  EXPECT_EQ(field.default_value, 12);
  EXPECT_EQ(rig.screen().text_at(8, 19, 5), " 12.0");
}

TEST(DoubleField, TypedValueIsCheckedAndNegated) {
  EditorRig rig("0-25-", Edition::utilities);
  DoubleField field = amount_field(5);
  enter_double_field(rig.console, field);
  // 0 is below the minimum: entry restarts, and 25 is then negated.
  EXPECT_EQ(field.result, -25);
  EXPECT_EQ(field.default_value, -25);
  EXPECT_EQ(rig.console.field_exit_code, EXIT_MINUS);
  EXPECT_EQ(rig.screen().text_at(8, 20, 4), " -25");
}

TEST(DoubleField, BackspaceAtTheFirstPositionTakesTheDefault) {
  EditorRig rig("<BS>", Edition::utilities);
  rig.console.field_index = 2;
  DoubleField field = amount_field(250);
  enter_double_field(rig.console, field);
  EXPECT_EQ(field.result, 250);
  EXPECT_EQ(rig.console.field_exit_code, EXIT_BACK);
  EXPECT_EQ(rig.console.field_index, 0);
  EXPECT_EQ(rig.screen().text_at(8, 20, 4), " 250");
}

}  // namespace
}  // namespace firedesk
