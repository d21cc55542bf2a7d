#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace firedesk {

// One part of a page of additional comments of an incident report, a record
// of ZKR04003.DAT (and HST04003.DAT, ZKR06403.DAT, ZKR06503.DAT). A comment
// page is one, two or three parts of 20 lines of 70 characters each. The
// record is a 22-byte head, the 20 lines and the status mark; bytes 1423 to
// 1429 belong to no field.
inline constexpr std::size_t COMMENT_PAGE_RECORD_LENGTH = 1430;
inline constexpr std::size_t COMMENT_LINE_WIDTH = 70;
inline constexpr std::size_t COMMENT_LINES_PER_PAGE = 20;
inline constexpr std::size_t COMMENT_PAGE_UNUSED_OFFSET = 1423;
inline constexpr std::size_t COMMENT_PAGE_UNUSED_LENGTH = 7;

// The key of a comment record and of the entries of its .IDX file: the report
// number and `comment_page` as 3 digits.
inline constexpr std::size_t COMMENT_INDEX_KEY_LENGTH = 11;
inline constexpr int COMMENT_PARTS_PER_PAGE = 3;

// Twenty lines of 70 blanks.
inline std::array<std::string, COMMENT_LINES_PER_PAGE> blank_comment_lines() {
  std::array<std::string, COMMENT_LINES_PER_PAGE> lines;
  lines.fill(std::string(COMMENT_LINE_WIDTH, ' '));
  return lines;
}

// Texts hold their characters as stored (full width), `comment_page` the
// number its digits read as (page times 10 plus part). A default record has
// blank texts and lines, page 0 and blank unused bytes.
struct CommentPageRecord {
  std::string comment_key = std::string(11, ' ');
  std::string report_number = std::string(8, ' ');
  int comment_page = 0;
  std::array<std::string, COMMENT_LINES_PER_PAGE> comment_lines = blank_comment_lines();
  char status_mark = ' ';  // ' ', 'C' or 'D' (incident_master_record.h)

  // Bytes 1423 to 1429, kept as read.
  std::string unused = std::string(COMMENT_PAGE_UNUSED_LENGTH, ' ');

  bool operator==(const CommentPageRecord&) const = default;
};

// The record from its 1430 bytes; any byte values decode, any other length
// is std::invalid_argument.
CommentPageRecord decode_comment_page(std::string_view bytes);

// The 1430 bytes: texts and each comment line blank-padded or cut to their
// widths, `comment_page` as 3 digits with leading zeros, `status_mark` and
// the unused bytes as held. Bytes whose `comment_page` holds digits decode
// and encode to the same bytes.
std::string encode_comment_page(const CommentPageRecord& record);

// The 11-character key of part `part` (1 to 3) of comment page `page` (0 to
// 99): the report number blank-padded or cut to 8, then 10 * page + part as
// 3 digits. Page 12, part 3 of "123   00" is "123   00123"; page 0, part 1
// ends in "001". Any other page or part is std::out_of_range.
std::string make_comment_key(std::string_view report_number, int page, int part);

}  // namespace firedesk
