/*
 * Turns the bytes of the two summary record types into structs and back, and builds and reads the
 * 9-character key that both carry. One set of offset constants serves decoding and encoding alike,
 * and static assertions tie neighbouring fields together. Decoders check the length before they
 * read a field. Work records are encoded by appending to a growing buffer, and their numbers go
 * through tables of ready-made bytes that are filled on first use. Report summary records are
 * encoded into a string of their own, with each number written directly.
 */
#include "records/summary_records.h"

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "foundation/mbf.h"
#include "foundation/text.h"
#include "records/fixed_fields.h"

namespace firedesk {

namespace {

// The three texts that open both record types.
constexpr std::size_t KEY_OFFSET = 0;
constexpr std::size_t TABLE_KEY_OFFSET = 9, TABLE_KEY_WIDTH = 7;
constexpr std::size_t SECOND_TABLE_KEY_OFFSET = 16;
// The texts must touch without gap or overlap. A changed width or offset stops the build here
// instead of silently shifting the fields of existing data.
static_assert(KEY_OFFSET + SUMMARY_KEY_LENGTH == TABLE_KEY_OFFSET);
static_assert(TABLE_KEY_OFFSET + TABLE_KEY_WIDTH == SECOND_TABLE_KEY_OFFSET);

// Work record.
constexpr std::size_t WORK_AMOUNT_OFFSET = 23;
constexpr std::size_t WORK_VALUE_1_OFFSET = 31;  // work_value_n at 31 + (n - 1) * 4
constexpr std::size_t WORK_UNUSED_OFFSET = 51, WORK_UNUSED_WIDTH = 4;
static_assert(WORK_UNUSED_OFFSET + WORK_UNUSED_WIDTH == SUMMARY_WORK_RECORD_LENGTH);

// Summary record.
constexpr std::size_t DOUBLE_1_OFFSET = 23;  // double_n at 23 + (n - 1) * 8
constexpr std::size_t SINGLE_1_OFFSET = 55;  // single_n at 55 + (n - 1) * 4
constexpr std::size_t SUMMARY_UNUSED_OFFSET = 87, SUMMARY_UNUSED_WIDTH = 3;
static_assert(SUMMARY_UNUSED_OFFSET + SUMMARY_UNUSED_WIDTH == REPORT_SUMMARY_RECORD_LENGTH);

constexpr std::size_t REPORT_NUMBER_WIDTH = 2;

// Fields are numbered from 1, as in the struct names: single_offset(31, 3) is 31 + 2 * 4 = 39, the
// place of work_value_3.
constexpr std::size_t single_offset(std::size_t first, int n) { return first + static_cast<std::size_t>(n - 1) * 4; }
constexpr std::size_t double_offset(std::size_t first, int n) { return first + static_cast<std::size_t>(n - 1) * 8; }
// Asking for one field past the last gives the end of the run: a sixth work value would start at
// 31 + 5 * 4 = 51, just where the unused bytes begin. The next two lines do the same for a fifth
// double (23 + 32 = 55) and a ninth single (55 + 32 = 87).
static_assert(single_offset(WORK_VALUE_1_OFFSET, 6) == WORK_UNUSED_OFFSET);
static_assert(double_offset(DOUBLE_1_OFFSET, 5) == SINGLE_1_OFFSET);
static_assert(single_offset(SINGLE_1_OFFSET, 9) == SUMMARY_UNUSED_OFFSET);

struct KeyTexts {
  std::string summary_key, table_key, second_table_key;
};

// Makes new strings, which suits decode_report_summary; decode_summary_work reads the same three
// places into strings the caller already has.
KeyTexts read_key_texts(std::string_view bytes) {
  return {read_text(bytes, KEY_OFFSET, SUMMARY_KEY_LENGTH), read_text(bytes, TABLE_KEY_OFFSET, TABLE_KEY_WIDTH),
          read_text(bytes, SECOND_TABLE_KEY_OFFSET, TABLE_KEY_WIDTH)};
}

// The texts of the record that starts at `at` of `bytes`.
void write_key_texts(std::string& bytes, std::size_t at, std::string_view summary, std::string_view table,
                     std::string_view second_table) {
  write_text(bytes, at + KEY_OFFSET, SUMMARY_KEY_LENGTH, summary);
  write_text(bytes, at + TABLE_KEY_OFFSET, TABLE_KEY_WIDTH, table);
  write_text(bytes, at + SECOND_TABLE_KEY_OFFSET, TABLE_KEY_WIDTH, second_table);
}

// The MBF bytes of the whole numbers 0 to 9999, each made once by the
// encoder itself: nearly every figure of a work record is one of them (a
// count, a flag, an HHMM time), and the file holds hundreds of thousands.
template <std::size_t Size, class Number, void (*Encode)(Number, char*)>
class WholeNumberBytes {
 public:
  static constexpr int COUNT = 10000;

  // Calls the encoder 10,000 times, so an object of this class is meant to be made once and
  // shared, as whole_singles and whole_doubles do.
  WholeNumberBytes() {
    for (int n = 0; n < COUNT; ++n) Encode(static_cast<Number>(n), bytes_[static_cast<std::size_t>(n)].data());
  }

  // The value's bytes at `at` of `record`: from the table for a whole number
  // it holds (never a negative zero, whose sign the encoder may keep), from
  // the encoder for any other.
  void write(std::string& record, std::size_t at, Number value) const {
    // Both ways of writing below go through a raw pointer, so the bounds are checked here.
    // Comparing Size with the space left avoids a sum that could wrap, and testing `at` first
    // keeps the subtraction from going below zero. In a buffer of 55 bytes a 4-byte number may
    // start at 51 at the latest.
    if (at > record.size() || Size > record.size() - at) throw std::out_of_range("an MBF number outside its record");
    // The range is tested before the cast to int, which is undefined for a value int cannot hold.
    // NaN fails the first comparison and goes to the encoder; negative zero passes it and needs
    // the sign test.
    if (value >= 0 && value < COUNT && !std::signbit(value)) {
      const int whole = static_cast<int>(value);
      // The cast drops any fraction, so comparing back finds the whole numbers: 2359 matches its
      // entry, while 9998.5 becomes 9998, differs and goes to the encoder.
      if (static_cast<Number>(whole) == value) {
        std::memcpy(record.data() + at, bytes_[static_cast<std::size_t>(whole)].data(), Size);
        return;
      }
    }
    Encode(value, record.data() + at);
  }

 private:
  // The index is the number itself, so entry 1415 holds the bytes of 1415.
  std::array<std::array<char, Size>, COUNT> bytes_{};
};

using WholeSingles = WholeNumberBytes<MBF_SINGLE_SIZE, double, encode_mbf_single>;
using WholeDoubles = WholeNumberBytes<MBF_DOUBLE_SIZE, long double, encode_mbf_double>;

// The table is built on the first call, and the language makes that initialization happen once
// even with several threads. Afterwards it is only read.
const WholeSingles& whole_singles() {
  static const WholeSingles table;
  return table;
}

const WholeDoubles& whole_doubles() {
  static const WholeDoubles table;
  return table;
}

}  // namespace

// The number is checked first because the two-digit arithmetic below depends on it: 17 gives '1'
// and '7', but 100 would give a character past '9'.
std::string summary_key(int report_number, std::string_view grouping_code) {
  if (report_number < FIRST_SUMMARY_REPORT || report_number > LAST_SUMMARY_REPORT) {
    throw std::out_of_range("no monthly report number " + std::to_string(report_number));
  }
  // Two digits from the number itself: a summary key is made for every work
  // record, and the general number formatting cost more than the rest of it.
  std::string key{static_cast<char>('0' + report_number / 10), static_cast<char>('0' + report_number % 10)};
  // The initializer above writes exactly two characters, while the cut below relies on the
  // constant; this keeps the two in step.
  static_assert(REPORT_NUMBER_WIDTH == 2);
  // At most 7 characters of the code fit after the number, so "12345678" for report 9 ends as
  // "091234567". A shorter code is filled up by the resize.
  key += grouping_code.substr(0, SUMMARY_KEY_LENGTH - REPORT_NUMBER_WIDTH);
  key.resize(SUMMARY_KEY_LENGTH, ' ');
  return key;
}

// Does not check the range that summary_key enforces: "99" gives 99, so a result other than 0 is
// not yet a valid report number. "00" gives 0, the same as a key without digits.
int summary_report_number(std::string_view summary_key) {
  if (summary_key.size() < REPORT_NUMBER_WIDTH) return 0;
  const char tens = summary_key[0], ones = summary_key[1];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return 0;
  return (tens - '0') * 10 + (ones - '0');
}

SummaryWorkRecord decode_summary_work(std::string_view bytes) {
  SummaryWorkRecord record;
  decode_summary_work(bytes, record);
  return record;
}

void decode_summary_work(std::string_view bytes, SummaryWorkRecord& record) {
  // Comes before any assignment, so bytes of a wrong length throw while `record` still has its old
  // contents.
  require_record_length(bytes, SUMMARY_WORK_RECORD_LENGTH, "a summary work record");
  read_text_into(bytes, KEY_OFFSET, SUMMARY_KEY_LENGTH, record.summary_key);
  read_text_into(bytes, TABLE_KEY_OFFSET, TABLE_KEY_WIDTH, record.table_key);
  read_text_into(bytes, SECOND_TABLE_KEY_OFFSET, TABLE_KEY_WIDTH, record.second_table_key);
  record.work_amount = read_mbf_double(bytes, WORK_AMOUNT_OFFSET);
  record.work_value_1 = read_mbf_single(bytes, single_offset(WORK_VALUE_1_OFFSET, 1));
  record.work_value_2 = read_mbf_single(bytes, single_offset(WORK_VALUE_1_OFFSET, 2));
  record.work_value_3 = read_mbf_single(bytes, single_offset(WORK_VALUE_1_OFFSET, 3));
  record.work_value_4 = read_mbf_single(bytes, single_offset(WORK_VALUE_1_OFFSET, 4));
  record.work_value_5 = read_mbf_single(bytes, single_offset(WORK_VALUE_1_OFFSET, 5));
  read_text_into(bytes, WORK_UNUSED_OFFSET, WORK_UNUSED_WIDTH, record.unused);
}

// The record is written in place at the end of the buffer, so a file built in memory needs no
// temporary string per record.
void append_summary_work(std::string& records, const SummaryWorkRecord& record) {
  // Taken before the buffer grows: it is the start of the new record, the base for every offset
  // below and the length to return to on failure.
  const std::size_t at = records.size();
  // The full length must exist before the writes, which fill places inside the string and do not
  // extend it.
  records.append(SUMMARY_WORK_RECORD_LENGTH, ' ');
  try {
    write_key_texts(records, at, record.summary_key, record.table_key, record.second_table_key);
    const WholeSingles& singles = whole_singles();
    whole_doubles().write(records, at + WORK_AMOUNT_OFFSET, record.work_amount);
    singles.write(records, at + single_offset(WORK_VALUE_1_OFFSET, 1), record.work_value_1);
    singles.write(records, at + single_offset(WORK_VALUE_1_OFFSET, 2), record.work_value_2);
    singles.write(records, at + single_offset(WORK_VALUE_1_OFFSET, 3), record.work_value_3);
    singles.write(records, at + single_offset(WORK_VALUE_1_OFFSET, 4), record.work_value_4);
    singles.write(records, at + single_offset(WORK_VALUE_1_OFFSET, 5), record.work_value_5);
    write_text(records, at + WORK_UNUSED_OFFSET, WORK_UNUSED_WIDTH, record.unused);
  } catch (...) {
    // A number that fails to encode may come after texts and other numbers were written. Cutting
    // back to the old length removes the partial record and leaves the earlier ones alone; the
    // exception then goes on to the caller.
    records.resize(at);
    throw;
  }
}

// Goes through the append with an empty buffer, so both ways of encoding give the same bytes.
std::string encode_summary_work(const SummaryWorkRecord& record) {
  std::string bytes;
  append_summary_work(bytes, record);
  return bytes;
}

ReportSummaryRecord decode_report_summary(std::string_view bytes) {
  require_record_length(bytes, REPORT_SUMMARY_RECORD_LENGTH, "a report summary record");
  // The length was checked just above, so all three texts lie within `bytes`. The strings are then
  // moved into the record, not copied.
  KeyTexts keys = read_key_texts(bytes);
  ReportSummaryRecord record;
  record.summary_key = std::move(keys.summary_key);
  record.table_key = std::move(keys.table_key);
  record.second_table_key = std::move(keys.second_table_key);
  record.double_1 = read_mbf_double(bytes, double_offset(DOUBLE_1_OFFSET, 1));
  record.double_2 = read_mbf_double(bytes, double_offset(DOUBLE_1_OFFSET, 2));
  record.double_3 = read_mbf_double(bytes, double_offset(DOUBLE_1_OFFSET, 3));
  record.double_4 = read_mbf_double(bytes, double_offset(DOUBLE_1_OFFSET, 4));
  record.single_1 = read_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 1));
  record.single_2 = read_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 2));
  record.single_3 = read_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 3));
  record.single_4 = read_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 4));
  record.single_5 = read_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 5));
  record.single_6 = read_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 6));
  record.single_7 = read_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 7));
  record.single_8 = read_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 8));
  record.unused = read_text(bytes, SUMMARY_UNUSED_OFFSET, SUMMARY_UNUSED_WIDTH);
  return record;
}

// The offsets count from the start of a fresh string, hence the 0 for the texts. A number that
// throws needs no cleanup, since the unfinished string is local.
std::string encode_report_summary(const ReportSummaryRecord& record) {
  std::string bytes(REPORT_SUMMARY_RECORD_LENGTH, ' ');
  write_key_texts(bytes, 0, record.summary_key, record.table_key, record.second_table_key);
  write_mbf_double(bytes, double_offset(DOUBLE_1_OFFSET, 1), record.double_1);
  write_mbf_double(bytes, double_offset(DOUBLE_1_OFFSET, 2), record.double_2);
  write_mbf_double(bytes, double_offset(DOUBLE_1_OFFSET, 3), record.double_3);
  write_mbf_double(bytes, double_offset(DOUBLE_1_OFFSET, 4), record.double_4);
  write_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 1), record.single_1);
  write_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 2), record.single_2);
  write_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 3), record.single_3);
  write_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 4), record.single_4);
  write_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 5), record.single_5);
  write_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 6), record.single_6);
  write_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 7), record.single_7);
  write_mbf_single(bytes, single_offset(SINGLE_1_OFFSET, 8), record.single_8);
  write_text(bytes, SUMMARY_UNUSED_OFFSET, SUMMARY_UNUSED_WIDTH, record.unused);
  return bytes;
}

}  // namespace firedesk
