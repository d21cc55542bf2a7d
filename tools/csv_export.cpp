#include "tools/csv_export.h"

#include <csv.h>
#include <unistd.h>

#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "tools/export_columns.h"

namespace firedesk {

namespace {

constexpr std::string_view LINE_END = "\r\n";

bool needs_quotes(std::string_view text) { return text.find_first_of(",\"\r\n") != std::string_view::npos; }

std::filesystem::path temporary_of(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  temporary += ".NEW";
  return temporary;
}

}  // namespace

CsvExport::CsvExport(std::filesystem::path directory) : directory_(std::move(directory)) {
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error) throw PlatformError("CSV directory " + directory_.string(), error.message());
}

CsvExport::~CsvExport() {
  if (file_) std::fclose(file_);
  if (committed_) return;
  std::error_code ignored;
  if (!current_.empty()) std::filesystem::remove(temporary_of(current_), ignored);
  for (const auto& file : finished_) std::filesystem::remove(temporary_of(file), ignored);
}

void CsvExport::write_raw(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    throw PlatformError::from_errno("CSV file " + temporary_of(current_).string());
  }
}

void CsvExport::write_field(std::string_view text, bool first) {
  if (!first) write_raw(",");
  if (!needs_quotes(text)) {
    write_raw(text);
  } else if (csv_fwrite(file_, text.data(), text.size()) != 0) {
    throw PlatformError::from_errno("CSV file " + temporary_of(current_).string());
  }
}

void CsvExport::begin_table(std::string_view name, const std::vector<ExportColumn>& columns) {
  current_ = directory_ / (std::string(name) + std::string(CSV_FILE_EXTENSION));
  file_ = std::fopen(temporary_of(current_).c_str(), "wb");
  if (!file_) throw PlatformError::from_errno("CSV file " + temporary_of(current_).string());
  for (std::size_t i = 0; i < columns.size(); ++i) write_field(columns[i].name, i == 0);
  write_raw(LINE_END);
}

void CsvExport::add_row(const ExportRow& row) {
  for (std::size_t i = 0; i < row.size(); ++i) write_field(row[i] ? std::string_view(*row[i]) : "", i == 0);
  write_raw(LINE_END);
}

void CsvExport::close_file() {
  const std::string what = "CSV file " + temporary_of(current_).string();
  const bool written = std::fflush(file_) == 0 && ::fsync(fileno(file_)) == 0;
  const int saved = errno;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!written) {
    errno = saved;
    throw PlatformError::from_errno(what);
  }
  if (!closed) throw PlatformError::from_errno(what);
}

void CsvExport::end_table() {
  close_file();
  finished_.push_back(current_);
  current_.clear();
}

void CsvExport::commit() {
  for (const auto& file : finished_) rename_file_unsynced(temporary_of(file), file);
  committed_ = true;
  sync_directory(directory_);
}

}  // namespace firedesk
