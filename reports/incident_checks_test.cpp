/*
 * Checks incident_problems through a table of small incidents, each a default record changed by
 * one function and paired with the exact list of codes it must raise. Because a default record
 * raises nothing, a case sets only the fields its rule reads, and a code that appears beside the
 * expected one is a real side effect of those values. Most rules have a failing case and
 * neighbours just outside the limit. The last cases start from set_every_problem to test the order
 * of the codes and the effect of the situation on them.
 */
#include "reports/incident_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace firedesk {
namespace {

// Builds the one-digit codes: level of origin, extinguishment method and action taken.
CodeDigits<1> c1(int value) { return CodeDigits<1>::of(value); }
// A value below 10 gets a leading zero digit: c2(8) has the digits 0 and 8 and the value 8, so it
// meets rule 24, while c2(80) does not. In the same way c2(1) as the area has a first digit 0 and
// a second digit 1, which rule 25 looks for.
CodeDigits<2> c2(int value) { return CodeDigits<2>::of(value); }
// Used for the fixed property use, where rule 23 reads the first two of the three digits: c3(419)
// counts as 41 and c3(429) as 42.
CodeDigits<3> c3(int value) { return CodeDigits<3>::of(value); }

// One row of the table. The rows are independent of each other, so a row can be added or moved
// without changing what the others test.
struct Case {
  // Printed when the row fails; it is the only thing that tells which row of the loop it was.
  std::string name;
  // Changes a fresh default record in place. Fields it leaves alone keep values that raise no
  // problem by themselves, though they can matter to a rule: heat 41 alone raises 27 because the
  // equipment is still 00.
  std::function<void(IncidentMasterRecord&)> set;
  // The complete result in the order the checks are made, not in numerical order: 6 comes last,
  // after 41. An empty list means that no rule may fail.
  std::vector<int> expected;
};

// Every field that any check reads set so that its check fails.
void set_every_problem(IncidentMasterRecord& r) {
  // Together with the one civilian report below this raises 5, which looks at the number of
  // reports and not at the injuries.
  r.mutual_aid = 'G';
  r.civilian_report_count = 1;
  // This injury and the other one below make a summary of 2 against 1 report, so 6 is raised. With
  // only one of them the summary would be 1 over 1, which is allowed.
  r.fire_service_injuries = 1;
  r.other_injuries = 1;
  // First digit 2 and second digit 1 name a specific item, and year, make, model, serial and
  // licence stay unset, so 9 is raised. Filling in any of them would remove it.
  r.mobile_property_type = c2(21);
  // Raises 14 in the same way. Equipment 87 would bring out 34 instead, but its first digit 8 lies
  // outside the classes 2 to 7 and 14 would be lost.
  r.equipment_involved = c2(21);
  // The first two digits are 41, and the complex 12 set next is none of 0, 40, 41 and 47, so the
  // pair raises 23.
  r.fixed_property_use = c3(419);
  r.complex = c2(12);
  // Factor 34 does duty in several rules: it calls for heat 40 or 47 (29), is neither 80 nor 84
  // (30), and is none of the four factors that would excuse material 97 (36 and 37).
  r.ignition_factor = c2(34);
  // Heat 73 fails both 29 and 30 against factor 34. It also rules out 27, 28 and 35, which need
  // other heats, so one record cannot raise the full set of codes.
  r.heat_of_ignition_form = c2(73);
  // Exposure 1 needs a heat whose first digit is 8; 73 starts with 7, so 32 is raised.
  r.exposure_number = 1;
  // The value 97 raises 36 here and 37 in the form below. A first digit of 9 keeps 38 and 39
  // quiet, since they need a type starting with 1 or 2.
  r.material_ignited_type = c2(97);
  r.material_ignited_form = c2(97);
  // Raises 40 only together with action 1 on the next line; either value alone is accepted.
  r.extinguishment_method = c1(1);
  r.action_taken = c1(1);
  // Situation 11 with level 7 raises 41. It also shuts out 24, 25 and 26, which need situation 12
  // or 13. The last rows of the table call this function first and then overwrite the situation,
  // so their order of steps matters.
  r.situation_found = c2(11);
  r.level_of_origin = c1(7);
}

// Covers each rule from both sides, with rows on the first and last digit of a range, such as
// mobile property 19, 20, 21, 69 and 71. Some rows pin down rules that overlap: factor 35 with
// heat 42 satisfies 31 but still raises 27, since the equipment is 00. The full record shows the
// order, and with situation 14 or 15 it keeps only 5 and 6.
TEST(IncidentChecks, CodesOfEachRuleInTheEditsOrder) {
  using R = IncidentMasterRecord;
  // One case a line or two, as a table.
  // clang-format off
  const std::vector<Case> cases = {
      {"default incident", [](R&) {}, {}},
      {"mutual aid given with a civilian report", [](R& r) { r.mutual_aid = 'G'; r.civilian_report_count = 1; }, {5}},
      {"mutual aid given with a fire service report",
       [](R& r) { r.mutual_aid = 'G'; r.fire_service_report_count = 2; r.fire_service_injuries = 2; }, {5}},
      {"mutual aid given, injuries but no reports", [](R& r) { r.mutual_aid = 'G'; r.other_injuries = 1; }, {6}},
      {"mutual aid received with reports", [](R& r) { r.mutual_aid = 'R'; r.civilian_report_count = 1; }, {}},

      {"mobile property 21, no detail", [](R& r) { r.mobile_property_type = c2(21); }, {9}},
      {"mobile property 69, no detail", [](R& r) { r.mobile_property_type = c2(69); }, {9}},
      {"mobile property 20", [](R& r) { r.mobile_property_type = c2(20); }, {}},
      {"mobile property 19", [](R& r) { r.mobile_property_type = c2(19); }, {}},
      {"mobile property 71", [](R& r) { r.mobile_property_type = c2(71); }, {}},
      {"mobile property with a year", [](R& r) { r.mobile_property_type = c2(21); r.mobile_property_year = 85; }, {}},
      {"mobile property with a make", [](R& r) { r.mobile_property_type = c2(21); r.mobile_property_make = "FORD"; },
       {}},
      {"mobile property with a model", [](R& r) { r.mobile_property_type = c2(21); r.mobile_property_model = "T"; },
       {}},
      {"mobile property with a serial", [](R& r) { r.mobile_property_type = c2(21); r.mobile_property_serial = "7"; },
       {}},
      {"mobile property with a licence",
       [](R& r) { r.mobile_property_type = c2(21); r.mobile_property_license = "  ABC 123 "; }, {}},

      {"equipment 21, no detail", [](R& r) { r.equipment_involved = c2(21); }, {14}},
      {"equipment 79, no detail", [](R& r) { r.equipment_involved = c2(79); }, {14}},
      {"equipment 70", [](R& r) { r.equipment_involved = c2(70); }, {}},
      {"equipment 11", [](R& r) { r.equipment_involved = c2(11); }, {}},
      {"equipment 81", [](R& r) { r.equipment_involved = c2(81); }, {}},
      {"equipment with a year", [](R& r) { r.equipment_involved = c2(21); r.equipment_year = 1979; }, {}},
      {"equipment with a make", [](R& r) { r.equipment_involved = c2(21); r.equipment_make = "ACME"; }, {}},
      {"equipment with a model", [](R& r) { r.equipment_involved = c2(21); r.equipment_model = "X"; }, {}},
      {"equipment with a serial", [](R& r) { r.equipment_involved = c2(21); r.equipment_serial = "12"; }, {}},

      {"dwelling 419, complex 12", [](R& r) { r.fixed_property_use = c3(419); r.complex = c2(12); }, {23}},
      {"dwelling 410, complex 1", [](R& r) { r.fixed_property_use = c3(410); r.complex = c2(1); }, {23}},
      {"dwelling, complex 0", [](R& r) { r.fixed_property_use = c3(419); }, {}},
      {"dwelling, complex 40", [](R& r) { r.fixed_property_use = c3(419); r.complex = c2(40); }, {}},
      {"dwelling, complex 41", [](R& r) { r.fixed_property_use = c3(419); r.complex = c2(41); }, {}},
      {"dwelling, complex 47", [](R& r) { r.fixed_property_use = c3(419); r.complex = c2(47); }, {}},
      {"property 429, complex 12", [](R& r) { r.fixed_property_use = c3(429); r.complex = c2(12); }, {}},

      {"vehicle fire, mobile property 08", [](R& r) { r.situation_found = c2(13); r.mobile_property_type = c2(8); },
       {24}},
      {"vehicle fire, mobile property 80", [](R& r) { r.situation_found = c2(13); r.mobile_property_type = c2(80); },
       {}},
      {"structure fire, mobile property 08", [](R& r) { r.situation_found = c2(11); r.mobile_property_type = c2(8); },
       {}},

      {"outside fire, area 21", [](R& r) { r.situation_found = c2(12); r.area_of_origin = c2(21); }, {25}},
      {"outside fire, area 30", [](R& r) { r.situation_found = c2(12); r.area_of_origin = c2(30); }, {25}},
      {"outside fire, area 74", [](R& r) { r.situation_found = c2(12); r.area_of_origin = c2(74); }, {25}},
      {"outside fire, area 01", [](R& r) { r.situation_found = c2(12); r.area_of_origin = c2(1); }, {25}},
      {"outside fire, area 00", [](R& r) { r.situation_found = c2(12); }, {}},
      {"outside fire, area 41", [](R& r) { r.situation_found = c2(12); r.area_of_origin = c2(41); }, {}},
      {"outside fire, area 85", [](R& r) { r.situation_found = c2(12); r.area_of_origin = c2(85); }, {26}},
      {"outside fire, area 91", [](R& r) { r.situation_found = c2(12); r.area_of_origin = c2(91); }, {}},
      {"structure fire, area 21", [](R& r) { r.situation_found = c2(11); r.area_of_origin = c2(21); }, {}},

      {"torch heat 41, equipment 00", [](R& r) { r.heat_of_ignition_form = c2(41); }, {27}},
      {"torch heat 43, equipment 80", [](R& r) { r.heat_of_ignition_form = c2(43); r.equipment_involved = c2(80); },
       {}},
      {"torch heat 42, equipment 87", [](R& r) { r.heat_of_ignition_form = c2(42); r.equipment_involved = c2(87); },
       {}},
      {"heat 44, equipment 00", [](R& r) { r.heat_of_ignition_form = c2(44); }, {}},

      {"incendiary heat 66, factor 00", [](R& r) { r.heat_of_ignition_form = c2(66); }, {28}},
      {"multiple heat 97, factor 13", [](R& r) { r.heat_of_ignition_form = c2(97); r.ignition_factor = c2(13); }, {28}},
      {"multiple heat 97, factor 22", [](R& r) { r.heat_of_ignition_form = c2(97); r.ignition_factor = c2(22); }, {}},
      {"heat 66, factor 11", [](R& r) { r.heat_of_ignition_form = c2(66); r.ignition_factor = c2(11); }, {}},

      {"open fire factor 34, heat 00", [](R& r) { r.ignition_factor = c2(34); }, {29}},
      {"open fire factor 34, heat 47", [](R& r) { r.ignition_factor = c2(34); r.heat_of_ignition_form = c2(47); }, {}},
      {"open fire factor 34, heat 40", [](R& r) { r.ignition_factor = c2(34); r.heat_of_ignition_form = c2(40); }, {}},

      {"lightning heat 73, factor 00", [](R& r) { r.heat_of_ignition_form = c2(73); }, {30}},
      {"lightning heat 73, factor 80", [](R& r) { r.heat_of_ignition_form = c2(73); r.ignition_factor = c2(80); }, {}},
      {"lightning heat 73, factor 84", [](R& r) { r.heat_of_ignition_form = c2(73); r.ignition_factor = c2(84); }, {}},

      {"welding factor 35, heat 00", [](R& r) { r.ignition_factor = c2(35); }, {31}},
      {"welding factor 35, heat 42", [](R& r) { r.ignition_factor = c2(35); r.heat_of_ignition_form = c2(42); },
       {27}},
      {"welding factor 35, heat 43", [](R& r) { r.ignition_factor = c2(35); r.heat_of_ignition_form = c2(43); },
       {27, 31}},

      {"exposure 1, heat 00", [](R& r) { r.exposure_number = 1; }, {32}},
      {"exposure 1, heat 81", [](R& r) { r.exposure_number = 1; r.heat_of_ignition_form = c2(81); }, {}},
      {"exposure heat 81, exposure 0", [](R& r) { r.heat_of_ignition_form = c2(81); }, {35}},

      {"lightning factor 84, heat 00", [](R& r) { r.ignition_factor = c2(84); }, {33}},
      {"lightning factor 84, heat 70", [](R& r) { r.ignition_factor = c2(84); r.heat_of_ignition_form = c2(70); }, {}},

      {"torch equipment 87, heat 00", [](R& r) { r.equipment_involved = c2(87); }, {34}},
      {"torch equipment 87, heat 44", [](R& r) { r.equipment_involved = c2(87); r.heat_of_ignition_form = c2(44); },
       {34}},
      {"torch equipment 87, heat 40", [](R& r) { r.equipment_involved = c2(87); r.heat_of_ignition_form = c2(40); },
       {}},

      {"material type 97, factor 00", [](R& r) { r.material_ignited_type = c2(97); }, {36}},
      {"material type 97, factor 12", [](R& r) { r.material_ignited_type = c2(97); r.ignition_factor = c2(12); }, {}},
      {"material form 97, factor 00", [](R& r) { r.material_ignited_form = c2(97); }, {37}},
      {"material form 97, factor 21", [](R& r) { r.material_ignited_form = c2(97); r.ignition_factor = c2(21); }, {}},
      {"gas 13 as structural form 12",
       [](R& r) { r.material_ignited_type = c2(13); r.material_ignited_form = c2(12); }, {38}},
      {"gas 13 as form 22", [](R& r) { r.material_ignited_type = c2(13); r.material_ignited_form = c2(22); }, {}},
      {"liquid 25 as structural form 10",
       [](R& r) { r.material_ignited_type = c2(25); r.material_ignited_form = c2(10); }, {39}},
      {"solid 35 as structural form 10",
       [](R& r) { r.material_ignited_type = c2(35); r.material_ignited_form = c2(10); }, {}},

      {"self-extinguished, action 1", [](R& r) { r.extinguishment_method = c1(1); r.action_taken = c1(1); }, {40}},
      {"self-extinguished, action 2", [](R& r) { r.extinguishment_method = c1(1); r.action_taken = c1(2); }, {}},
      {"extinguishment 2, action 1", [](R& r) { r.extinguishment_method = c1(2); r.action_taken = c1(1); }, {}},

      {"structure fire in flight", [](R& r) { r.situation_found = c2(11); r.level_of_origin = c1(7); }, {41}},
      {"structure fire, level 6", [](R& r) { r.situation_found = c2(11); r.level_of_origin = c1(6); }, {}},
      {"outside fire in flight", [](R& r) { r.situation_found = c2(12); r.level_of_origin = c1(7); }, {}},

      {"fire service injury without reports", [](R& r) { r.fire_service_injuries = 1; }, {6}},
      {"summary 3 over 2 reports",
       [](R& r) {
         // The summary is 2 + 1 = 3 and the reports are 1 + 1 = 2, so 6 is raised. The next row
         // drops one fatality and gets 2 against 2, the highest summary that is still accepted.
         r.other_fatalities = 2;
         r.fire_service_fatalities = 1;
         // One report of each kind, so the row fails if either count were left out of the sum or
         // counted alone.
         r.civilian_report_count = 1;
         r.fire_service_report_count = 1;
       },
       {6}},
      {"summary 2 with 2 reports",
       [](R& r) { r.other_fatalities = 2; r.civilian_report_count = 1; r.fire_service_report_count = 1; }, {}},

      {"every problem at once", set_every_problem, {5, 9, 14, 23, 29, 30, 32, 36, 37, 40, 41, 6}},
      {"brush fire makes only 5 and 6", [](R& r) { set_every_problem(r); r.situation_found = c2(14); }, {5, 6}},
      {"refuse fire makes only 5 and 6", [](R& r) { set_every_problem(r); r.situation_found = c2(15); }, {5, 6}},
      {"vehicle fire makes the property checks",
       [](R& r) { set_every_problem(r); r.situation_found = c2(13); }, {5, 9, 14, 23, 29, 30, 32, 36, 37, 40, 6}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Made anew for each row, so that no field set by one row reaches the next.
    IncidentMasterRecord incident;
    c.set(incident);
    // Compares the whole vectors: a missing code, an extra one, a repeated one or a changed order
    // all fail. EXPECT lets the loop go on, so one run shows every failing row.
    EXPECT_EQ(incident_problems(incident), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace firedesk
