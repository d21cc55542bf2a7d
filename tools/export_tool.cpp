/*
 * Turns the export options into a request and carries it out. run_export first refuses a directory
 * that has no installation or whose journal is still there, before any writer exists. Each format
 * asked for then gets its own full pass of export_data_directory, the database before the CSV
 * files, through a counting sink into the writer, and commit comes after the pass has returned.
 */
#include "tools/export_tool.h"

#include "foundation/commit_journal.h"
#include "foundation/data_file_names.h"
#include "records/entry_counts_record.h"
#include "tools/csv_export.h"
#include "tools/sqlite_export.h"

namespace firedesk {

namespace {

// Counts what passes through to the writer, for the closing line.
class CountingSink final : public ExportSink {
 public:
  explicit CountingSink(ExportSink& next) : next_(next) {}
  void begin_table(std::string_view name, const std::vector<ExportColumn>& columns) override {
    ++tables;
    next_.begin_table(name, columns);
  }
  void add_row(const ExportRow& row) override {
    ++rows;
    next_.add_row(row);
  }
  void end_table() override { next_.end_table(); }
  void add_view(std::string_view name, std::string_view select) override { next_.add_view(name, select); }

  std::size_t tables = 0;
  std::size_t rows = 0;

 private:
  // Not owned: the writer must outlive this sink, as the order of the locals in run_export
  // ensures.
  ExportSink& next_;
};

std::string summary(const CountingSink& counts, const std::string& where) {
  return "exported " + std::to_string(counts.tables) + " tables, " + std::to_string(counts.rows) + " rows, to " + where;
}

}  // namespace

ExportRequest parse_export_arguments(const std::vector<std::string>& arguments) {
  ExportRequest request;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option != "--sqlite" && option != "--csv") throw ToolUsageError("export does not know " + option);
    // An empty value has to be refused because an empty path in the request means that the format
    // was not asked for. The bounds test comes first so that arguments[i + 1] exists when it is
    // read.
    if (i + 1 >= arguments.size() || arguments[i + 1].empty()) throw ToolUsageError(option + " needs a value");
    (option == "--sqlite" ? request.sqlite_file : request.csv_directory) = arguments[++i];
  }
  if (request.sqlite_file.empty() && request.csv_directory.empty()) {
    throw ToolUsageError("export needs --sqlite FILE or --csv DIR");
  }
  return request;
}

std::string run_export(const std::filesystem::path& data_directory, const ExportRequest& request) {
  // With an error_code the file tests return false instead of throwing, so a path that cannot be
  // looked at is refused as having no installation.
  std::error_code error;
  // An installation made without the master information has no FDMAST.DAT
  // yet; its control file is always there.
  if (!std::filesystem::is_regular_file(data_file_path(data_directory, EOD04_FILE), error)) {
    throw ToolRefused("there is no installation here (" + std::string(EOD04_FILE) +
                      " is missing); make one with firedesk init");
  }
  // symlink_status does not follow links, so even a link that leads nowhere counts as a journal.
  if (std::filesystem::exists(
          std::filesystem::symlink_status(data_file_path(data_directory, COMMIT_JOURNAL_FILE), error))) {
    throw ToolRefused("the last step of the suite was interrupted (" + std::string(COMMIT_JOURNAL_FILE) +
                      " is there); start firedesk once to finish it, then export");
  }
  std::string done;
  if (!request.sqlite_file.empty()) {
    SqliteExport database(request.sqlite_file);
    CountingSink counts(database);
    export_data_directory(data_directory, counts);
    database.commit();
    done += summary(counts, request.sqlite_file.string());
  }
  if (!request.csv_directory.empty()) {
    CsvExport files(request.csv_directory);
    CountingSink counts(files);
    export_data_directory(data_directory, counts);
    files.commit();
    if (!done.empty()) done += "\n";
    done += summary(counts, request.csv_directory.string());
  }
  return done;
}

}  // namespace firedesk
