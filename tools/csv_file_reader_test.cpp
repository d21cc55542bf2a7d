#include "tools/csv_file_reader.h"

#include <gtest/gtest.h>

namespace firedesk {
namespace {

struct CsvCase {
  const char* name;
  std::string_view text;
  std::vector<std::string> header;
  std::vector<CsvRow> rows;
};

TEST(CsvFileReader, ReadsQuotedValuesAndTheLineEachRowStartsOn) {
  const CsvCase cases[] = {
      {"plain rows", "a,b\n1,2\n3,4\n", {"a", "b"}, {{2, {"1", "2"}}, {3, {"3", "4"}}}},
      {"crlf and no last line end", "a,b\r\n1,2\r\n3,4", {"a", "b"}, {{2, {"1", "2"}}, {3, {"3", "4"}}}},
      {"comma and quote quoted", "a,b\n\"x, y\",\"say \"\"hi\"\"\"\n", {"a", "b"}, {{2, {"x, y", "say \"hi\""}}}},
      {"line ends in a value",
       "a,b\n\"one\ntwo\",3\n\"\nx\",\"4\n5\"\n9,9\n",
       {"a", "b"},
       {{2, {"one\ntwo", "3"}}, {4, {"\nx", "4\n5"}}, {7, {"9", "9"}}}},
      {"blanks at either end kept", "a,b\n  12 , x \n", {"a", "b"}, {{2, {"  12 ", " x "}}}},
      {"empty values", "a,b,c\n,,\n", {"a", "b", "c"}, {{2, {"", "", ""}}}},
      {"blank lines hold no row", "a\n\n1\n\n2\n", {"a"}, {{3, {"1"}}, {5, {"2"}}}},
      {"header alone", "a,b\n", {"a", "b"}, {}},
      {"nothing at all", "", {}, {}},
  };
  for (const CsvCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CsvFile file = parse_csv(c.text, "t.csv");
    EXPECT_EQ(file.header, c.header);
    ASSERT_EQ(file.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(file.rows[i].line, c.rows[i].line) << "row " << i;
      EXPECT_EQ(file.rows[i].values, c.rows[i].values) << "row " << i;
    }
  }
}

TEST(CsvFileReader, NamesTheFileAndLineOfTextThatIsNotCsv) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a,b\n1,2\n\"open,3\n", "t.csv line 3: not CSV"},
      {"a,b\n1,x\"y\n", "t.csv line 2: not CSV"},
  };
  for (const auto& [text, start] : cases) {
    SCOPED_TRACE(std::string(text));
    try {
      parse_csv(text, "t.csv");
      ADD_FAILURE() << "read as CSV";
    } catch (const CsvSyntaxError& error) {
      EXPECT_EQ(std::string(error.what()).substr(0, start.size()), start) << error.what();
    }
  }
}

}  // namespace
}  // namespace firedesk
