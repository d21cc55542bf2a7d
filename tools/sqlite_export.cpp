/*
 * Turns the export's table and view calls into SQLite statements inside one transaction. The
 * constructor opens the temporary database and begins the transaction; each table then runs from
 * begin_table through its rows to end_table, sharing one prepared INSERT and the list of column
 * types. Views need the code_descriptions table to exist already, and commit comes last.
 * Destroying the object without a completed commit removes the temporary file.
 */
#include "tools/sqlite_export.h"

#include <sqlite3.h>

#include <charconv>

#include "foundation/platform_error.h"
#include "foundation/record_file.h"

namespace firedesk {

namespace {

// A quote inside the name is doubled, as SQL requires: a"b becomes "a""b". Quoting also lets a
// keyword or a name with spaces serve as an identifier.
std::string quoted_identifier(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string_view type_name(ColumnType type) {
  switch (type) {
    case ColumnType::integer:
      return "INTEGER";
    case ColumnType::real:
      return "REAL";
    case ColumnType::text:
      return "TEXT";
  }
  return "TEXT";
}

// True only if the whole text is one number in range. "12" reads as an integer; "12x", " 12" and
// an empty text do not, and add_row then stores them as text.
template <class Number>
bool read_whole(const std::string& text, Number& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

SqliteExport::SqliteExport(std::filesystem::path target) : target_(std::move(target)) {
  temporary_ = target_;
  // Appends to the name itself and keeps the extension: month.db becomes month.db.NEW in the same
  // directory.
  temporary_ += ".NEW";
  // SQLITE_OPEN_CREATE would open a leftover file with its old tables, and creating them again
  // would fail.
  remove_file(temporary_);
  try {
    if (sqlite3_open_v2(temporary_.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      fail("cannot create it");
    }
    // The database is new and only renamed into place once complete: a
    // rollback journal would guard nothing. The commit still syncs the file.
    execute("PRAGMA journal_mode=OFF");
    execute("PRAGMA synchronous=FULL");
    execute("BEGIN");
  } catch (...) {
    // No destructor runs for an object whose constructor throws.
    sqlite3_close(database_);
    // An error in removing the file is ignored so that the exception already under way is the one
    // reported.
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    throw;
  }
}

SqliteExport::~SqliteExport() {
  // The statement goes first, because sqlite3_close refuses a connection that still has one. Both
  // calls accept null, which is what end_table and commit leave behind.
  sqlite3_finalize(insert_);
  sqlite3_close(database_);
  if (!committed_) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
  }
}

// SQLite keeps only the message of the latest call, so this has to be called straight after the
// failure. The handle is null only when SQLite could not allocate it.
void SqliteExport::fail(const std::string& what) {
  const std::string why = database_ ? sqlite3_errmsg(database_) : "out of memory";
  throw PlatformError("SQLite database " + temporary_.string(), what + ": " + why);
}

void SqliteExport::execute(const std::string& sql) {
  if (sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(sql);
}

// Builds both statements in one pass: columns id (integer) and name (text) of table t give CREATE
// TABLE "t" ("id" INTEGER, "name" TEXT) and INSERT INTO "t" VALUES (?, ?). The table before must
// have been ended, since insert_ is overwritten.
void SqliteExport::begin_table(std::string_view name, const std::vector<ExportColumn>& columns) {
  std::string create = "CREATE TABLE " + quoted_identifier(name) + " (";
  std::string insert = "INSERT INTO " + quoted_identifier(name) + " VALUES (";
  column_types_.clear();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Appended piece by piece rather than as a sum of temporaries, which GCC
    // 12 with link-time optimisation misreads as an oversized copy
    // (-Wstringop-overflow).
    if (i != 0) create += ", ";
    create += quoted_identifier(columns[i].name);
    create += ' ';
    create += type_name(columns[i].type);
    insert += i == 0 ? "?" : ", ?";
    column_types_.push_back(columns[i].type);
  }
  execute(create + ")");
  // Preparing looks the table up, so it has to follow the CREATE.
  if (sqlite3_prepare_v2(database_, (insert + ")").c_str(), -1, &insert_, nullptr) != SQLITE_OK) {
    fail("cannot prepare the rows of " + std::string(name));
  }
}

void SqliteExport::add_row(const ExportRow& row) {
  // A statement must be reset before it can be bound and run again. The old bindings survive that,
  // so a row has to give every column a value or a null.
  sqlite3_reset(insert_);
  for (std::size_t i = 0; i < row.size() && i < column_types_.size(); ++i) {
    // SQLite numbers parameters from 1.
    const int parameter = static_cast<int>(i) + 1;
    int status;
    long long integer;
    double real;
    if (!row[i]) {
      status = sqlite3_bind_null(insert_, parameter);
    } else if (column_types_[i] == ColumnType::integer && read_whole(*row[i], integer)) {
      status = sqlite3_bind_int64(insert_, parameter, integer);
    } else if (column_types_[i] == ColumnType::real && read_whole(*row[i], real)) {
      status = sqlite3_bind_double(insert_, parameter, real);
    } else {
      // SQLITE_TRANSIENT makes SQLite copy the text, so the row need not outlive this call.
      status =
          sqlite3_bind_text(insert_, parameter, row[i]->data(), static_cast<int>(row[i]->size()), SQLITE_TRANSIENT);
    }
    if (status != SQLITE_OK) fail("cannot bind a value");
  }
  if (sqlite3_step(insert_) != SQLITE_DONE) fail("cannot insert a row");
}

void SqliteExport::end_table() {
  sqlite3_finalize(insert_);
  // Cleared so that the destructor does not finalize the same statement again.
  insert_ = nullptr;
}

// The first view also creates the index, once, so code_descriptions must be in the database by
// then.
void SqliteExport::add_view(std::string_view name, std::string_view select) {
  if (!code_index_made_) {
    // The views look every code up by its table key.
    execute("CREATE INDEX code_descriptions_by_key ON code_descriptions (code_table_key)");
    code_index_made_ = true;
  }
  execute("CREATE VIEW " + quoted_identifier(name) + " AS " + std::string(select));
}

void SqliteExport::commit() {
  execute("COMMIT");
  // The file is closed before it is renamed. If closing fails, database_ is still set, so fail()
  // can read the message and the destructor closes it.
  if (sqlite3_close(database_) != SQLITE_OK) fail("cannot close it");
  database_ = nullptr;
  rename_file(temporary_, target_);
  // Set only after the rename, so that a failure before this point still has the destructor remove
  // the temporary file.
  committed_ = true;
}

}  // namespace firedesk
