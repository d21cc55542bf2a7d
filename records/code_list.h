#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "records/code_description_record.h"

namespace firedesk {

// The readable source of the NFPA 901 code descriptions, from which
// ZKR06001.DAT and its index are built:
//
//   # a comment
//   TABLE 1052100 TYPE OF SITUATION FOUND
//   1052100 11 STRUCTURE FIRE
//
// A TABLE line starts a table: its 7-digit base key and its name. Each code
// line holds the table's base key, the code (as many digits as the field
// has, leading zeros kept; in a 3-digit table a 1-digit line describes a
// group, its first digit) and the description, at most 35 printable
// characters. Blank lines and lines starting with '#' are skipped.
struct CodeListEntry {
  std::string code;
  std::string description;
  int line = 0;
};

struct CodeListTable {
  std::string base_key;
  std::string name;
  std::vector<CodeListEntry> codes;
};

struct CodeList {
  std::vector<CodeListTable> tables;
};

// A code list that cannot be built: the message names the line or the
// record at fault.
class CodeListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

CodeList parse_code_list(std::string_view text);

// The records of ZKR06001.DAT in ascending key order. Every table gets a
// record under its base key, holding its 1-digit codes (a 3-digit table's
// group descriptions); 2-digit codes go under their decade keys and 3-digit
// codes under both 3-digit key forms, so that the printouts and the monthly
// summaries find them. Two tables are filed the way the fire service
// casualty printout searches them, record after record: primary apparent
// symptom (3030200) ten codes to a record from the base key on, and cause
// of fire fighter injury (3070100) from "30701" + first digit + "0" on.
// A record that would hold more than ten codes, or a key that two tables
// would share, is a CodeListError.
std::vector<CodeDescriptionRecord> build_code_description_records(const CodeList& list);

}  // namespace firedesk
