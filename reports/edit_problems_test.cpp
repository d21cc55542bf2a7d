/*
 * Checks the problem texts against samples and against the rules that hold for the whole range of
 * codes: which codes exist, how their first line opens, and which belong to protective clothing. A
 * code added or removed needs changes to the skipped codes and to the list of missing ones.
 */
#include "reports/edit_problems.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

namespace firedesk {
namespace {

TEST(EditProblems, TextsOfOneAndTwoLines) {
  struct Case {
    int code;
    std::string_view first_line;
    std::string_view second_line;
  };
  const Case cases[] = {
      {1, "FATAL     EXPOSURE NUMBER NOT CONSECUTIVE", ""},
      {5, "WARNING   MUTUAL AID GIVEN - CASUALTY REPORTS NOT REQUIRED", ""},
      {13, "FATAL     OTHER FATALITIES VALUE MISMATCH", ""},
      {16, "INCONSISTENT CODING ON PROTECTIVE COAT", ""},
      {22, "INCONSISTENT CODING ON SPECIAL EQUIPMENT", ""},
      {23, "SUSPECT   PROPERTY USED AS A 1 OR 2 FAMILY DWELLING AND COMPLEX NOT", "COMPATIBLE"},
      {25, "SUSPECT   FIRE OUTSIDE STRUCTURE AND AREA OF ORIGIN STRUCTURAL", ""},
      {43, "SUSPECT   CONDITION PREVENTING ESCAPE IS CLOTHING BURNING AND LOCATION",
       "INDICATES CASUALTY NOT INVOLVED WITH IGNITION"},
      {51, "SUSPECT   FIRE SITUATION AND WHERE INJURY OCCURRED NOT RESPONSE RELATED", "TO FIRE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(problem_text(c.code).first_line, c.first_line) << c.code;
    EXPECT_EQ(problem_text(c.code).second_line, c.second_line) << c.code;
  }
}

TEST(EditProblems, EveryCodeOutsideTheClothingItemsOpensWithAPaddedSeverity) {
  for (int code = 1; code <= 51; ++code) {
    // These codes have no text, and asking for one would throw and end the test.
    if (code >= 2 && code <= 4) continue;
    if (code == 7) continue;
    const std::string_view line = problem_text(code).first_line;
    if (is_protective_clothing_problem(code)) {
      EXPECT_TRUE(line.starts_with("INCONSISTENT CODING ON ")) << code;
    } else {
      const std::string_view severity = line.substr(0, 10);
      EXPECT_TRUE(severity == "FATAL     " || severity == "WARNING   " || severity == "SUSPECT   ") << code;
      // The eleventh character must begin the message, which proves that the severity is padded to
      // exactly ten.
      EXPECT_NE(line[10], ' ') << code;
    }
  }
}

TEST(EditProblems, CodesThatDoNotExistAreOutOfRange) {
  // Covers the gaps and the values just outside both ends, 0 and 52.
  for (int code : {-1, 0, 2, 3, 4, 7, 52}) EXPECT_THROW(problem_text(code), std::out_of_range) << code;
}

TEST(EditProblems, ProtectiveClothingCodesAre16To22) {
  // Tests both sides of each edge: 15 and 23 are out, 16 and 22 are in.
  for (int code : {15, 16, 22, 23}) EXPECT_EQ(is_protective_clothing_problem(code), code >= 16 && code <= 22) << code;
}

}  // namespace
}  // namespace firedesk
