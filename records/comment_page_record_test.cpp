#include "records/comment_page_record.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "records/incident_master_record.h"

namespace firedesk {
namespace {

// Line k of the test page: its number and a text that fills the line to a
// different length each time, the last one to the full 70 characters.
std::string test_line(std::size_t k) {
  std::string line = "LINE " + std::to_string(k) + " ";
  line.resize(k == COMMENT_LINES_PER_PAGE - 1 ? COMMENT_LINE_WIDTH : 20 + 2 * k, static_cast<char>('a' + k));
  line.resize(COMMENT_LINE_WIDTH, ' ');
  return line;
}

TEST(CommentPage, DecodesEveryFieldAtItsOffsetAndEncodesTheSameBytes) {
  std::string bytes =
      "123   00123"
      "123   00"
      "123";
  for (std::size_t k = 0; k < COMMENT_LINES_PER_PAGE; ++k) {
    ASSERT_EQ(bytes.size(), 22 + 70 * k);
    bytes += test_line(k);
  }
  ASSERT_EQ(bytes.size(), 1422u);
  bytes += "D";
  bytes += std::string("\x00tail\xff\x01", 7);
  ASSERT_EQ(bytes.size(), COMMENT_PAGE_RECORD_LENGTH);

  const CommentPageRecord record = decode_comment_page(bytes);
  EXPECT_EQ(record.comment_key, "123   00123");
  EXPECT_EQ(record.report_number, "123   00");
  EXPECT_EQ(record.comment_page, 123);
  for (std::size_t k = 0; k < COMMENT_LINES_PER_PAGE; ++k) EXPECT_EQ(record.comment_lines[k], test_line(k)) << k;
  EXPECT_EQ(record.status_mark, 'D');
  EXPECT_EQ(record.unused, std::string("\x00tail\xff\x01", 7));
  EXPECT_EQ(encode_comment_page(record), bytes);
}

TEST(CommentPage, LinesArePaddedOrCutToSeventyAndABlankPageReadsZero) {
  CommentPageRecord record = decode_comment_page(std::string(COMMENT_PAGE_RECORD_LENGTH, ' '));
  EXPECT_EQ(record.comment_page, 0);
  EXPECT_EQ(record, CommentPageRecord{});
  record.comment_lines[0] = "SHORT";
  record.comment_lines[19] = std::string(75, 'L');
  const std::string bytes = encode_comment_page(record);
  ASSERT_EQ(bytes.size(), COMMENT_PAGE_RECORD_LENGTH);
  EXPECT_EQ(bytes.substr(19, 3), "000");
  EXPECT_EQ(bytes.substr(22, 71), "SHORT" + std::string(66, ' '));
  EXPECT_EQ(bytes.substr(1352, 71), std::string(70, 'L') + " ");
  EXPECT_EQ(decode_comment_page(bytes).comment_lines[19], std::string(70, 'L'));
}

TEST(CommentPage, RefusesRecordsOfAnyOtherLength) {
  for (std::size_t length : {0, 1422, 1429, 1431}) {
    EXPECT_THROW(decode_comment_page(std::string(length, ' ')), std::invalid_argument) << length;
  }
}

TEST(CommentKey, IsTheReportNumberAndPageTimesTenPlusPart) {
  const std::string report = make_report_number(123, 0);
  const struct {
    int page;
    int part;
    const char* key;
  } cases[] = {
      {12, 3, "123   00123"}, {0, 1, "123   00001"}, {0, 3, "123   00003"},
      {4, 1, "123   00041"},  {4, 2, "123   00042"}, {99, 3, "123   00993"},
  };
  for (const auto& c : cases) EXPECT_EQ(make_comment_key(report, c.page, c.part), c.key) << c.page << "/" << c.part;
  EXPECT_EQ(make_comment_key("12", 1, 1), "12      011");
  const int refused[][2] = {{-1, 1}, {100, 1}, {1, 0}, {1, 4}};
  for (const auto& r : refused) EXPECT_THROW(make_comment_key(report, r[0], r[1]), std::out_of_range);
}

}  // namespace
}  // namespace firedesk
