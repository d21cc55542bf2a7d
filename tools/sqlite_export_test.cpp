/*
 * Runs SqliteExport on files in a temporary directory and checks what it leaves there after a
 * commit, after being dropped without one, over an earlier export and in a directory that does not
 * exist. Committed databases are read back by query() through SQLite itself, not the exporter.
 * Each finished export follows one order: begin_table, add_row, end_table for every table, then
 * one commit.
 */
#include "tools/sqlite_export.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;

// The rows of a query, each value as "type:text".
std::vector<std::string> query(const std::filesystem::path& database_file, const std::string& sql) {
  sqlite3* database = nullptr;
  EXPECT_EQ(sqlite3_open_v2(database_file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  std::vector<std::string> rows;
  // A failed EXPECT does not stop this function, so a statement that could not be prepared is
  // still null here and the result is simply empty.
  while (statement && sqlite3_step(statement) == SQLITE_ROW) {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      // Indexed by SQLite's type codes, 1 for integer to 5 for null; the empty slot 0 only shifts
      // the names into place.
      static const char* const TYPES[] = {"", "integer", "real", "text", "blob", "null"};
      const unsigned char* text = sqlite3_column_text(statement, i);
      row += std::string(i ? " " : "") + TYPES[sqlite3_column_type(statement, i)] + ":" +
             (text ? reinterpret_cast<const char*>(text) : "");
    }
    rows.push_back(row);
  }
  // The statement goes first: sqlite3_close refuses to close a connection that still has one.
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return rows;
}

const std::vector<ExportColumn> COLUMNS = {
    {"name", ColumnType::text}, {"count", ColumnType::integer}, {"ratio", ColumnType::real}};

TEST(SqliteExport, TypedColumnsValuesAndNulls) {
  TempDirectory dir;
  SqliteExport database(dir / "out.db");
  database.begin_table("things", COLUMNS);
  database.add_row({"A, \"B\"", "12", "2.5"});
  // nullopt comes back as NULL, while the empty string in the next row stays text. "007" is a
  // number, so the integer column gives 7 without the zeros.
  database.add_row({std::nullopt, "007", std::nullopt});
  // A value that is not its column's number is kept as text, never lost.
  database.add_row({"", "1A", "x"});
  database.end_table();
  // A table that gets no rows must still exist, or the count(*) query below could not be prepared.
  database.begin_table("empty", COLUMNS);
  database.end_table();
  database.commit();

  EXPECT_EQ(
      query(dir / "out.db", "SELECT * FROM things ORDER BY rowid"),
      (std::vector<std::string>{"text:A, \"B\" integer:12 real:2.5", "null: integer:7 null:", "text: text:1A text:x"}));
  EXPECT_EQ(query(dir / "out.db", "SELECT name, type FROM pragma_table_info('things') ORDER BY cid"),
            (std::vector<std::string>{"text:name text:TEXT", "text:count text:INTEGER", "text:ratio text:REAL"}));
  EXPECT_EQ(query(dir / "out.db", "SELECT count(*) FROM empty"), (std::vector<std::string>{"integer:0"}));
  EXPECT_FALSE(std::filesystem::exists(dir / "out.db.NEW"));
}

TEST(SqliteExport, UncommittedLeavesAnEarlierDatabaseAndNoTemporary) {
  TempDirectory dir;
  testing::write_file(dir / "out.db", "earlier");
  // Not a database, so the export can neither continue from it nor leave it behind.
  testing::write_file(dir / "out.db.NEW", "a leftover");
  {
    // Leaves scope with its table still open and no commit, so the clean-up checked below rests on
    // the destructor.
    SqliteExport database(dir / "out.db");
    database.begin_table("things", COLUMNS);
    database.add_row({"A", "1", "1"});
  }
  EXPECT_EQ(testing::read_file(dir / "out.db"), "earlier");
  EXPECT_FALSE(std::filesystem::exists(dir / "out.db.NEW"));
}

TEST(SqliteExport, ReplacesAnEarlierDatabaseWhole) {
  TempDirectory dir;
  // Each pass destroys its exporter before the next begins. Both use the same table name, so a row
  // kept from the first pass would show up beside "second".
  for (const char* value : {"first", "second"}) {
    SqliteExport database(dir / "out.db");
    database.begin_table("things", COLUMNS);
    database.add_row({value, "1", "1"});
    database.end_table();
    database.commit();
  }
  EXPECT_EQ(query(dir / "out.db", "SELECT name FROM things"), (std::vector<std::string>{"text:second"}));
}

TEST(SqliteExport, ADirectoryThatIsNotThereIsAnErrorNamingTheDatabase) {
  TempDirectory dir;
  try {
    // The constructor itself must throw, before any table is begun.
    SqliteExport database(dir / "missing" / "out.db");
    FAIL() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find("out.db.NEW"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace firedesk
