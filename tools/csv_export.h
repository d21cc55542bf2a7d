#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/export_tables.h"

namespace firedesk {

// Writes each of the export's tables as the CSV file <table>.csv in
// `directory` (made when missing): RFC 4180, a header line of the column
// names, lines ended by CR LF, NULL as an empty field. A field that holds a
// comma, a double quote or a line end is quoted by libcsv, its quotes
// doubled; every other field is written as it is. Each file is written
// beside its name as <table>.csv.NEW and only commit() renames them all into
// place, so a failure on the way leaves the files of an earlier export as
// they were and removes the temporaries. PlatformError on any failure to
// write.
class CsvExport final : public ExportSink {
 public:
  explicit CsvExport(std::filesystem::path directory);
  ~CsvExport() override;
  CsvExport(const CsvExport&) = delete;
  CsvExport& operator=(const CsvExport&) = delete;

  void begin_table(std::string_view name, const std::vector<ExportColumn>& columns) override;
  void add_row(const ExportRow& row) override;
  void end_table() override;

  // Renames every finished file into place and flushes the directory.
  void commit();

 private:
  void write_field(std::string_view text, bool first);
  void write_raw(std::string_view bytes);
  void close_file();

  std::filesystem::path directory_;
  std::FILE* file_ = nullptr;
  std::filesystem::path current_;
  std::vector<std::filesystem::path> finished_;
  bool committed_ = false;
};

}  // namespace firedesk
