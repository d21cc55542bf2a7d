#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace firedesk {

// The views of an exported database that give each coded field of a table
// beside its description, looked up in the code_descriptions table the way
// the printouts look codes up (records/code_table_keys.h): a one-digit code
// under its table's base key, two digits under the decade key, three under
// the hundred key, the code matched by its last digits. The view of table T
// is T_described: every column of T, and after them one column
// <field>_description per coded field (NULL for a code without one).
struct DescribedView {
  std::string name;
  std::string select;  // the SELECT statement the view stands for
};

// The view of `table` (incidents, month_incidents, civilian_casualties,
// ...), or nothing for a table without coded fields.
std::vector<DescribedView> described_view(std::string_view table);

// The base keys of the coded fields of a kind of table ("incidents",
// "civilian_casualties", "fire_service_casualties"), for tests.
struct CodedField {
  std::string_view field;
  std::string_view base_key;
};
std::vector<CodedField> coded_fields(std::string_view table_kind);

}  // namespace firedesk
