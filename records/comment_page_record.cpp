#include "records/comment_page_record.h"

#include <stdexcept>

#include "foundation/text.h"
#include "records/comment_page_layout.h"
#include "records/field_visitor.h"
#include "records/fixed_fields.h"
#include "records/incident_master_record.h"

namespace firedesk {

namespace {

// Named in the error of a layout that gives a field the wrong width.
constexpr std::string_view RECORD_NAME = "a comment record";

// The width of the page number within the key, after the report number.
constexpr std::size_t COMMENT_PAGE_WIDTH = 3;

static_assert(COMMENT_PAGE_UNUSED_OFFSET + COMMENT_PAGE_UNUSED_LENGTH == COMMENT_PAGE_RECORD_LENGTH);

}  // namespace

CommentPageRecord decode_comment_page(std::string_view bytes) {
  require_record_length(bytes, COMMENT_PAGE_RECORD_LENGTH, "a comment record");
  CommentPageRecord record;
  for_each_comment_page_field(record, FieldReader(bytes, RECORD_NAME));
  return record;
}

std::string encode_comment_page(const CommentPageRecord& record) {
  std::string bytes(COMMENT_PAGE_RECORD_LENGTH, ' ');
  for_each_comment_page_field(record, FieldWriter(bytes, RECORD_NAME));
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
