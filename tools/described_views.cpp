#include "tools/described_views.h"

#include "tools/export_columns.h"

namespace firedesk {

namespace {

// The tables of the code descriptions that the printouts name beside each
// coded field.
constexpr CodedField INCIDENT_CODES[] = {
    {"situation_found", "1052100"},       {"action_taken", "1061100"},          {"fixed_property_use", "1091000"},
    {"ignition_factor", "1123100"},       {"alarm_method", "1051100"},          {"complex", "1085100"},
    {"mobile_property_type", "1092100"},  {"area_of_origin", "1101100"},        {"equipment_involved", "1111100"},
    {"heat_of_ignition_form", "1112100"}, {"material_ignited_type", "1121100"}, {"material_ignited_form", "1122100"},
    {"extinguishment_method", "1181100"}, {"level_of_origin", "1102100"},       {"number_of_stories", "1103100"},
    {"construction_type", "1132100"},     {"flame_damage_extent", "1141100"},   {"smoke_damage_extent", "1142100"},
    {"detector_performance", "1152100"},  {"sprinkler_performance", "1153100"}, {"smoke_material_type", "1171100"},
    {"smoke_travel_avenue", "1172100"},
};
constexpr CodedField CIVILIAN_CODES[] = {
    {"structure_familiarity", "2041100"},
    {"location_at_ignition", "2042100"},
    {"condition_before_injury", "2043100"},
    {"condition_preventing_escape", "2051100"},
    {"activity_at_time", "2052100"},
    {"cause_of_injury", "2053100"},
    {"nature_of_injury", "2061100"},
    {"body_part_injured", "2062100"},
    {"disposition", "2063100"},
};
constexpr CodedField FIRE_SERVICE_CODES[] = {
    {"casualty_type", "3020100"}, {"case_severity", "3030100"}, {"primary_body_part", "3040100"},
    {"taken_to", "3040200"},      {"assignment", "3050100"},
};

// The table's kind: its name without the prefix of its file set.
std::string_view kind_of(std::string_view table) {
  for (std::string_view kind : {INCIDENT_TABLE, CIVILIAN_CASUALTY_TABLE, FIRE_SERVICE_CASUALTY_TABLE}) {
    if (table.ends_with(kind)) return kind;
  }
  return {};
}

// The SQL of the key a code is kept under, for a field of `digits` digits.
std::string key_expression(std::string_view base_key, std::size_t digits, const std::string& value) {
  const std::string base(base_key);
  auto digit = [&](int n) { return "substr(" + value + ", " + std::to_string(n) + ", 1)"; };
  if (digits == 1) return "'" + base + "'";
  if (digits == 2) {
    return "'" + base.substr(0, 5) + "' || CASE WHEN " + digit(1) + " = '0' THEN 'X0' ELSE " + digit(1) + " || '0' END";
  }
  return "'" + base.substr(0, 4) + "' || CASE WHEN " + digit(1) + " = '0' THEN 'X' ELSE " + digit(1) +
         " END || CASE WHEN " + digit(2) + " = '0' THEN 'X0' ELSE " + digit(2) + " || '0' END";
}

}  // namespace

std::vector<CodedField> coded_fields(std::string_view table_kind) {
  if (table_kind == INCIDENT_TABLE) return {std::begin(INCIDENT_CODES), std::end(INCIDENT_CODES)};
  if (table_kind == CIVILIAN_CASUALTY_TABLE) return {std::begin(CIVILIAN_CODES), std::end(CIVILIAN_CODES)};
  if (table_kind == FIRE_SERVICE_CASUALTY_TABLE) return {std::begin(FIRE_SERVICE_CODES), std::end(FIRE_SERVICE_CODES)};
  return {};
}

std::vector<DescribedView> described_view(std::string_view table) {
  const std::vector<CodedField> fields = coded_fields(kind_of(table));
  if (fields.empty()) return {};
  std::string select = "SELECT t.*";
  for (const CodedField& field : fields) {
    const std::string value = "t.\"" + std::string(field.field) + "\"";
    // A code's digit count is the width its field is stored in; the
    // export holds every digit, so the value's length is that width.
    select += ", (SELECT d.description FROM code_descriptions d WHERE d.code_table_key = CASE length(" + value +
              ") WHEN 1 THEN " + key_expression(field.base_key, 1, value) + " WHEN 2 THEN " +
              key_expression(field.base_key, 2, value) + " ELSE " + key_expression(field.base_key, 3, value) +
              " END AND substr('  ' || d.code, -length(" + value + ")) = " + value + " LIMIT 1) AS \"" +
              std::string(field.field) + "_description\"";
  }
  select += " FROM \"" + std::string(table) + "\" t";
  return {{std::string(table) + "_described", select}};
}

}  // namespace firedesk
