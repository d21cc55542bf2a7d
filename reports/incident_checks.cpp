/*
 * Tests one decoded incident report for codes that contradict each other or lack their expected
 * details, and collects a problem number for each rule that fails. incident_problems works on the
 * record alone and keeps no state between calls. It runs the mutual aid check, then the property
 * and ignition table where the situation calls for it, then the two closing checks. The order of
 * the pushes is the order the caller sees, so moving a check changes the result.
 */
#include "reports/incident_checks.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace firedesk {
namespace {

bool one_of(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// An empty string counts as blank as well, because the search then finds nothing; a character
// other than a space, even a tab, makes the text count as given.
bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// A code whose first digit names a class of property or equipment and whose
// second digit says which one: the details of it are then expected.
bool names_specific_item(const CodeDigits<2>& code, int lowest_class, int highest_class) {
  // With classes 2 to 6, code 21 passes, 20 fails on its second digit, and 19 and 71 fall outside
  // the range.
  return code.digit(0) >= lowest_class && code.digit(0) <= highest_class && code.digit(1) != 0;
}

bool mobile_property_details_missing(const IncidentMasterRecord& incident) {
  // The conditions are joined by "and", so a single detail, such as a year of 85 alone, is enough
  // to silence problem 9.
  return incident.mobile_property_year == 0 && is_blank(incident.mobile_property_make) &&
         is_blank(incident.mobile_property_model) && is_blank(incident.mobile_property_serial) &&
         is_blank(incident.mobile_property_license);
}

bool equipment_details_missing(const IncidentMasterRecord& incident) {
  return incident.equipment_year == 0 && is_blank(incident.equipment_make) && is_blank(incident.equipment_model) &&
         is_blank(incident.equipment_serial);
}

bool intentionally_set(int ignition_factor) { return one_of(ignition_factor, {11, 12, 21, 22}); }

void check_property_and_ignition(const IncidentMasterRecord& incident, std::vector<int>& problems) {
  const int situation = incident.situation_found.value();
  const int heat = incident.heat_of_ignition_form.value();
  const int factor = incident.ignition_factor.value();
  const int equipment = incident.equipment_involved.value();
  const CodeDigits<2>& area = incident.area_of_origin;
  // Appends at once, so the sequence of the calls below is the sequence of the codes. One failing
  // rule does not stop the later ones.
  const auto report = [&problems](bool fails, int code) {
    if (fails) problems.push_back(code);
  };

  report(names_specific_item(incident.mobile_property_type, 2, 6) && mobile_property_details_missing(incident), 9);
  report(names_specific_item(incident.equipment_involved, 2, 7) && equipment_details_missing(incident), 14);
  // Only the first two digits count: 419 and 410 both give 4 * 10 + 1 = 41, whereas value() would
  // give the whole three-digit number.
  report(incident.fixed_property_use.digit(0) * 10 + incident.fixed_property_use.digit(1) == 41 &&
             !one_of(incident.complex.value(), {0, 40, 41, 47}),
         23);
  report(situation == 13 && incident.mobile_property_type.value() == 8, 24);
  // An area of 00 means no code was given and raises nothing, while 01 has a second digit and is
  // reported.
  report(situation == 12 && (one_of(area.digit(0), {2, 3, 7}) || (area.digit(0) == 0 && area.digit(1) != 0)), 25);
  report(situation == 12 && area.digit(0) == 8, 26);
  report(one_of(heat, {41, 42, 43}) && !one_of(equipment, {80, 87}), 27);
  report(one_of(heat, {66, 97}) && !intentionally_set(factor), 28);
  report(factor == 34 && !one_of(heat, {40, 47}), 29);
  report(heat == 73 && !one_of(factor, {80, 84}), 30);
  // Overlaps with 27 on purpose of the rules, not by exclusion: factor 35 with heat 43 and
  // equipment 00 raises both 27 and 31.
  report(factor == 35 && !one_of(heat, {40, 41, 42}), 31);
  report(incident.exposure_number > 0 && incident.heat_of_ignition_form.digit(0) != 8, 32);
  report(factor == 84 && !one_of(heat, {70, 73}), 33);
  report(equipment == 87 && !one_of(heat, {40, 41, 42, 43}), 34);
  // The counterpart of 32: exposure 1 with heat 00 raises 32, exposure 0 with heat 81 raises 35,
  // and no report can raise both.
  report(incident.heat_of_ignition_form.digit(0) == 8 && incident.exposure_number == 0, 35);
  report(incident.material_ignited_type.value() == 97 && !intentionally_set(factor), 36);
  report(incident.material_ignited_form.value() == 97 && !intentionally_set(factor), 37);
  report(incident.material_ignited_type.digit(0) == 1 && incident.material_ignited_form.digit(0) == 1, 38);
  report(incident.material_ignited_type.digit(0) == 2 && incident.material_ignited_form.digit(0) == 1, 39);
  report(incident.extinguishment_method.value() == 1 && incident.action_taken.value() == 1, 40);
}

}  // namespace

std::vector<int> incident_problems(const IncidentMasterRecord& incident) {
  std::vector<int> problems;
  // Wide sums, so that no count held in the record can overflow them.
  const long long casualty_reports =
      static_cast<long long>(incident.civilian_report_count) + incident.fire_service_report_count;
  const int situation = incident.situation_found.value();

  if (incident.mutual_aid == 'G' && casualty_reports > 0) problems.push_back(5);
  // Trees, brush, grass and refuse fires need no property, equipment or
  // ignition coding.
  if (situation != 14 && situation != 15) check_property_and_ignition(incident, problems);
  if (situation == 11 && incident.level_of_origin.value() == 7) problems.push_back(41);
  const long long summary_total = static_cast<long long>(incident.fire_service_injuries) +
                                  incident.fire_service_fatalities + incident.other_injuries +
                                  incident.other_fatalities;
  // Only an excess is a problem: a summary of 3 over 2 reports raises 6, while 2 over 2 does not.
  if (summary_total > casualty_reports) problems.push_back(6);
  return problems;
}

}  // namespace firedesk
