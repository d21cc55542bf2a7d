#include "records/code_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace firedesk {
namespace {

// Key -> "code=description" of every filled slot, for compact expectations.
std::map<std::string, std::string> filed(const std::vector<CodeDescriptionRecord>& records) {
  std::map<std::string, std::string> result;
  for (const CodeDescriptionRecord& record : records) {
    std::string slots;
    for (const CodeSlot& slot : record.slots) {
      if (slot.code == "   ") continue;
      slots += (slots.empty() ? "" : ",") + slot.code + "=" + slot.description.substr(0, slot.description.find("  "));
    }
    result[record.code_table_key] = slots;
  }
  return result;
}

TEST(CodeList, ParsesTablesAndTheirCodes) {
  const CodeList list = parse_code_list(
      "# situation found\n"
      "TABLE 1052100 TYPE OF SITUATION FOUND\n"
      "\n"
      "1052100 11 STRUCTURE FIRE\r\n"
      "1052100 05 SOMETHING, WITH A COMMA  \n"
      "TABLE 1061100 TYPE OF ACTION TAKEN\n");
  ASSERT_EQ(list.tables.size(), 2u);
  EXPECT_EQ(list.tables[0].base_key, "1052100");
  EXPECT_EQ(list.tables[0].name, "TYPE OF SITUATION FOUND");
  ASSERT_EQ(list.tables[0].codes.size(), 2u);
  EXPECT_EQ(list.tables[0].codes[1].code, "05");
  EXPECT_EQ(list.tables[0].codes[1].description, "SOMETHING, WITH A COMMA");
  EXPECT_EQ(list.tables[0].codes[1].line, 5);
  EXPECT_TRUE(list.tables[1].codes.empty());
}

TEST(CodeList, RefusesWhatItCannotFileAndNamesTheLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"1052100 11 STRUCTURE FIRE\n", "line 1: a code of table 1052100 outside its TABLE section"},
      {"TABLE 105210 X\n", "line 1: \"105210\" is not a table key of 7 digits"},
      {"TABLE 1052100 A\nTABLE 1052100 B\n", "line 2: table 1052100 is listed twice"},
      {"TABLE 1052100 A\n1061100 1 X\n", "line 2: a code of table 1061100 outside its TABLE section"},
      {"TABLE 1052100 A\n1052100 1A X\n", "line 2: \"1A\" is not a code of 1 to 3 digits"},
      {"TABLE 1052100 A\n1052100 1234 X\n", "line 2: \"1234\" is not a code of 1 to 3 digits"},
      {"TABLE 1052100 A\n1052100 11\n", "line 2: code 11 has no description"},
      {"TABLE 1052100 A\n1052100 11 THIS DESCRIPTION IS FAR TOO LONG TO FIT\n",
       "line 2: the description of code 11 is longer than 35 characters"},
      {"TABLE 1052100 A\n1052100 11 X\n1052100 11 Y\n", "line 3: code 11 is listed twice (first on line 2)"},
      {"TABLE 1052100 A\n1052100 11 \x01\n", "line 2: a character that is not printable"},
  };
  for (const auto& c : cases) {
    try {
      parse_code_list(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const CodeListError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(CodeList, FilesEachCodeUnderTheKeysItsReadersUse) {
  const CodeList list = parse_code_list(
      "TABLE 1061100 TYPE OF ACTION TAKEN\n"
      "1061100 1 EXTINGUISHMENT\n"
      "TABLE 1052100 TYPE OF SITUATION FOUND\n"
      "1052100 05 FIVE\n"
      "1052100 11 STRUCTURE FIRE\n"
      "1052100 13 VEHICLE FIRE\n"
      "TABLE 1091000 FIXED PROPERTY USE\n"
      "1091000 4 RESIDENTIAL\n"
      "1091000 405 FOUR OH FIVE\n"
      "1091000 419 ONE OR TWO FAMILY DWELLING\n"
      "1091000 000 NOTHING\n"
      "TABLE 1085100 COMPLEX\n");
  EXPECT_EQ(filed(build_code_description_records(list)),
            (std::map<std::string, std::string>{
                {"1052100", ""},
                {"10521X0", " 05=FIVE"},
                {"1052110", " 11=STRUCTURE FIRE, 13=VEHICLE FIRE"},
                {"1061100", "  1=EXTINGUISHMENT"},
                {"1085100", ""},
                {"1091000", "  4=RESIDENTIAL"},
                // 405: the printout looks under 10914X0, the summaries under 1091400.
                {"1091400", "405=FOUR OH FIVE"},
                {"10914X0", "405=FOUR OH FIVE"},
                // 419 has one key in both forms; 000 too.
                {"1091410", "419=ONE OR TWO FAMILY DWELLING"},
                {"1091XX0", "000=NOTHING"},
            }));
}

TEST(CodeList, RecordsComeInAscendingKeyOrder) {
  const CodeList list =
      parse_code_list("TABLE 3020100 TYPE OF CASUALTY\nTABLE 1052100 SITUATION\n1052100 91 X\n1052100 01 Y\n");
  const auto records = build_code_description_records(list);
  for (std::size_t i = 1; i < records.size(); ++i) {
    EXPECT_LT(records[i - 1].code_table_key, records[i].code_table_key);
  }
  EXPECT_EQ(records.size(), 4u);
}

TEST(CodeList, FilesTheLongFireServiceTablesRecordAfterRecord) {
  std::string text = "TABLE 3030200 PRIMARY APPARENT SYMPTOM\n";
  for (int code = 10; code < 22; ++code) text += "3030200 " + std::to_string(code) + " S" + std::to_string(code) + "\n";
  text += "TABLE 3070100 CAUSE OF FIRE FIGHTER INJURY\n3070100 1 GROUP ONE\n";
  for (int code = 100; code < 111; ++code) text += "3070100 " + std::to_string(code) + " C\n";
  const auto records = filed(build_code_description_records(parse_code_list(text)));
  EXPECT_EQ(records.at("3030200").substr(0, 10), " 10=S10, 1");
  EXPECT_EQ(records.at("3030201"), " 20=S20, 21=S21");
  EXPECT_EQ(records.at("3070100"), "  1=GROUP ONE");
  EXPECT_EQ(records.count("3070110"), 1u);
  EXPECT_EQ(records.at("3070111"), "110=C");
}

TEST(CodeList, RefusesRecordsThatOverflowOrCollide) {
  std::string overflow = "TABLE 1091000 FIXED PROPERTY USE\n";
  for (int digit = 0; digit <= 9; ++digit) overflow += "1091000 " + std::to_string(digit) + " G\n";
  overflow += "1091000 005 FILED WITH THE GROUPS\n";
  EXPECT_THROW(build_code_description_records(parse_code_list(overflow)), CodeListError);

  // Fixed property use 105 is filed under 10911X0 and 1091100, the keys of
  // another table.
  EXPECT_THROW(build_code_description_records(
                   parse_code_list("TABLE 1091000 A\n1091000 105 X\nTABLE 1091100 B\n1091100 05 Y\n")),
               CodeListError);
  EXPECT_THROW(build_code_description_records(parse_code_list("TABLE 3070100 CAUSE\n3070100 012 X\n")), CodeListError);
}

}  // namespace
}  // namespace firedesk
