/*
 * Names a month's transfer file, shapes its lines, counts the reports among them and writes the
 * result to disk. Offsets count from 0, one less than the character positions in the header. Only
 * ReportCounter keeps state between calls, so lines must reach it in file order.
 */
#include "utilities/nfirs_transfer_file.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "foundation/replacement_file.h"
#include "records/fixed_fields.h"
#include "records/transfer_line_file.h"

namespace firedesk {
namespace {

constexpr std::array<std::string_view, 12> MONTH_ABBREVIATIONS = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::size_t MONTH_OFFSET = 15, MONTH_WIDTH = 2;                     // characters 16 and 17
constexpr std::size_t REPORT_IDENTITY_OFFSET = 7, REPORT_IDENTITY_WIDTH = 8;  // characters 8 to 15
constexpr std::size_t FILE_ID_MAX_LENGTH = 5;

// Plain ASCII ranges keep the result free of the locale, and a negative char simply fails all
// three.
bool is_letter_or_digit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string_view month_abbreviation(int month) {
  if (month < 1 || month > 12) return MONTH_ABBREVIATIONS[0];
  return MONTH_ABBREVIATIONS[static_cast<std::size_t>(month - 1)];
}

int transfer_month(std::string_view line) { return read_digits(line, MONTH_OFFSET, MONTH_WIDTH); }

std::optional<std::string> nfirs_transfer_file_name(std::string_view fire_department_id, int month) {
  const std::size_t first = fire_department_id.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  // A non-blank exists by now, so both searches succeed: "  123" gives first 2, last 4 and length
  // 4 - 2 + 1 = 3.
  const std::string_view id = fire_department_id.substr(first, fire_department_id.find_last_not_of(' ') - first + 1);
  if (id.size() > FILE_ID_MAX_LENGTH || !std::all_of(id.begin(), id.end(), is_letter_or_digit)) return std::nullopt;
  return std::string(id) + std::string(month_abbreviation(month)) + ".TRN";
}

std::string transfer_file_line(std::string_view line) {
  std::string text(line.substr(0, TRANSFER_LINE_LENGTH));
  text.resize(TRANSFER_LINE_LENGTH, ' ');
  text += TRANSFER_FILE_LINE_END;
  return text;
}

void ReportCounter::add(std::string_view line) {
  // substr itself throws std::out_of_range under 7 characters; 7 to 14 give a short view, which
  // the next check rejects before the count changes.
  const std::string_view identity = line.substr(REPORT_IDENTITY_OFFSET, REPORT_IDENTITY_WIDTH);
  if (identity.size() < REPORT_IDENTITY_WIDTH) throw std::out_of_range("a transfer line shorter than 15 characters");
  // The first line always counts: the previous identity starts empty.
  if (identity != previous_identity_) ++reports_transferred_;
  // Copies the characters, so the caller may reuse its line buffer.
  previous_identity_ = identity;
}

void write_transfer_file(const std::filesystem::path& file, std::string_view contents) {
  // The file is bytes: records of one byte.
  ReplacementFile replacement(file, 1);
  replacement.file().append_records(contents);
  replacement.commit();
}

}  // namespace firedesk
