/*
 * Collects a whole export in memory so that a test can look at it through find or the two public
 * vectors. begin_table opens an entry, and add_row and end_table work on the latest one, so a
 * begin_table must come before either.
 */
#pragma once

#include <string>
#include <vector>

#include "tools/export_tables.h"

namespace firedesk::testing {

// Keeps every table handed to it, for tests of what an export holds.
class RecordingSink final : public ExportSink {
 public:
  struct Table {
    std::string name;
    std::vector<ExportColumn> columns;
    std::vector<ExportRow> rows;
    bool ended = false;
  };

  void begin_table(std::string_view name, const std::vector<ExportColumn>& columns) override {
    tables.push_back({std::string(name), columns, {}, false});
  }
  void add_row(const ExportRow& row) override { tables.back().rows.push_back(row); }
  void end_table() override { tables.back().ended = true; }
  void add_view(std::string_view name, std::string_view) override { views.push_back(std::string(name)); }

  // The pointer goes into tables, so a later begin_table can leave it dangling. For a repeated
  // name the first table is returned.
  const Table* find(std::string_view name) const {
    for (const Table& table : tables)
      if (table.name == name) return &table;
    return nullptr;
  }

  std::vector<Table> tables;
  std::vector<std::string> views;
};

}  // namespace firedesk::testing
