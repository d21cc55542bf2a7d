#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace firedesk {

// One record of a CSV file: its values in order and the line of the file
// it starts on (from 1; a quoted value may run over several lines).
struct CsvRow {
  std::size_t line = 0;
  std::vector<std::string> values;
};

// A CSV file as RFC 4180 reads it (through libcsv): the first record is the
// header, the rest are the rows. Values are kept exactly as written, blanks
// at either end included, since a text field's leading blanks are part of
// the record. Blank lines hold no record.
struct CsvFile {
  std::vector<std::string> header;
  std::vector<CsvRow> rows;
};

// A CSV file that cannot be read as CSV: `what()` names the file and line.
class CsvSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses `text`, the contents of the file named `file_name` (for the error
// messages). An unterminated quoted value is a CsvSyntaxError; a file
// without a header line is an empty CsvFile.
CsvFile parse_csv(std::string_view text, std::string_view file_name);

// Reads and parses the file; a file that cannot be read throws
// std::runtime_error naming it.
CsvFile read_csv_file(const std::filesystem::path& path);

}  // namespace firedesk
