/*
 * Compares a parsed code list with a fixed array of tables and field widths, in two passes. The
 * first gathers the tables the list lacks and throws once, naming them together; the second runs
 * only when none is missing, and throws at the first code whose length does not fit its record
 * field. The same array is handed out read-only, so other code can walk exactly what the check
 * demands. Tables of the list that the array does not name are passed over.
 */
#include "records/looked_up_code_tables.h"

#include <array>
#include <map>
#include <string>

namespace firedesk {

namespace {

// The tables named where the printouts, the incident list and the summary
// build look codes up, each with the width of its field in the incident or
// casualty record.
constexpr LookedUpCodeTable TABLES[] = {
    {"1051100", 1, "method of alarm"},
    {"1052100", 2, "type of situation found"},
    {"1061100", 1, "type of action taken"},
    {"1085100", 2, "complex"},
    {"1091000", 3, "fixed property use"},
    {"1092100", 2, "mobile property type"},
    {"1101100", 2, "area of origin"},
    {"1102100", 1, "level of origin"},
    {"1103100", 1, "number of stories"},
    {"1111100", 2, "equipment involved in ignition"},
    {"1112100", 2, "form of heat of ignition"},
    {"1121100", 2, "type of material ignited"},
    {"1122100", 2, "form of material ignited"},
    {"1123100", 2, "ignition factor"},
    {"1132100", 1, "construction type"},
    {"1141100", 1, "extent of flame damage"},
    {"1142100", 1, "extent of smoke damage"},
    {"1152100", 1, "detector performance"},
    {"1153100", 1, "sprinkler performance"},
    {"1171100", 2, "type of material generating most smoke"},
    {"1172100", 1, "avenue of smoke travel"},
    {"1181100", 1, "method of extinguishment"},
    {"2041100", 1, "familiarity with structure"},
    {"2042100", 1, "location at ignition"},
    {"2043100", 1, "condition before injury"},
    {"2051100", 1, "condition preventing escape"},
    {"2052100", 1, "activity at time of injury"},
    {"2053100", 1, "cause of injury"},
    {"2061100", 1, "nature of injury"},
    {"2062100", 1, "part of body injured"},
    {"2063100", 1, "disposition"},
    {"3020100", 1, "type of casualty"},
    {"3030100", 1, "case severity"},
    {"3030200", 2, "primary apparent symptom"},
    {"3040100", 2, "primary part of body injured"},
    {"3040200", 1, "patient taken to"},
    {"3050100", 1, "assignment"},
    {"3050200", 1, "responses prior to injury"},
    {"3050300", 1, "physical condition"},
    {"3050400", 1, "status before alarm"},
    {"3060100", 2, "fire fighter activity"},
    {"3060200", 2, "where injury occurred"},
    {"3070100", 3, "cause of fire fighter injury"},
    {"3070200", 1, "medical care provided"},
    {"3080100", 1, "protective coat worn"},
    {"3080200", 1, "protective coat status"},
    {"3080300", 1, "protective coat problem"},
    {"3090100", 1, "protective trousers worn"},
    {"3090200", 1, "protective trousers status"},
    {"3090300", 1, "protective trousers problem"},
    {"3100100", 1, "boots or shoes worn"},
    {"3100200", 1, "boots or shoes status"},
    {"3100300", 1, "boots or shoes problem"},
    {"3110100", 1, "helmet worn"},
    {"3110200", 1, "helmet status"},
    {"3110300", 1, "helmet problem"},
    {"3120100", 1, "face protection worn"},
    {"3120200", 1, "face protection problem"},
    {"3130100", 1, "breathing apparatus worn"},
    {"3130200", 1, "breathing apparatus status"},
    {"3130300", 2, "breathing apparatus problem"},
    {"3140100", 1, "gloves worn"},
    {"3140300", 1, "gloves problem"},
    {"3150100", 1, "special equipment worn"},
    {"3150200", 1, "special equipment status"},
    {"3150300", 1, "special equipment problem"},
};

// The noun agrees with the count: 1 gives "1 digit", 2 gives "2 digits".
std::string digits(int count) { return std::to_string(count) + (count == 1 ? " digit" : " digits"); }

}  // namespace

// The span views an array that lasts as long as the program, so a caller may keep it.
std::span<const LookedUpCodeTable> looked_up_code_tables() { return TABLES; }

void check_code_list_serves_the_suite(const CodeList& list) {
  // Points into `list` rather than copying its tables, which holds because the list is not altered
  // during the check. emplace keeps the first table met under a key.
  std::map<std::string_view, const CodeListTable*> listed;
  for (const CodeListTable& table : list.tables) listed.emplace(table.base_key, &table);
  std::string missing;
  for (const LookedUpCodeTable& wanted : TABLES) {
    if (listed.contains(wanted.base_key)) continue;
    // Appended piece by piece: GCC 12's link-time optimiser takes one long
    // concatenation here for an overflow (-Wstringop-overflow).
    if (!missing.empty()) missing.append(", ");
    // With the first two tables absent the text grows to "1051100 (method of alarm), 1052100 (type
    // of situation found)".
    missing.append(wanted.base_key).append(" (").append(wanted.field).append(")");
  }
  // Must come before the width pass: listed.at() there would throw std::out_of_range for an absent
  // table instead of a CodeListError.
  if (!missing.empty()) {
    throw CodeListError("the list leaves out tables that the reports and printouts look codes up in: " + missing);
  }
  // Goes in the order of TABLES, not of the list, so with several wrong codes the line named need
  // not be the earliest one.
  for (const LookedUpCodeTable& wanted : TABLES) {
    for (const CodeListEntry& entry : listed.at(wanted.base_key)->codes) {
      const int width = static_cast<int>(entry.code.size());
      // A 3-digit table takes lengths 3 and 1: in 1091000 "419" and "4" pass, "41" does not. A
      // 2-digit table takes length 2 alone, so "4" in 1052100 is refused.
      if (width == wanted.code_width || (wanted.code_width == 3 && width == 1)) continue;
      throw CodeListError("line " + std::to_string(entry.line) + ": code " + entry.code + " of table " +
                          std::string(wanted.base_key) + " has " + digits(width) + ", but the " +
                          std::string(wanted.field) + " is a code of " + digits(wanted.code_width) +
                          (wanted.code_width == 3 ? " (or 1 for a group)" : ""));
    }
  }
}

}  // namespace firedesk
