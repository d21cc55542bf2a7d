#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/export_tables.h"

struct sqlite3;
struct sqlite3_stmt;

namespace firedesk {

// Writes the export's tables into a new SQLite database at `target`. The
// database is built under the name `target` followed by ".NEW" (a leftover
// of that name is replaced) in one transaction, and only commit() renames it
// over `target`, so that a failure on the way leaves `target` as it was and
// removes the temporary. Each table becomes a table of that name with its
// columns typed INTEGER, REAL or TEXT; a value that does not read as its
// column's number is stored as text. Any failure of SQLite or of the file
// system throws PlatformError naming the database and SQLite's message.
class SqliteExport final : public ExportSink {
 public:
  explicit SqliteExport(std::filesystem::path target);
  ~SqliteExport() override;
  SqliteExport(const SqliteExport&) = delete;
  SqliteExport& operator=(const SqliteExport&) = delete;

  void begin_table(std::string_view name, const std::vector<ExportColumn>& columns) override;
  void add_row(const ExportRow& row) override;
  void end_table() override;
  void add_view(std::string_view name, std::string_view select) override;

  // Ends the transaction, closes the database and renames it into place.
  void commit();

 private:
  void execute(const std::string& sql);
  [[noreturn]] void fail(const std::string& what);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  sqlite3* database_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  std::vector<ColumnType> column_types_;
  bool committed_ = false;
  bool code_index_made_ = false;
};

}  // namespace firedesk
