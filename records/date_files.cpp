#include "records/date_files.h"

#include <stdexcept>
#include <utility>

#include "foundation/data_file_names.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/replacement_file.h"

namespace firedesk {

namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr std::size_t REPORT_DATE_ITEMS = 6;
constexpr std::size_t MONTH_END_ITEMS = 3;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The bytes of the first line, without its end; nullopt when the file is
// missing. Reading stops at the line end, so a large file costs no more than
// its first line.
std::optional<std::string> read_first_line(const std::filesystem::path& path) {
  std::optional<ReadableFile> file = ReadableFile::open_if_present(path);
  if (!file) return std::nullopt;
  std::string line;
  char buffer[256];
  while (const std::size_t got = file->read(buffer, sizeof buffer)) {
    const std::string_view chunk(buffer, got);
    const std::size_t end = chunk.find_first_of(LINE_END);
    line.append(chunk.substr(0, end));
    if (end != std::string_view::npos) break;
  }
  return line;
}

std::vector<std::string> split_items(std::string_view line) {
  std::vector<std::string> items;
  if (line.find_first_not_of(" \t") == std::string_view::npos) return items;
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    std::size_t comma;
    if (pos < line.size() && line[pos] == '"') {
      const std::size_t close = line.find('"', pos + 1);
      const std::size_t item_end = close == std::string_view::npos ? line.size() : close;
      items.emplace_back(line.substr(pos + 1, item_end - pos - 1));
      comma = line.find(',', item_end);
    } else {
      comma = line.find(',', pos);
      std::size_t item_end = comma == std::string_view::npos ? line.size() : comma;
      while (item_end > pos && is_blank(line[item_end - 1])) --item_end;
      items.emplace_back(line.substr(pos, item_end - pos));
    }
    if (comma == std::string_view::npos) return items;
    pos = comma + 1;
  }
}

std::vector<std::string> required_items(const std::filesystem::path& path, std::vector<std::string> items,
                                        std::size_t count) {
  if (items.size() != count) {
    throw PlatformError(path.string(),
                        "holds " + std::to_string(items.size()) + " items on its line, not " + std::to_string(count));
  }
  return items;
}

}  // namespace

ReplacementFile prepare_text_line(const std::filesystem::path& path, std::string_view line) {
  if (line.find_first_of(LINE_END) != std::string_view::npos) {
    throw std::invalid_argument("a line for " + path.string() + " holds a line end");
  }
  std::string bytes(line);
  bytes += LINE_END;
  ReplacementFile replacement(path, bytes.size());
  replacement.file().write(1, bytes);
  replacement.flush();
  return replacement;
}

void write_text_line(const std::filesystem::path& path, std::string_view line) {
  ReplacementFile replacement = prepare_text_line(path, line);
  replacement.commit();
}

ReplacementFile prepare_quoted_line(const std::filesystem::path& path, const std::vector<std::string>& items) {
  std::string line;
  for (const std::string& item : items) {
    if (item.find_first_of("\"\r\n") != std::string::npos) {
      throw std::invalid_argument("an item for " + path.string() + " holds a quote or a line end");
    }
    if (!line.empty()) line += ',';
    line += '"';
    line += item;
    line += '"';
  }
  return prepare_text_line(path, line);
}

void write_quoted_line(const std::filesystem::path& path, const std::vector<std::string>& items) {
  ReplacementFile replacement = prepare_quoted_line(path, items);
  replacement.commit();
}

std::optional<std::vector<std::string>> read_quoted_line(const std::filesystem::path& path) {
  const std::optional<std::string> line = read_first_line(path);
  if (!line) return std::nullopt;
  return split_items(*line);
}

ReplacementFile prepare_report_date_range(const std::filesystem::path& data_directory, const ReportDateRange& range) {
  return prepare_quoted_line(
      data_file_path(data_directory, REPORT_DATES_FILE),
      {range.from_month, range.from_day, range.from_year, range.to_month, range.to_day, range.to_year});
}

void write_report_date_range(const std::filesystem::path& data_directory, const ReportDateRange& range) {
  ReplacementFile replacement = prepare_report_date_range(data_directory, range);
  replacement.commit();
}

std::optional<ReportDateRange> read_report_date_range(const std::filesystem::path& data_directory) {
  const std::filesystem::path path = data_file_path(data_directory, REPORT_DATES_FILE);
  std::optional<std::vector<std::string>> items = read_quoted_line(path);
  if (!items) return std::nullopt;
  std::vector<std::string> v = required_items(path, std::move(*items), REPORT_DATE_ITEMS);
  return ReportDateRange{v[0], v[1], v[2], v[3], v[4], v[5]};
}

void write_report_month_end(const std::filesystem::path& data_directory, const ReportMonthEnd& date) {
  write_quoted_line(data_file_path(data_directory, TEST_DATE_FILE), {date.month, date.day, date.year});
}

std::optional<ReportMonthEnd> read_report_month_end(const std::filesystem::path& data_directory) {
  const std::filesystem::path path = data_file_path(data_directory, TEST_DATE_FILE);
  std::optional<std::vector<std::string>> items = read_quoted_line(path);
  if (!items) return std::nullopt;
  std::vector<std::string> v = required_items(path, std::move(*items), MONTH_END_ITEMS);
  return ReportMonthEnd{v[0], v[1], v[2]};
}

}  // namespace firedesk
