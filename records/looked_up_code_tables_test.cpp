/*
 * Tests the table array for its own order and widths, then the check of a code list against it.
 * The lists are built as text from looked_up_code_tables() itself and go through parse_code_list,
 * so a table added to the array enters the good list without a change here. Each refusal starts
 * from that good list with one table left out or replaced, so that a single departure accounts for
 * the error.
 */
#include "records/looked_up_code_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace firedesk {
namespace {

// A list of every looked-up table, each with one code of its field's width
// (all nines), and `extra` appended.
std::string every_table(std::string_view extra = {}, std::string_view left_out = {}) {
  std::string text;
  for (const LookedUpCodeTable& table : looked_up_code_tables()) {
    if (table.base_key == left_out) continue;
    text += "TABLE " + std::string(table.base_key) + " " + std::string(table.field) + "\n";
    // The count and character constructor repeats the nine: width 2 gives the line "1052100 99 A
    // CODE".
    text += std::string(table.base_key) + " " + std::string(static_cast<std::size_t>(table.code_width), '9') +
            " A CODE\n";
    // Adds the 1-digit group code that a 3-digit table may hold, so the good list also exercises
    // that exception.
    if (table.base_key == "1091000") text += "1091000 4 A GROUP OF PROPERTY USES\n";
  }
  return text + std::string(extra);
}

TEST(LookedUpCodeTables, KeysAreSevenDigitsAscendingEachOnceWithWidthsOneToThree) {
  std::string previous;
  for (const LookedUpCodeTable& table : looked_up_code_tables()) {
    EXPECT_EQ(table.base_key.size(), CODE_TABLE_KEY_LENGTH);
    // Strictly greater, so a repeated key fails here as well as one out of order. The keys are of
    // equal length, which makes text order the same as numeric order.
    EXPECT_GT(std::string(table.base_key), previous);
    EXPECT_GE(table.code_width, 1);
    EXPECT_LE(table.code_width, 3);
    EXPECT_FALSE(table.field.empty());
    previous = table.base_key;
  }
}

TEST(LookedUpCodeTables, AListOfEveryTableWithCodesOfTheirWidthsServes) {
  EXPECT_NO_THROW(check_code_list_serves_the_suite(parse_code_list(every_table())));
  // A table the suite never reads may stand beside them, with any codes.
  EXPECT_NO_THROW(
      check_code_list_serves_the_suite(parse_code_list(every_table("TABLE 9990000 OURS\n9990000 123 X\n"))));
}

TEST(LookedUpCodeTables, RefusesWhatLeavesATableOutOrHasACodeOfAnotherWidth) {
  const struct {
    const char* name;
    std::string list;
    std::string message;
  } cases[] = {
      {"no table at all", "", "leaves out tables that the reports and printouts look codes up in: 1051100 (method"},
      {"the situation found left out", every_table({}, "1052100"),
       "look codes up in: 1052100 (type of situation found)"},
      {"the last table left out", every_table({}, "3150300"), "look codes up in: 3150300 (special equipment problem)"},
      {"a 1-digit code of a 2-digit table", "TABLE 1052100 SITUATION\n1052100 1 FIRE\n" + every_table({}, "1052100"),
       "line 2: code 1 of table 1052100 has 1 digit, but the type of situation found is a code of 2 digits"},
      {"a 2-digit code of a 1-digit table", "TABLE 1061100 ACTION\n1061100 10 X\n" + every_table({}, "1061100"),
       "line 2: code 10 of table 1061100 has 2 digits, but the type of action taken is a code of 1 digit"},
      {"a 2-digit code of a 3-digit table", "TABLE 1091000 PROPERTY\n1091000 41 X\n" + every_table({}, "1091000"),
       "line 2: code 41 of table 1091000 has 2 digits, but the fixed property use is a code of 3 digits (or 1 for "
       "a group)"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    try {
      check_code_list_serves_the_suite(parse_code_list(test.list));
      // Reached only when nothing was thrown; without it a list wrongly accepted would pass the
      // test.
      ADD_FAILURE() << "served";
    } catch (const CodeListError& error) {
      // Looks for a part of the message, since the empty list's error runs on through the other
      // tables.
      EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
    }
  }
}

TEST(LookedUpCodeTables, EveryTableMissingIsNamed) {
  try {
    check_code_list_serves_the_suite(parse_code_list(""));
    ADD_FAILURE() << "served";
  } catch (const CodeListError& error) {
    const std::string message = error.what();
    // Walks the whole array, where the empty-list case above compares only the start of the
    // message.
    for (const LookedUpCodeTable& table : looked_up_code_tables()) {
      EXPECT_NE(message.find(std::string(table.base_key) + " (" + std::string(table.field) + ")"), std::string::npos)
          << table.base_key;
    }
  }
}

}  // namespace
}  // namespace firedesk
