#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace firedesk {

// The NFIRS transfer file: the month's transfer lines as a text file on a
// diskette for the state, each line's 80 characters followed by CR LF (82
// bytes a line). It is named by the department id, the month's three-letter
// abbreviation and ".TRN": 12345MAR.TRN for department 12345 and month 03.
// At most LINES_PER_DISKETTE lines (344,400 bytes) go on one diskette.
inline constexpr std::uint32_t LINES_PER_DISKETTE = 4200;
inline constexpr std::string_view TRANSFER_FILE_LINE_END = "\r\n";

// "JAN" to "DEC" for months 1 to 12; any other value gives "JAN".
std::string_view month_abbreviation(int month);

// The month of the reported incidents: the number in characters 16 and 17
// of a transfer line, read as the suite reads digits (leading blanks
// skipped, reading stops at the first non-digit; no digits read 0). A line
// shorter than 17 characters is a programming error (std::out_of_range).
int transfer_month(std::string_view line);

// The transfer file's name for a department id as FDMAST.DAT stores it (five
// characters, blank-filled) and a month. The id is taken without its leading
// and trailing blanks and must then be 1 to 5 letters or digits, so that the
// name is one plain file name without blanks inside ("123  " names
// 123MAR.TRN); any other id cannot name the file: nullopt.
std::optional<std::string> nfirs_transfer_file_name(std::string_view fire_department_id, int month);

// The line as the transfer file holds it: the line's first 80 characters
// (blank-filled when it is shorter) and CR LF.
std::string transfer_file_line(std::string_view line);

// Counts the reports among the lines written, in the order written: a line
// starts a new report when its characters 8 to 15 differ from those of the
// line before it; the first line always does. One counter runs over every
// diskette of a transfer.
class ReportCounter {
 public:
  // A line shorter than 15 characters is a programming error
  // (std::out_of_range).
  void add(std::string_view line);
  int reports_transferred() const { return reports_transferred_; }

 private:
  std::string previous_identity_;
  int reports_transferred_ = 0;
};

// Writes `contents` as the whole of `file`, so that the file's name never
// holds a partial file: the contents go in full under a temporary name (the
// name followed by .NEW) in the same directory, are flushed, and are renamed
// over the file, which an existing file of that name gives way to. A failure
// (a diskette that is full or cannot be written) removes the temporary and
// throws PlatformError; a file of that name is then as it was.
void write_transfer_file(const std::filesystem::path& file, std::string_view contents);

}  // namespace firedesk
