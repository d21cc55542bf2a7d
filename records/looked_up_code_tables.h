#pragma once

#include <span>
#include <string_view>

#include "records/code_list.h"

namespace firedesk {

// A table of NFPA 901 codes that the suite looks descriptions up in (the
// incident and casualty printouts, the incident list, the monthly
// summaries), by its base key, with the number of digits of the record
// field whose codes it describes.
struct LookedUpCodeTable {
  std::string_view base_key;
  int code_width = 0;  // 1 to 3
  std::string_view field;
};

// Every such table, in ascending order of base key.
std::span<const LookedUpCodeTable> looked_up_code_tables();

// Whether a code list serves the suite: it holds every looked-up table
// (tables the suite never reads may stand beside them), and each code of a
// looked-up table has the width of its field, or 1 digit in a table of
// 3-digit codes (the description of a group). A list that leaves tables
// out is a CodeListError naming every table missing with its field; a code
// of the wrong width one naming its line. A list cut short loses its last
// tables and is refused here rather than printing blank descriptions.
void check_code_list_serves_the_suite(const CodeList& list);

}  // namespace firedesk
