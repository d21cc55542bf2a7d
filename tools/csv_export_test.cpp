#include "tools/csv_export.h"

#include <gtest/gtest.h>

#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;

// Comment text as the clerk types it: commas, quotes and, pasted in, line
// ends of either kind.
TEST(CsvExport, QuotesOnlyFieldsThatNeedItWithTheirQuotesDoubled) {
  struct Case {
    std::string value;
    std::string written;
  };
  const Case cases[] = {
      {"PLAIN TEXT", "PLAIN TEXT"},
      {"", ""},
      {"  LEADING AND INNER  BLANKS", "  LEADING AND INNER  BLANKS"},
      {"SMITH, JOHN", "\"SMITH, JOHN\""},
      {"SAID \"FIRE\"", "\"SAID \"\"FIRE\"\"\""},
      {"LINE 1\nLINE 2", "\"LINE 1\nLINE 2\""},
      {"LINE 1\r\nLINE 2", "\"LINE 1\r\nLINE 2\""},
      {"\"", "\"\"\"\""},
  };
  TempDirectory dir;
  CsvExport files(dir.path());
  files.begin_table("comments", {{"n", ColumnType::integer}, {"text", ColumnType::text}});
  std::string expected = "n,text\r\n";
  int n = 0;
  for (const Case& c : cases) {
    files.add_row({std::to_string(++n), c.value});
    expected += std::to_string(n) + "," + c.written + "\r\n";
  }
  files.add_row({std::nullopt, std::nullopt});
  expected += ",\r\n";
  files.end_table();
  files.commit();
  EXPECT_EQ(read_file(dir / "comments.csv"), expected);
}

TEST(CsvExport, EveryFileAppearsAtCommitAndNotBefore) {
  TempDirectory dir;
  testing::write_file(dir / "a.csv", "earlier");
  {
    CsvExport files(dir.path());
    for (const char* table : {"a", "b"}) {
      files.begin_table(table, {{"x", ColumnType::text}});
      files.add_row({"new"});
      files.end_table();
    }
    EXPECT_EQ(read_file(dir / "a.csv"), "earlier");
    EXPECT_FALSE(std::filesystem::exists(dir / "b.csv"));
  }
  // Never committed: the earlier file stands and no temporary is left.
  EXPECT_EQ(testing::snapshot(dir.path()), (testing::DirectorySnapshot{{"a.csv", "earlier"}}));
}

TEST(CsvExport, MakesItsDirectory) {
  TempDirectory dir;
  CsvExport files(dir / "out" / "csv");
  files.begin_table("a", {{"x", ColumnType::text}});
  files.end_table();
  files.commit();
  EXPECT_EQ(read_file(dir / "out" / "csv" / "a.csv"), "x\r\n");
}

}  // namespace
}  // namespace firedesk
