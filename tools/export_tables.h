#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace firedesk {

// The tables that `firedesk export` makes of a data directory, handed to a
// writer (SQLite, CSV) one table and one row at a time, so that an export
// holds one record in memory whatever the size of the files.
//
// A table of a record file has the columns source_file and record_number
// (tools/export_columns.h), then one column per field of the record in
// record order, named as the record's layout names the field; a date kept
// as <date>_month, <date>_day and <date>_year fields is restated as ISO text
// in <date>_date_iso right after its year. Casualties and comment pages join
// their incidents of the same set (incidents, month_incidents, ...) by
// report_number.

enum class ColumnType { integer, real, text };

struct ExportColumn {
  std::string name;
  ColumnType type;
};

// A row's values in the order of its table's columns, each as text (an
// integer in decimal, a text with its trailing blanks dropped); nothing for
// NULL.
using ExportRow = std::vector<std::optional<std::string>>;

// Receives the tables in order: begin_table, the rows, end_table, and so on.
// A failure to write throws and ends the export.
class ExportSink {
 public:
  virtual ~ExportSink() = default;
  virtual void begin_table(std::string_view name, const std::vector<ExportColumn>& columns) = 0;
  virtual void add_row(const ExportRow& row) = 0;
  virtual void end_table() = 0;
  // After every table: a view over them, the SELECT it stands for
  // (tools/described_views.h). A writer without views passes it over.
  virtual void add_view(std::string_view name, std::string_view select) {
    static_cast<void>(name);
    static_cast<void>(select);
  }
};

// The ISO text YYYY-MM-DD of a date stored as two-digit month, day and year
// texts: years 00 to 49 are 2000 to 2049, 50 to 99 are 1950 to 1999. Nothing
// for texts that are not two digits each or that name no calendar date
// ("02", "30", "88").
std::optional<std::string> iso_date(std::string_view month, std::string_view day, std::string_view year);

// Hands every table of the data directory to `sink`: the department's
// master information of FDMAST.DAT (the table department), the working incident,
// civilian casualty, comment and fire service casualty files, the month-end
// copies, the year-to-date history and a restored history set, the report
// summaries of ZKR04010.DAT (prior_summaries) and ZKR04008.DAT
// (month_summaries) with their MBF figures as REAL (each file only when
// present), and the code descriptions of ZKR06001.DAT as the
// table code_descriptions, one row per code: code_table_key, slot (1 to 10),
// code (its digits without the blanks that right-align them) and
// description; then, when there are code descriptions, the view of each
// table with coded fields (tools/described_views.h). The data directory is
// only read. A data file that is not a whole
// number of records is a PlatformError naming it, before its table begins.
void export_data_directory(const std::filesystem::path& data_directory, ExportSink& sink);

}  // namespace firedesk
