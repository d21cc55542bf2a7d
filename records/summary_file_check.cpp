/*
 * Walks a summary file once in record order and throws a PlatformError at the first disagreement.
 * Two tables indexed by report number minus one drive the work: one gives the shape of a report's
 * key and its table keys, the other tells which figures are counts or totals. The key of a record
 * is judged first, because the report number read from it indexes both tables; table keys, key
 * order and figures follow. Views kept from one record to the next point into the caller's record
 * image, which must outlive the pass.
 */
#include "records/summary_file_check.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "foundation/escaped_text.h"
#include "foundation/mbf.h"
#include "foundation/platform_error.h"
#include "records/summary_records.h"

namespace firedesk {

namespace {

constexpr std::size_t REPORT_NUMBER_WIDTH = 2;
constexpr std::size_t TABLE_KEY_OFFSET = 9, SECOND_TABLE_KEY_OFFSET = 16, TABLE_KEY_WIDTH = 7;
// Seven blanks are both the default of a report's form and the mark that makes check_table_key
// compare nothing.
constexpr std::string_view NO_TABLE_KEY = "       ";

// One part of a report's grouping code: the incident field it is taken
// from, its width in the key, and whether it is an NFPA 901 code (written
// digit by digit, a blank digit as 0) or a text as stored.
struct GroupingPart {
  std::string_view field;
  // 0 marks an unused part. It ends the loop in summary_key_fault, so a used part must not come
  // after an unused one.
  std::size_t width = 0;
  bool digits = true;
};

// What follows the report number in a report's keys, and the table keys
// its descriptions are found under.
struct ReportKeyForm {
  std::array<GroupingPart, 2> parts{};
  std::string_view table_key = NO_TABLE_KEY;
  std::string_view second_table_key = NO_TABLE_KEY;
};

// The widths of a report's parts may add up to 7 at most, the room that a 9-character key leaves
// after the report number. Report 09 takes 3 + 2 of it.
constexpr GroupingPart SITUATION{"situation type", 2};
constexpr GroupingPart DISTRICT{"inspection district", 3, false};
constexpr GroupingPart SHIFT{"shift", 5, false};
constexpr GroupingPart PROPERTY{"fixed property use", 3};
constexpr GroupingPart AREA{"area of origin", 2};

// Reports 01 to 17, in order.
constexpr std::array<ReportKeyForm, LAST_SUMMARY_REPORT> REPORT_KEY_FORMS = {{
    {{SITUATION}, "1052100"},
    {{SHIFT}},
    {{DISTRICT}},
    {{DISTRICT, SITUATION}, "1052100"},
    {{DISTRICT}},
    {{DISTRICT}},
    {},
    {{PROPERTY}, "1091000"},
    {{PROPERTY, AREA}, "1091000", "1101100"},
    {{GroupingPart{"level of origin", 1}}, "1102100"},
    {{GroupingPart{"equipment involved", 2}}, "1111100"},
    {{GroupingPart{"ignition factor", 2}}, "1123100"},
    {{GroupingPart{"extinguishment method", 1}}, "1181100"},
    {{SITUATION}, "1052100"},
    {{PROPERTY}, "1091000"},
    {{AREA}, "1101100"},
    {{GroupingPart{"mobile property type", 2}}, "1092100"},
}};

// The twelve figures of a summary record, double_1 to double_4 and then
// single_1 to single_8, by their place in the record.
constexpr std::size_t FIGURES = 12;
constexpr std::array<std::string_view, FIGURES> FIGURE_NAMES = {
    "double_1", "double_2", "double_3", "double_4", "single_1", "single_2",
    "single_3", "single_4", "single_5", "single_6", "single_7", "single_8"};
constexpr std::size_t DOUBLE_FIGURES = 4;

// Figures count from 0: figure 1 (double_2) lies at 23 + 8 = 31 and figure 5 (single_2) at 55 + 4
// = 59. The singles start at 55 because four 8-byte doubles from 23 end there.
std::size_t figure_offset(std::size_t figure) {
  return figure < DOUBLE_FIGURES ? 23 + figure * MBF_DOUBLE_SIZE : 55 + (figure - DOUBLE_FIGURES) * MBF_SINGLE_SIZE;
}
std::size_t figure_width(std::size_t figure) { return figure < DOUBLE_FIGURES ? MBF_DOUBLE_SIZE : MBF_SINGLE_SIZE; }
long double figure_value(std::string_view record, std::size_t figure) {
  const char* bytes = record.data() + figure_offset(figure);
  return figure < DOUBLE_FIGURES ? decode_mbf_double(bytes) : decode_mbf_single(bytes);
}

// Which figures of a report are counts and which are its report totals,
// one bit per figure (bit 0 double_1 ... bit 11 single_8). Minutes and
// losses are not counts: only counts are known to be whole.
struct FigureRoles {
  std::uint16_t counts = 0;
  std::uint16_t totals = 0;
};

// bits({D3, D4}) sets bits 2 and 3, which gives 12. A figure may stand in both masks of a report,
// as double_3 of report 01 does, and then has to pass both tests.
constexpr std::uint16_t bits(std::initializer_list<int> figures) {
  std::uint16_t mask = 0;
  for (const int figure : figures) mask = static_cast<std::uint16_t>(mask | (1U << figure));
  return mask;
}

constexpr int D1 = 0, D2 = 1, D3 = 2, D4 = 3, S1 = 4, S2 = 5, S3 = 6, S4 = 7, S5 = 8, S6 = 9, S7 = 10, S8 = 11;
constexpr FigureRoles CODE_COUNTS{bits({D1, D2, D3, D4}), bits({D3, D4})};
// With no count bits an amount such as 2500.5 passes, but double_3 and double_4 must still be the
// same throughout the report.
constexpr FigureRoles LOSSES{0, bits({D3, D4})};
constexpr std::array<FigureRoles, LAST_SUMMARY_REPORT> REPORT_FIGURE_ROLES = {{
    CODE_COUNTS,                                                          // 01
    {bits({D1, D2, S1, S2}), bits({S1, S2, S3, S4})},                     // 02
    {bits({D1, D2, S3, S4}), bits({S3, S4, S5, S6})},                     // 03
    CODE_COUNTS,                                                          // 04
    {bits({D1, D2, S3, S4}), bits({S3, S4, S5, S6})},                     // 05
    {bits({D1, D2, D4, S1, S3, S4, S6, S7}), bits({S3, S4, S5, S6, S7, S8})},  // 06
    {bits({D1, D2, D3, D4, S1, S2, S3, S4, S5, S6, S7, S8}), 0},         // 07
    CODE_COUNTS, CODE_COUNTS, CODE_COUNTS, CODE_COUNTS, CODE_COUNTS, CODE_COUNTS,  // 08 to 13
    LOSSES, LOSSES, LOSSES, LOSSES,                                       // 14 to 17
}};

// Bytes from 0x80 up are refused whether char is signed or not: they are either negative or above
// 0x7E.
bool is_printable(char c) { return c >= 0x20 && c <= 0x7E; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Escapes printable bytes too, since the bytes of a figure are not text. The buffer fits a
// backslash, x, two hex digits and the closing NUL; without the cast a negative char would widen
// to more digits than that.
std::string shown_bytes(std::string_view bytes) {
  std::string shown;
  for (const char c : bytes) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
    shown += escaped;
  }
  return shown;
}

std::string shown_number(long double value) {
  char shown[48];
  std::snprintf(shown, sizeof shown, "%.10Lg", value);
  return shown;
}

std::string two_digits(int report) {
  char shown[8];
  std::snprintf(shown, sizeof shown, "%02d", report);
  return shown;
}

// A short key or one that does not start with two digits gives 0, which is_report refuses just as
// it refuses "00". "1411" gives 1 * 10 + 4 = 14.
int report_of(std::string_view key) {
  if (key.size() < REPORT_NUMBER_WIDTH || !is_digit(key[0]) || !is_digit(key[1])) return 0;
  return (key[0] - '0') * 10 + (key[1] - '0');
}

bool is_report(int report) { return report >= FIRST_SUMMARY_REPORT && report <= LAST_SUMMARY_REPORT; }

class SummaryFileChecker {
 public:
  explicit SummaryFileChecker(const RecordImage& records) : records_(records) {}

  void check() {
    std::string_view previous_key;
    std::string_view report_first;  // the first record of the report being read
    for (std::uint32_t n = 1; n <= records_.record_count(); ++n) {
      record_number_ = n;
      const std::string_view record = *records_.record(n);
      const std::string_view key = record.substr(0, SUMMARY_KEY_LENGTH);
      // Has to stay ahead of the other checks: past this line the report is 1 to 17, which
      // check_figures relies on when it indexes with report - 1 and no test of its own.
      if (const std::optional<std::string> fault = summary_key_fault(key)) fail("its key " + *fault);
      const int report = report_of(key);
      check_table_key(record, report, TABLE_KEY_OFFSET, report_table_key(report), "table key");
      check_table_key(record, report, SECOND_TABLE_KEY_OFFSET, report_second_table_key(report), "second table key");
      // Bytes compare as unsigned values, so 0xff sorts after the digits. The <= refuses equal
      // keys as well, and the inner test only picks the wording.
      if (n > 1 && key <= previous_key) {
        fail("its key " + quoted_record_text(key) + (key == previous_key ? " is that of record " : " is below that of record ") +
             std::to_string(n - 1) + ": the keys must ascend, each once");
      }
      // Ascending keys keep the records of a report together, so a changed number means that a new
      // report begins. With keys 0110, 0111 and 02A, report_first moves on at record 3.
      if (n == 1 || report_of(previous_key) != report) report_first = record;
      check_figures(record, report, report_first);
      previous_key = key;
    }
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw PlatformError(records_.name() + " record " + std::to_string(record_number_), why);
  }

  void check_table_key(std::string_view record, int report, std::size_t offset, std::string_view expected,
                       std::string_view name) const {
    // A report printed without descriptions never reads its table keys.
    if (expected == NO_TABLE_KEY) return;
    const std::string_view found = record.substr(offset, TABLE_KEY_WIDTH);
    if (found == expected) return;
    fail("its " + std::string(name) + " " + quoted_record_text(found) + " is not " + quoted_record_text(expected) +
         ", that of report " + two_digits(report));
  }

  void check_figures(std::string_view record, int report, std::string_view report_first) const {
    const FigureRoles roles = REPORT_FIGURE_ROLES[static_cast<std::size_t>(report - 1)];
    for (std::size_t figure = 0; figure < FIGURES; ++figure) {
      const long double value = figure_value(record, figure);
      const std::string name = std::string(FIGURE_NAMES[figure]);
      // The count test comes before the total test, so a figure with both roles is reported as a
      // bad count first.
      if ((roles.counts >> figure & 1U) != 0 && (value < 0 || value != std::floor(value))) {
        fail(name + ", a count of report " + two_digits(report) + ", is " + shown_number(value) + " (bytes " +
             shown_bytes(record.substr(figure_offset(figure), figure_width(figure))) +
             "), not a whole number 0 or more");
      }
      // Equal data pointers mean that this is the report's first record itself, which has nothing
      // earlier to agree with.
      if ((roles.totals >> figure & 1U) != 0 && record.data() != report_first.data()) {
        const long double first = figure_value(report_first, figure);
        // An exact comparison with no tolerance for rounding: whatever writes the file must store
        // the identical total in each record of a report.
        if (value != first) {
          fail(name + ", a total of report " + two_digits(report) + ", is " + shown_number(value) +
               ", but the report's first record has " + shown_number(first));
        }
      }
    }
  }

  const RecordImage& records_;
  // Counted from 1 and set at the top of each turn of the loop, so that fail can name the record
  // without being passed its number.
  std::uint32_t record_number_ = 0;
};

}  // namespace

// Takes the key apart from left to right and expects it padded to 9 characters, which keeps the
// substr calls in range. "0941912  " splits into report 09, property use "419", area of origin
// "12" and two blanks.
std::optional<std::string> summary_key_fault(std::string_view key) {
  const int report = report_of(key);
  if (!is_report(report)) {
    return quoted_record_text(key) + " names no report (its report number is " +
           quoted_record_text(key.substr(0, REPORT_NUMBER_WIDTH)) + ", not 01 to 17)";
  }
  std::size_t at = REPORT_NUMBER_WIDTH;
  for (const GroupingPart& part : REPORT_KEY_FORMS[static_cast<std::size_t>(report - 1)].parts) {
    if (part.width == 0) break;
    const std::string_view code = key.substr(at, part.width);
    for (const char c : code) {
      // A blank fails a digits part but passes a text part, which may be padded. "0412 1   " gets
      // through its district "12 " and fails at its situation type "1 ".
      if (part.digits ? !is_digit(c) : !is_printable(c)) {
        return quoted_record_text(key) + " is no key of report " + two_digits(report) + ": its " +
               std::string(part.field) + " " + quoted_record_text(code) + " is not " +
               (part.digits ? std::to_string(part.width) + " digits" : std::string("printable text"));
      }
    }
    at += part.width;
  }
  // For report 07, which has no parts, this starts right after the report number, so all seven
  // remaining characters must be blank.
  const std::string_view rest = key.substr(at);
  if (rest.find_first_not_of(' ') != std::string_view::npos) {
    return quoted_record_text(key) + " is no key of report " + two_digits(report) + ": after its grouping code " +
           "it holds " + quoted_record_text(rest) + ", not blanks";
  }
  return std::nullopt;
}

// A number outside 1 to 17 gives blanks instead of reaching past the table.
std::string_view report_table_key(int report_number) {
  return is_report(report_number) ? REPORT_KEY_FORMS[static_cast<std::size_t>(report_number - 1)].table_key
                                  : NO_TABLE_KEY;
}

std::string_view report_second_table_key(int report_number) {
  return is_report(report_number) ? REPORT_KEY_FORMS[static_cast<std::size_t>(report_number - 1)].second_table_key
                                  : NO_TABLE_KEY;
}

void check_report_summaries(const WholeRecords& summaries) {
  require_whole_records(summaries);
  SummaryFileChecker(summaries.records).check();
}

// nullopt means that there is no file, while an empty file passes the check and comes back as an
// image without records. The image is moved out after the check, when the checker and its views
// are gone.
std::optional<RecordImage> read_checked_report_summaries(const std::filesystem::path& path) {
  std::optional<WholeRecords> file = read_whole_records_if_present(path, REPORT_SUMMARY_RECORD_LENGTH);
  if (!file) return std::nullopt;
  check_report_summaries(*file);
  return std::move(file->records);
}

}  // namespace firedesk
