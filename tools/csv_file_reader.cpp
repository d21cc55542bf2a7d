#include "tools/csv_file_reader.h"

#include <csv.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace firedesk {

namespace {

// Gathers libcsv's callbacks into rows. libcsv is fed one line at a time so
// that the line a record starts on is known: a record's first value ends on
// the line being fed, less the line ends inside it.
struct RowCollector {
  CsvFile file;
  CsvRow row;
  std::size_t line = 0;  // the line being fed
  bool header_done = false;

  void add_value(const char* text, std::size_t length) {
    std::string value = text == nullptr ? std::string() : std::string(text, length);
    if (row.values.empty()) row.line = line - static_cast<std::size_t>(std::count(value.begin(), value.end(), '\n'));
    row.values.push_back(std::move(value));
  }

  void end_row() {
    if (!header_done) {
      file.header = std::move(row.values);
      header_done = true;
    } else {
      file.rows.push_back(std::move(row));
    }
    row = CsvRow{};
  }
};

void on_value(void* text, std::size_t length, void* collector) {
  static_cast<RowCollector*>(collector)->add_value(static_cast<const char*>(text), length);
}

void on_row_end(int, void* collector) { static_cast<RowCollector*>(collector)->end_row(); }

// No character is trimmed from an unquoted value.
int never_blank(unsigned char) { return 0; }

// Frees what libcsv allocated for the parser, however the parse ends.
class ParserBuffer {
 public:
  explicit ParserBuffer(csv_parser& parser) : parser_(parser) {}
  ~ParserBuffer() { csv_free(&parser_); }
  ParserBuffer(const ParserBuffer&) = delete;
  ParserBuffer& operator=(const ParserBuffer&) = delete;

 private:
  csv_parser& parser_;
};

[[noreturn]] void syntax_error(std::string_view file_name, std::size_t line, const csv_parser& parser) {
  throw CsvSyntaxError(std::string(file_name) + " line " + std::to_string(line) +
                       ": not CSV: " + csv_strerror(csv_error(const_cast<csv_parser*>(&parser))));
}

}  // namespace

CsvFile parse_csv(std::string_view text, std::string_view file_name) {
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::runtime_error("cannot start the CSV reader");
  const ParserBuffer buffer(parser);
  csv_set_space_func(&parser, never_blank);
  RowCollector collector;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    ++collector.line;
    const std::size_t fed = csv_parse(&parser, text.data() + start, end - start, on_value, on_row_end, &collector);
    if (fed != end - start) syntax_error(file_name, collector.line, parser);
    start = end;
  }
  if (csv_fini(&parser, on_value, on_row_end, &collector) != 0) syntax_error(file_name, collector.line, parser);
  return std::move(collector.file);
}

CsvFile read_csv_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.filename().string());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path.filename().string());
  return parse_csv(text, path.filename().string());
}

}  // namespace firedesk
