#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "records/comment_page_record.h"
#include "records/incident_master_record.h"

namespace firedesk {

// The name of comment line `line` (from 0): comment_line_01 to comment_line_20.
inline std::string_view comment_line_name(std::size_t line) {
  static const std::array<std::string, COMMENT_LINES_PER_PAGE> names = [] {
    std::array<std::string, COMMENT_LINES_PER_PAGE> result;
    for (std::size_t k = 0; k < result.size(); ++k) {
      result[k] = "comment_line_" + std::string(k + 1 < 10 ? "0" : "") + std::to_string(k + 1);
    }
    return result;
  }();
  return names.at(line);
}

// The layout of the comment record, the one place that gives each field its
// name, offset and width: calls field(name, offset, width, member) once per
// field in record order, with `r`'s member (const when `r` is). The type of
// the member says how the field is encoded (records/field_visitor.h).
//
//   offset  width  field
//        0     11  comment_key
//       11      8  report_number
//       19      3  comment_page (digits)
//       22  20*70  comment_line_01 to _20, line k (from 0) at 22 + 70 * k
//     1422      1  status_mark
//     1423      7  unused, not part of any field
template <class Record, class Field>
void for_each_comment_page_field(Record& r, Field&& field) {
  constexpr std::size_t first_line_offset = 22;
  field("comment_key", 0, 11, r.comment_key);
  field("report_number", 11, REPORT_NUMBER_LENGTH, r.report_number);
  field("comment_page", 19, 3, r.comment_page);
  for (std::size_t line = 0; line < COMMENT_LINES_PER_PAGE; ++line) {
    field(comment_line_name(line), first_line_offset + line * COMMENT_LINE_WIDTH, COMMENT_LINE_WIDTH,
          r.comment_lines[line]);
  }
  field("status_mark", first_line_offset + COMMENT_LINES_PER_PAGE * COMMENT_LINE_WIDTH, 1, r.status_mark);
  field("unused", COMMENT_PAGE_UNUSED_OFFSET, COMMENT_PAGE_UNUSED_LENGTH, r.unused);
}

}  // namespace firedesk
