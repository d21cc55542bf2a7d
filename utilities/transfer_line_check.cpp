#include "utilities/transfer_line_check.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "foundation/escaped_text.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "records/transfer_line_file.h"
#include "utilities/transfer_index.h"

namespace firedesk {
namespace {

constexpr std::string_view INCIDENT_LINE_KIND = "10";
// A damaged index is mended by building it again, from the lines.
constexpr std::string_view INDEX_REMEDY = "; create the NFIRS diskette again from the month-end menu";
// Offsets count from 0, while the messages count characters from 1. The month starts just behind
// the 15 characters the sort key is made of, so it plays no part in the order.
constexpr std::size_t KIND_OFFSET = 0, KIND_WIDTH = 2;                        // characters 1 and 2
constexpr std::size_t INCIDENT_NUMBER_OFFSET = 7, INCIDENT_NUMBER_WIDTH = 6;  // characters 8 to 13
constexpr std::size_t MONTH_OFFSET = 15, MONTH_WIDTH = 2;                     // characters 16 and 17

bool is_printable(char c) { return c >= 0x20 && c <= 0x7E; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool all_digits(std::string_view text) { return std::all_of(text.begin(), text.end(), is_digit); }

std::string shown_text(std::string_view text) { return "\"" + escape_control_characters(text) + "\""; }

std::string hex_byte(char c) {
  // Room for 0x, two digits and the closing null. Without the cast to unsigned char, a signed 0x80
  // would widen to 0xFFFFFF80 and be cut to 0xFF.
  char shown[5];
  std::snprintf(shown, sizeof shown, "0x%02X", static_cast<unsigned char>(c));
  return shown;
}

std::string line_name(const RecordImage& lines, std::uint32_t number) {
  return lines.name() + " line " + std::to_string(number);
}

// The remainder is what stands behind the last whole record: 245 bytes at 82 a record leave 81. An
// empty file leaves 0 and passes.
void check_whole(const std::string& name, std::uint64_t file_length, std::size_t record_length, std::string_view what,
                 std::string_view remedy = {}) {
  const std::uint64_t trailing = file_length % record_length;
  if (trailing != 0) {
    throw PlatformError(name, "its last " + std::to_string(trailing) + " bytes make no whole " + std::string(what) +
                                  " (the file is cut short or has a piece added)" + std::string(remedy));
  }
}

// The number must lie between 1 and the record count, because the record is dereferenced without a
// test. The printable test comes first, so the kind and incident number quoted by later messages
// are readable text.
void check_line(const RecordImage& lines, std::uint32_t number) {
  const std::string_view record = *lines.record(number);
  const std::string_view line = record.substr(0, TRANSFER_LINE_LENGTH);
  const auto bad = std::find_if_not(line.begin(), line.end(), is_printable);
  if (bad != line.end()) {
    throw PlatformError(line_name(lines, number), "character " + std::to_string(bad - line.begin() + 1) + " is byte " +
                                                      hex_byte(*bad) + ", which is not a printable character");
  }
  const std::string_view unused = record.substr(TRANSFER_LINE_LENGTH);
  if (unused.find_first_not_of(' ') != std::string_view::npos) {
    throw PlatformError(line_name(lines, number),
                        "its unused last two bytes are " + shown_text(unused) + ", not blanks");
  }
  const std::string_view kind = line.substr(KIND_OFFSET, KIND_WIDTH);
  if (!all_digits(kind))
    throw PlatformError(line_name(lines, number), "its kind " + shown_text(kind) + " is not two digits");
  const std::string_view incident = line.substr(INCIDENT_NUMBER_OFFSET, INCIDENT_NUMBER_WIDTH);
  if (!all_digits(incident)) {
    throw PlatformError(line_name(lines, number), "its incident number " + shown_text(incident) + " is not six digits");
  }
}

}  // namespace

void check_transfer_lines(const RecordImage& lines, std::uint64_t file_length) {
  check_whole(lines.name(), file_length, TRANSFER_LINE_RECORD_LENGTH, "line");
  for (std::uint32_t number = 1; number <= lines.record_count(); ++number) check_line(lines, number);
  // A month without lines is valid, and returning here keeps record(1) from being dereferenced
  // when there is none.
  if (lines.record_count() == 0) return;
  const std::string_view first = *lines.record(1);
  const std::string_view kind = first.substr(KIND_OFFSET, KIND_WIDTH);
  if (kind != INCIDENT_LINE_KIND) {
    throw PlatformError(line_name(lines, 1), "it is of kind " + shown_text(kind) +
                                                 ", but a month's lines begin with an incident line (kind 10)");
  }
  const std::string_view month = first.substr(MONTH_OFFSET, MONTH_WIDTH);
  if (!all_digits(month)) {
    throw PlatformError(line_name(lines, 1), "its month " + shown_text(month) + " is not two digits");
  }
}

// The tests together make the result a permutation of the lines: there are as many entries as
// lines, each names an existing line, and none is named twice. A repeated line would bring the
// same key and the same six digits, so its entry could not stand strictly above the earlier one.
std::vector<std::uint32_t> checked_transfer_order(const RecordImage& index, std::uint64_t index_length,
                                                  const RecordImage& lines) {
  const std::string& name = index.name();
  check_whole(name, index_length, TRANSFER_INDEX_RECORD_LENGTH, "entry", INDEX_REMEDY);
  const std::uint32_t line_count = lines.record_count();
  // Equal counts are settled first, so the loop can dereference index.record(i) for each i up to
  // line_count.
  if (index.record_count() != line_count) {
    throw PlatformError(name, "holds " + std::to_string(index.record_count()) + " entries for " +
                                  std::to_string(line_count) + " transfer lines" + std::string(INDEX_REMEDY));
  }
  constexpr std::size_t ENTRY_USED = TRANSFER_SORT_KEY_LENGTH + INDEX_RECORD_NUMBER_WIDTH;
  std::vector<std::uint32_t> numbers;
  numbers.reserve(line_count);
  std::string_view previous;
  for (std::uint32_t i = 1; i <= line_count; ++i) {
    const std::string_view bytes = *index.record(i);
    const IndexEntry entry = decode_index_entry(bytes, TRANSFER_SORT_KEY_LENGTH);
    const std::string entry_name = name + " entry " + std::to_string(i);
    const std::optional<std::string_view> line = lines.record(entry.record_number);
    if (entry.record_number == 0 || !line) {
      throw PlatformError(entry_name, "names line " + std::to_string(entry.record_number) + " of " + lines.name() +
                                          ", which holds " + std::to_string(line_count) + " lines" +
                                          std::string(INDEX_REMEDY));
    }
    // The key is made afresh from the line: one that starts 10, 17001, 00860402 gives
    // 170010086040210. A number that is in range but belongs to another key's line is caught here.
    const std::string line_key = transfer_sort_key(*line);
    if (line_key != entry.key) {
      throw PlatformError(entry_name, "names line " + std::to_string(entry.record_number) + " of " + lines.name() +
                                          ", whose key is " + shown_text(line_key) + ", not " + shown_text(entry.key) +
                                          std::string(INDEX_REMEDY));
    }
    const std::string_view used = bytes.substr(0, ENTRY_USED);
    // Leading zeros make byte order agree with number order, so lines with equal keys must follow
    // in file order.
    if (i > 1 && !(previous < used)) {
      throw PlatformError(entry_name, shown_text(used) + " does not stand above " + shown_text(previous) +
                                          " of entry " + std::to_string(i - 1) +
                                          ": the index is out of order or names a line twice" +
                                          std::string(INDEX_REMEDY));
    }
    previous = used;
    numbers.push_back(entry.record_number);
  }
  return numbers;
}

}  // namespace firedesk
