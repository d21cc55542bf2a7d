#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/replacement_file.h"

namespace firedesk {

// One-line text files that pass a few items from one program to the next:
// each item in double quotes, the items separated by commas, the line ended
// by CR LF, e.g. "01","15","86".

// Writes `line` followed by CR LF as the whole file, replacing any earlier
// one safely: the new file is written in full and flushed under a temporary
// name, then renamed over the old. A line holding a CR or LF is refused
// (std::invalid_argument); PlatformError when the file cannot be written.
void write_text_line(const std::filesystem::path& path, std::string_view line);

// Writes the items as one quoted line (write_text_line). An item holding a
// double quote, a CR or a LF could not be read back as one item
// (std::invalid_argument).
void write_quoted_line(const std::filesystem::path& path, const std::vector<std::string>& items);

// The same lines as new contents of `path`, written and flushed but not yet
// in place: for a step that puts the file in place together with others
// (FileCommit), so that a failure leaves none of them.
ReplacementFile prepare_text_line(const std::filesystem::path& path, std::string_view line);
ReplacementFile prepare_quoted_line(const std::filesystem::path& path, const std::vector<std::string>& items);

// The items of the file's first line, nullopt when the file does not exist.
// The line ends at CR LF, a lone LF or CR, or the end of the file. Items are
// read as the suite's BASIC reads them: blanks before an item are skipped; a
// quoted item is the text between its quotes (what follows the closing quote
// up to the next comma is ignored); an unquoted item runs to the next comma
// or the line end, without its trailing blanks. A line of nothing but blanks
// has no items. PlatformError when the file cannot be read.
std::optional<std::vector<std::string>> read_quoted_line(const std::filesystem::path& path);

// RPTDAT.DAT: the date range of the incident list, six items of two
// characters each as keyed.
inline constexpr std::string_view REPORT_DATES_FILE = "RPTDAT.DAT";

struct ReportDateRange {
  std::string from_month, from_day, from_year;
  std::string to_month, to_day, to_year;
  bool operator==(const ReportDateRange&) const = default;
};

// Write and read RPTDAT.DAT in `data_directory`. The reader gives nullopt
// when the file does not exist; a line without exactly six items is a
// PlatformError naming the file. Removing the file is the caller's
// (remove_file).
void write_report_date_range(const std::filesystem::path& data_directory, const ReportDateRange& range);
ReplacementFile prepare_report_date_range(const std::filesystem::path& data_directory, const ReportDateRange& range);
std::optional<ReportDateRange> read_report_date_range(const std::filesystem::path& data_directory);

// TESTDATE.DAT: the month-end date of the monthly reports, three items of two
// characters each.
inline constexpr std::string_view TEST_DATE_FILE = "TESTDATE.DAT";

struct ReportMonthEnd {
  std::string month, day, year;
  bool operator==(const ReportMonthEnd&) const = default;
};

// As for RPTDAT.DAT, with three items.
void write_report_month_end(const std::filesystem::path& data_directory, const ReportMonthEnd& date);
std::optional<ReportMonthEnd> read_report_month_end(const std::filesystem::path& data_directory);

}  // namespace firedesk
