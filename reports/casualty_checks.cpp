#include "reports/casualty_checks.h"

#include <array>
#include <optional>

namespace firedesk {
namespace {

// One protective clothing item: whether each of its codes holds its "not
// applicable" value. Items without a status have none.
struct ClothingItem {
  int problem_code;
  bool worn_not_applicable;
  std::optional<bool> status_not_applicable;
  bool problem_not_applicable;
};

void check_clothing_item(const ClothingItem& item, std::vector<int>& problems) {
  const bool worn = item.worn_not_applicable;
  const bool problem = item.problem_not_applicable;
  if (item.status_not_applicable) {
    const bool status = *item.status_not_applicable;
    if (worn && (!status || !problem)) problems.push_back(item.problem_code);
    if (status && (!worn || !problem)) problems.push_back(item.problem_code);
    if (problem && (!worn || !status)) problems.push_back(item.problem_code);
  } else {
    if (worn && !problem) problems.push_back(item.problem_code);
    if (problem && !worn) problems.push_back(item.problem_code);
  }
}

void check_protective_clothing(const FireServiceCasualtyRecord& c, std::vector<int>& problems) {
  const std::array<ClothingItem, 7> items = {{
      {16, c.coat_worn.value() == 9, c.coat_status.value() == 8, c.coat_problem.value() == 8},
      {17, c.trousers_worn.value() == 9, c.trousers_status.value() == 8, c.trousers_problem.value() == 8},
      {18, c.helmet_worn.value() == 8, c.helmet_status.value() == 8, c.helmet_problem.value() == 8},
      {19, c.face_protection_worn.value() == 8, std::nullopt, c.face_protection_problem.value() == 8},
      {20, c.breathing_apparatus_worn.value() == 8, c.breathing_apparatus_status.value() == 8,
       c.breathing_apparatus_problem.value() == 98},
      {21, c.gloves_worn.value() == 8, std::nullopt, c.gloves_problem.value() == 8},
      {22, c.special_equipment_worn.value() == 8, c.special_equipment_status.value() == 8,
       c.special_equipment_problem.value() == 8},
  }};
  for (const ClothingItem& item : items) check_clothing_item(item, problems);
}

}  // namespace

std::vector<int> civilian_casualty_problems(const IncidentMasterRecord& incident,
                                            const CivilianCasualtyRecord& casualty, CasualtyTallies& tallies) {
  if (casualty.severity == 1) ++tallies.other_injuries;
  if (casualty.severity == 2) ++tallies.other_fatalities;

  const int condition_before = casualty.condition_before_injury.value();
  const int preventing_escape = casualty.condition_preventing_escape.value();
  const int activity = casualty.activity_at_time.value();
  const int nature = casualty.nature_of_injury.value();
  std::vector<int> problems;
  const auto report = [&problems](bool fails, int code) {
    if (fails) problems.push_back(code);
  };
  report(incident.ignition_factor.value() == 33 && condition_before != 1, 42);
  report(preventing_escape == 5 && casualty.location_at_ignition.value() != 1, 43);
  report(activity == 6 && condition_before != 1, 44);
  report(casualty.affiliation == 3 && (activity == 4 || activity == 5), 45);
  report(preventing_escape == 5 && nature != 1 && nature != 2, 46);
  report(nature == 3 && casualty.body_part_injured.value() != 7, 47);
  report(casualty.disposition.value() == 6 && casualty.severity != 2, 48);
  return problems;
}

std::vector<int> fire_service_casualty_problems(const IncidentMasterRecord& incident,
                                                const FireServiceCasualtyRecord& casualty, CasualtyTallies& tallies) {
  const int severity = casualty.case_severity.value();
  if (severity <= 4) {
    ++tallies.fire_service_injuries;
  } else {
    ++tallies.fire_service_fatalities;
  }

  const bool fire_situation = incident.situation_found.digit(0) == 1;
  const CodeDigits<2>& activity = casualty.firefighter_activity;
  const CodeDigits<2>& place = casualty.injury_place;
  std::vector<int> problems;
  const auto report = [&problems](bool fails, int code) {
    if (fails) problems.push_back(code);
  };
  const int taken_to = casualty.taken_to.value();
  report((taken_to == 4 || taken_to == 5) && severity != 5 && severity != 6, 49);
  report(fire_situation && ((activity.digit(0) == 8 && activity.digit(1) != 1) ||
                            (activity.digit(0) == 9 && activity.digit(1) != 1 && activity.digit(1) != 9)),
         50);
  report(fire_situation && ((place.digit(0) == 7 && place.digit(1) != 1) || place.digit(0) == 8), 51);
  check_protective_clothing(casualty, problems);
  return problems;
}

std::vector<int> tally_problems(const IncidentMasterRecord& incident, const CasualtyTallies& tallies, EditMode mode) {
  struct Comparison {
    int code;
    int summary_value;
    int tally;
  };
  const Comparison fire_service_injuries{10, incident.fire_service_injuries, tallies.fire_service_injuries};
  const Comparison fire_service_fatalities{11, incident.fire_service_fatalities, tallies.fire_service_fatalities};
  const Comparison other_injuries{12, incident.other_injuries, tallies.other_injuries};
  const Comparison other_fatalities{13, incident.other_fatalities, tallies.other_fatalities};
  const std::array<Comparison, 4> order =
      mode == EditMode::month_end
          ? std::array<Comparison, 4>{fire_service_injuries, fire_service_fatalities, other_injuries, other_fatalities}
          : std::array<Comparison, 4>{other_injuries, other_fatalities, fire_service_injuries, fire_service_fatalities};
  std::vector<int> problems;
  for (const Comparison& comparison : order) {
    if (comparison.summary_value != comparison.tally) problems.push_back(comparison.code);
  }
  return problems;
}

}  // namespace firedesk
