#include "records/comment_page_record.h"

#include <stdexcept>

#include "foundation/text.h"
#include "records/fixed_fields.h"
#include "records/incident_master_record.h"

namespace firedesk {

namespace {

// The layout of the record:
//
//   offset  width  field
//        0     11  comment_key
//       11      8  report_number
//       19      3  comment_page (digits)
//       22  20*70  comment_lines, line k (from 0) at 22 + 70 * k
//     1422      1  status_mark
//     1423      7  not part of any field
constexpr std::size_t COMMENT_KEY_OFFSET = 0;
constexpr std::size_t COMMENT_KEY_WIDTH = 11;
constexpr std::size_t REPORT_NUMBER_OFFSET = 11;
constexpr std::size_t COMMENT_PAGE_OFFSET = 19;
constexpr std::size_t COMMENT_PAGE_WIDTH = 3;
constexpr std::size_t FIRST_LINE_OFFSET = 22;
constexpr std::size_t STATUS_MARK_OFFSET = FIRST_LINE_OFFSET + COMMENT_LINES_PER_PAGE * COMMENT_LINE_WIDTH;

static_assert(REPORT_NUMBER_OFFSET + REPORT_NUMBER_LENGTH == COMMENT_PAGE_OFFSET);
static_assert(STATUS_MARK_OFFSET + 1 == COMMENT_PAGE_UNUSED_OFFSET);
static_assert(COMMENT_PAGE_UNUSED_OFFSET + COMMENT_PAGE_UNUSED_LENGTH == COMMENT_PAGE_RECORD_LENGTH);

constexpr std::size_t line_offset(std::size_t line) { return FIRST_LINE_OFFSET + line * COMMENT_LINE_WIDTH; }

}  // namespace

CommentPageRecord decode_comment_page(std::string_view bytes) {
  require_record_length(bytes, COMMENT_PAGE_RECORD_LENGTH, "a comment record");
  CommentPageRecord record;
  record.comment_key = read_text(bytes, COMMENT_KEY_OFFSET, COMMENT_KEY_WIDTH);
  record.report_number = read_text(bytes, REPORT_NUMBER_OFFSET, REPORT_NUMBER_LENGTH);
  record.comment_page = read_digits(bytes, COMMENT_PAGE_OFFSET, COMMENT_PAGE_WIDTH);
  for (std::size_t line = 0; line < COMMENT_LINES_PER_PAGE; ++line) {
    record.comment_lines[line] = read_text(bytes, line_offset(line), COMMENT_LINE_WIDTH);
  }
  record.status_mark = bytes[STATUS_MARK_OFFSET];
  record.unused = read_text(bytes, COMMENT_PAGE_UNUSED_OFFSET, COMMENT_PAGE_UNUSED_LENGTH);
  return record;
}

std::string encode_comment_page(const CommentPageRecord& record) {
  std::string bytes(COMMENT_PAGE_RECORD_LENGTH, ' ');
  write_text(bytes, COMMENT_KEY_OFFSET, COMMENT_KEY_WIDTH, record.comment_key);
  write_text(bytes, REPORT_NUMBER_OFFSET, REPORT_NUMBER_LENGTH, record.report_number);
  write_digits(bytes, COMMENT_PAGE_OFFSET, COMMENT_PAGE_WIDTH, record.comment_page);
  for (std::size_t line = 0; line < COMMENT_LINES_PER_PAGE; ++line) {
    write_text(bytes, line_offset(line), COMMENT_LINE_WIDTH, record.comment_lines[line]);
  }
  bytes[STATUS_MARK_OFFSET] = record.status_mark;
  write_text(bytes, COMMENT_PAGE_UNUSED_OFFSET, COMMENT_PAGE_UNUSED_LENGTH, record.unused);
  require_record_length(bytes, COMMENT_PAGE_RECORD_LENGTH, "an encoded comment record");
  return bytes;
}

std::string make_comment_key(std::string_view report_number, int page, int part) {
  if (page < 0 || page > 99) throw std::out_of_range("comment page " + std::to_string(page) + "; pages run 0 to 99");
  if (part < 1 || part > COMMENT_PARTS_PER_PAGE) {
    throw std::out_of_range("comment part " + std::to_string(part) + "; parts run 1 to 3");
  }
  return pad_right(report_number, static_cast<int>(REPORT_NUMBER_LENGTH)) +
         format_zero_padded(10 * page + part, static_cast<int>(COMMENT_PAGE_WIDTH));
}

}  // namespace firedesk
