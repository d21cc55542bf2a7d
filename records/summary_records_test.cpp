/*
 * Checks the summary keys and both record layouts against bytes and offsets written out by hand,
 * so a slip in the codec's own constants cannot hide behind a round trip. Other tests compare the
 * work record's number table with the encoder, and check that a failed append is undone, that
 * decoding into a used record leaves nothing behind and that wrong lengths are refused.
 */
#include "records/summary_records.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/mbf.h"

namespace firedesk {
namespace {

// The size is passed because the MBF bytes contain zeros, at which a string made from the pointer
// alone would end.
std::string bytes_of(const char* text, std::size_t size) { return std::string(text, size); }

TEST(SummaryKey, IsTheReportNumberAndTheGroupingCodeInNineCharacters) {
  const struct {
    int report;
    const char* grouping;
    const char* key;
  } cases[] = {
      {REPORT_CASUALTIES, "", "07       "},
      {REPORT_SITUATION_TYPE, "10", "0110     "},
      {REPORT_INCIDENTS_BY_DISTRICT, "1  11", "041  11  "},
      {REPORT_CALLS_PER_SHIFT, "A    ", "02A      "},
      {REPORT_AREA_OF_ORIGIN_BY_PROPERTY_USE, "12345678", "091234567"},
      {REPORT_LOSS_BY_MOBILE_PROPERTY, "21", "1721     "},
  };
  // Each key is also read back, so building and parsing are held to the same two digits. Blanks
  // inside a code stay where they are, as in "1  11".
  for (const auto& c : cases) {
    const std::string key = summary_key(c.report, c.grouping);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(summary_report_number(key), c.report) << key;
  }
  // The nearest numbers outside the range at each end, 1 to 17.
  EXPECT_THROW(summary_key(0, ""), std::out_of_range);
  EXPECT_THROW(summary_key(18, ""), std::out_of_range);
}

TEST(SummaryKey, AKeyThatDoesNotStartWithTwoDigitsHasNoReportNumber) {
  // In turn: no characters, too few, a blank for the tens, a letter for the ones, and a sign.
  for (const char* key : {"", "7", " 7       ", "7A       ", "-1       "})
    EXPECT_EQ(summary_report_number(key), 0) << key;
}

TEST(SummaryWorkRecord, DecodesItsFieldsAndEncodesTheSameBytes) {
  // In MBF the last byte is the exponent, offset by 128, and the byte before it holds the sign and
  // the top of a fraction whose leading 1 is implied. So 61 89 is 225/256 * 2^9 = 450, and 80 81
  // is -1/2 * 2 = -1. An exponent byte of 0 means zero.
  const std::string bytes = std::string("0110     ") + "1052100" + "G      " +
                            bytes_of("\x00\x00\x00\x00\x00\x00\x00\x81", 8) + bytes_of("\x00\x00\x61\x89", 4) +
                            bytes_of("\x00\x00\x80\x81", 4) + bytes_of("\x00\x00\x00\x80", 4) +
                            bytes_of("\x00\x00\x20\x84", 4) + bytes_of("\x00\x00\x00\x00", 4) + "\x01\x02\xfe\xff";
  ASSERT_EQ(bytes.size(), SUMMARY_WORK_RECORD_LENGTH);
  const SummaryWorkRecord record = decode_summary_work(bytes);
  EXPECT_EQ(record.summary_key, "0110     ");
  EXPECT_EQ(record.table_key, "1052100");
  EXPECT_EQ(record.second_table_key, "G      ");
  EXPECT_EQ(record.work_amount, 1.0L);
  EXPECT_EQ(record.work_value_1, 450);
  EXPECT_EQ(record.work_value_2, -1);
  EXPECT_EQ(record.work_value_3, 0.5);
  EXPECT_EQ(record.work_value_4, 10);
  EXPECT_EQ(record.work_value_5, 0);
  EXPECT_EQ(record.unused, "\x01\x02\xfe\xff");
  EXPECT_EQ(encode_summary_work(record), bytes);
}

// Whole numbers below 10,000 come from a table made by the encoder, every
// other figure from the encoder itself: both give each figure the bytes
// the encoder gives it, at the edges of the table and past them.
TEST(SummaryWorkRecord, EveryFigureHasTheEncodersBytes) {
  // 9999 is the last table entry and 10000 the first number past it. Negative zero, fractions and
  // negative numbers must miss the table as well.
  const long double FIGURES[] = {0, -0.0L, 1, 7, 2359, 9999, 10000, 10001, 0.5, 9998.5, -1, -2359, 123456789, 1e30L};
  for (const long double figure : FIGURES) {
    SCOPED_TRACE(static_cast<double>(figure));
    SummaryWorkRecord record;
    record.summary_key = "0110";
    // Values 2 and 4 stay 0 between the ones that are set, so a write that runs into its neighbour
    // shows.
    record.work_amount = figure;
    record.work_value_1 = static_cast<double>(figure);
    record.work_value_3 = static_cast<double>(figure);
    record.work_value_5 = static_cast<double>(figure);
    // Text already in the buffer shifts the new record by 4, which would expose an offset counted
    // from the start of the buffer.
    std::string records = "kept";
    append_summary_work(records, record);
    ASSERT_EQ(records.size(), 4 + SUMMARY_WORK_RECORD_LENGTH);
    const std::string bytes = records.substr(4);
    char amount[MBF_DOUBLE_SIZE], value[MBF_SINGLE_SIZE], zero[MBF_SINGLE_SIZE];
    encode_mbf_double(figure, amount);
    encode_mbf_single(static_cast<double>(figure), value);
    encode_mbf_single(0, zero);
    EXPECT_EQ(bytes.substr(23, 8), std::string(amount, 8));
    EXPECT_EQ(bytes.substr(31, 4), std::string(value, 4));
    EXPECT_EQ(bytes.substr(35, 4), std::string(zero, 4));
    EXPECT_EQ(bytes.substr(39, 4), std::string(value, 4));
    EXPECT_EQ(bytes.substr(43, 4), std::string(zero, 4));
    EXPECT_EQ(bytes.substr(47, 4), std::string(value, 4));
  }
}

TEST(SummaryWorkRecord, AFigureMbfCannotHoldLeavesTheRecordsAsTheyWere) {
  SummaryWorkRecord record;
  // The texts, the amount and the first value are written before this one fails, so there is a
  // partial record to remove.
  record.work_value_2 = 1e300;
  std::string records = "kept";
  EXPECT_THROW(append_summary_work(records, record), std::range_error);
  EXPECT_EQ(records, "kept");
}

TEST(SummaryWorkRecord, DecodedIntoAUsedRecordReplacesEveryField) {
  SummaryWorkRecord used;
  used.summary_key = "1712     ";
  used.table_key = "1092100";
  used.second_table_key = "1101100";
  used.work_amount = 250000;
  used.work_value_1 = 1415;
  used.work_value_5 = 1;
  used.unused = "\x01\x02\x03\x04";
  SummaryWorkRecord fresh;
  fresh.summary_key = "07       ";
  fresh.work_value_2 = 1;
  const std::string bytes = encode_summary_work(fresh);
  decode_summary_work(bytes, used);
  // Compared with a newly decoded record and not with `fresh`, whose empty table_key comes back
  // from the bytes as seven blanks.
  EXPECT_EQ(used, decode_summary_work(bytes));
  EXPECT_EQ(used.table_key, "       ");
  EXPECT_EQ(used.work_amount, 0);
  EXPECT_EQ(used.work_value_2, 1);
  EXPECT_EQ(used.unused, "    ");
}

TEST(SummaryWorkRecord, ANewRecordPadsItsTextsAndBlanksItsUnusedBytes) {
  SummaryWorkRecord record;
  record.summary_key = summary_key(REPORT_CASUALTIES, "");
  record.table_key = "1052";
  record.work_amount = 2500000.25L;
  const std::string bytes = encode_summary_work(record);
  ASSERT_EQ(bytes.size(), SUMMARY_WORK_RECORD_LENGTH);
  // The three texts take 9 + 7 + 7 = 23 characters; the empty second_table_key is all blanks.
  EXPECT_EQ(bytes.substr(0, 23), "07       1052          ");
  // Five values of zero are 20 zero bytes, so the blanks the record was filled with must have been
  // overwritten.
  EXPECT_EQ(bytes.substr(31, 20), std::string(20, '\0'));
  EXPECT_EQ(bytes.substr(51), "    ");
  // A quarter is exact in binary, so the amount can be compared for equality.
  EXPECT_EQ(decode_summary_work(bytes).work_amount, 2500000.25L);
}

TEST(ReportSummaryRecord, EachFigureHasItsOwnPlaceAndRoundTrips) {
  ReportSummaryRecord record;
  record.summary_key = "091234567";
  record.table_key = "1091000";
  record.second_table_key = "1101100";
  record.double_1 = 1;
  record.double_2 = 2500000.25L;
  record.double_3 = -3;
  record.double_4 = 16;
  // Every number in the record differs from the others, so two swapped fields cannot pass
  // unnoticed.
  const double singles[] = {0.5, 2, 3, 4, 5, 6, 7, 19};
  double* fields[] = {&record.single_1, &record.single_2, &record.single_3, &record.single_4,
                      &record.single_5, &record.single_6, &record.single_7, &record.single_8};
  for (int i = 0; i < 8; ++i) *fields[i] = singles[i];
  // A zero byte and one outside ASCII show that the unused bytes are carried as they are, not
  // treated as text.
  record.unused = bytes_of("\x00\x7f\x80", 3);

  const std::string bytes = encode_report_summary(record);
  ASSERT_EQ(bytes.size(), REPORT_SUMMARY_RECORD_LENGTH);
  EXPECT_EQ(bytes.substr(0, 23), "09123456710910001101100");
  // The last double and the first and last singles are checked at fixed places, which pins the
  // ends of both runs. Here 16 is 1/2 * 2^5, giving the exponent byte 85.
  EXPECT_EQ(bytes.substr(47, 8), bytes_of("\x00\x00\x00\x00\x00\x00\x00\x85", 8));
  EXPECT_EQ(bytes.substr(55, 4), bytes_of("\x00\x00\x00\x80", 4));
  EXPECT_EQ(bytes.substr(83, 4), bytes_of("\x00\x00\x18\x85", 4));
  EXPECT_EQ(bytes.substr(87), record.unused);
  EXPECT_EQ(decode_report_summary(bytes), record);
  EXPECT_EQ(encode_report_summary(decode_report_summary(bytes)), bytes);
}

TEST(SummaryRecords, WrongLengthsAreRefused) {
  // One byte short, then the length of the other record type; the report summary gets the same
  // pair with one byte too many. Neither type can be decoded as the other.
  EXPECT_THROW(decode_summary_work(std::string(54, ' ')), std::invalid_argument);
  EXPECT_THROW(decode_summary_work(std::string(90, ' ')), std::invalid_argument);
  EXPECT_THROW(decode_report_summary(std::string(55, ' ')), std::invalid_argument);
  EXPECT_THROW(decode_report_summary(std::string(91, ' ')), std::invalid_argument);
}

}  // namespace
}  // namespace firedesk
