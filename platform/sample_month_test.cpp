#include "platform/sample_month.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/builtin_code_list.h"
#include "platform/sample_calendar.h"
#include "records/code_list.h"
#include "records/code_table_keys.h"

namespace firedesk {
namespace {

// --- what the incident edit checks, for the sample's own use ------------
//
// The month's reports in index order, each checked as the month's edit
// checks it; the result is every (report number, problem code) found.
using Problems = std::vector<std::pair<std::string, int>>;

bool in(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

void check_incident_codes(const IncidentMasterRecord& r, const std::function<void(int)>& report) {
  const int situation = r.situation_found.value();
  const auto& mobile = r.mobile_property_type;
  const auto& equipment = r.equipment_involved;
  const int heat = r.heat_of_ignition_form.value();
  const int factor = r.ignition_factor.value();
  const bool intentional = in(factor, {11, 12, 21, 22});
  if (mobile.digit(0) >= 2 && mobile.digit(0) <= 6 && mobile.digit(1) != 0 &&
      (r.mobile_property_year == 0 || blank(r.mobile_property_make) || blank(r.mobile_property_model) ||
       blank(r.mobile_property_serial) || blank(r.mobile_property_license))) {
    report(9);
  }
  if (equipment.digit(0) >= 2 && equipment.digit(0) <= 7 && equipment.digit(1) != 0 &&
      (r.equipment_year == 0 || blank(r.equipment_make) || blank(r.equipment_model) || blank(r.equipment_serial))) {
    report(14);
  }
  if (r.fixed_property_use.value() / 10 == 41 && !in(r.complex.value(), {0, 40, 41, 47})) report(23);
  if (situation == 13 && mobile.value() == 8) report(24);
  const int area_first = r.area_of_origin.digit(0);
  if (situation == 12 && (in(area_first, {2, 3, 7}) || (area_first == 0 && r.area_of_origin.digit(1) != 0))) report(25);
  if (situation == 12 && area_first == 8) report(26);
  if (in(heat, {41, 42, 43}) && !in(equipment.value(), {80, 87})) report(27);
  if (in(heat, {66, 97}) && !intentional) report(28);
  if (factor == 34 && !in(heat, {40, 47})) report(29);
  if (heat == 73 && !in(factor, {80, 84})) report(30);
  if (factor == 35 && !in(heat, {40, 41, 42})) report(31);
  if (r.exposure_number > 0 && r.heat_of_ignition_form.digit(0) != 8) report(32);
  if (factor == 84 && !in(heat, {70, 73})) report(33);
  if (equipment.value() == 87 && !in(heat, {40, 41, 42, 43})) report(34);
  if (r.heat_of_ignition_form.digit(0) == 8 && r.exposure_number == 0) report(35);
  if (r.material_ignited_type.value() == 97 && !intentional) report(36);
  if (r.material_ignited_form.value() == 97 && !intentional) report(37);
  if (r.material_ignited_type.digit(0) == 1 && r.material_ignited_form.digit(0) == 1) report(38);
  if (r.material_ignited_type.digit(0) == 2 && r.material_ignited_form.digit(0) == 1) report(39);
  if (r.extinguishment_method.value() == 1 && r.action_taken.value() == 1) report(40);
}

void check_civilian(const IncidentMasterRecord& r, const CivilianCasualtyRecord& c,
                    const std::function<void(int)>& report) {
  if (r.ignition_factor.value() == 33 && c.condition_before_injury.value() != 1) report(42);
  if (c.condition_preventing_escape.value() == 5 && c.location_at_ignition.value() != 1) report(43);
  if (c.activity_at_time.value() == 6 && c.condition_before_injury.value() != 1) report(44);
  if (c.affiliation == 3 && in(c.activity_at_time.value(), {4, 5})) report(45);
  if (c.condition_preventing_escape.value() == 5 && !in(c.nature_of_injury.value(), {1, 2})) report(46);
  if (c.nature_of_injury.value() == 3 && c.body_part_injured.value() != 7) report(47);
  if (c.disposition.value() == 6 && c.severity != 2) report(48);
}

// Each item's not-applicable codes must be all present or all absent.
void check_protection(const CodeDigits<1>& worn, int worn_na, const CodeDigits<1>* status, int problem, int problem_na,
                      int code, const std::function<void(int)>& report) {
  const bool w = worn.value() == worn_na;
  const bool s = status != nullptr && status->value() == 8;
  const bool p = problem == problem_na;
  if (w && ((status != nullptr && !s) || !p)) report(code);
  if (status != nullptr && s && (!w || !p)) report(code);
  if (p && (!w || (status != nullptr && !s))) report(code);
}

void check_fire_service(const IncidentMasterRecord& r, const FireServiceCasualtyRecord& c,
                        const std::function<void(int)>& report) {
  const int severity = c.case_severity.value();
  if (in(c.taken_to.value(), {4, 5}) && !in(severity, {5, 6})) report(49);
  const bool fire = r.situation_found.digit(0) == 1;
  const auto& activity = c.firefighter_activity;
  if (fire && ((activity.digit(0) == 8 && activity.digit(1) != 1) ||
               (activity.digit(0) == 9 && !in(activity.digit(1), {1, 9})))) {
    report(50);
  }
  if (fire && ((c.injury_place.digit(0) == 7 && c.injury_place.digit(1) != 1) || c.injury_place.digit(0) == 8)) {
    report(51);
  }
  check_protection(c.coat_worn, 9, &c.coat_status, c.coat_problem.value(), 8, 16, report);
  check_protection(c.trousers_worn, 9, &c.trousers_status, c.trousers_problem.value(), 8, 17, report);
  check_protection(c.helmet_worn, 8, &c.helmet_status, c.helmet_problem.value(), 8, 18, report);
  check_protection(c.face_protection_worn, 8, nullptr, c.face_protection_problem.value(), 8, 19, report);
  check_protection(c.breathing_apparatus_worn, 8, &c.breathing_apparatus_status, c.breathing_apparatus_problem.value(),
                   98, 20, report);
  check_protection(c.gloves_worn, 8, nullptr, c.gloves_problem.value(), 8, 21, report);
  check_protection(c.special_equipment_worn, 8, &c.special_equipment_status, c.special_equipment_problem.value(), 8, 22,
                   report);
}

Problems edit_problems(const SampleMonth& month, int month_end_date) {
  std::vector<const IncidentMasterRecord*> in_key_order;
  for (const auto& incident : month.incidents) in_key_order.push_back(&incident);
  std::sort(in_key_order.begin(), in_key_order.end(),
            [](auto* a, auto* b) { return a->report_number < b->report_number; });
  std::map<std::string, const CivilianCasualtyRecord*> civilians;
  for (const auto& c : month.civilian_casualties) civilians[c.casualty_key] = &c;
  std::map<std::string, const FireServiceCasualtyRecord*> firefighters;
  for (const auto& c : month.fire_service_casualties) firefighters[c.casualty_key] = &c;

  Problems problems;
  std::string previous_incident;
  int expected_exposure = 0;
  for (const IncidentMasterRecord* incident : in_key_order) {
    const IncidentMasterRecord& r = *incident;
    if (incident_date_number(r) > month_end_date || is_change_or_delete(r.status_mark)) continue;
    const auto report = [&](int code) { problems.emplace_back(r.report_number, code); };
    const std::string number = r.report_number.substr(0, 6);
    if (number != previous_incident) {
      if (r.exposure_number != 0) report(15);
      previous_incident = number;
      expected_exposure = 1;
    } else if (r.exposure_number != expected_exposure++) {
      report(1);
    }
    const int casualty_reports = r.civilian_report_count + r.fire_service_report_count;
    if (r.mutual_aid == 'G' && casualty_reports > 0) report(5);
    const int situation = r.situation_found.value();
    if (situation != 14 && situation != 15) check_incident_codes(r, report);
    if (situation == 11 && r.level_of_origin.value() == 7) report(41);
    if (r.fire_service_injuries + r.fire_service_fatalities + r.other_injuries + r.other_fatalities >
        casualty_reports) {
      report(6);
    }
    int tallies[4] = {};  // fire service injuries, fatalities, other injuries, fatalities
    for (int n = 1; n <= casualty_reports; ++n) {
      const std::string key = make_casualty_key(r.report_number, n);
      if (const auto c = civilians.find(key); c != civilians.end()) {
        if (c->second->severity == 1) ++tallies[2];
        if (c->second->severity == 2) ++tallies[3];
        check_civilian(r, *c->second, report);
      } else if (const auto f = firefighters.find(key); f != firefighters.end()) {
        ++tallies[f->second->case_severity.value() <= 4 ? 0 : 1];
        check_fire_service(r, *f->second, report);
      } else {
        report(8);
      }
    }
    if (r.fire_service_injuries != tallies[0]) report(10);
    if (r.fire_service_fatalities != tallies[1]) report(11);
    if (r.other_injuries != tallies[2]) report(12);
    if (r.other_fatalities != tallies[3]) report(13);
  }
  return problems;
}

int month_end(const SampleRequest& request) {
  return request.year * 10000 + request.month * 100 + days_in_month(request.month, request.year);
}

SampleMonth sample(int month, int year, int incidents, std::uint64_t seed, int problems = 0) {
  return generate_sample_month({month, year, incidents, seed, problems}, SampleNumbering{});
}

// --- the tests ---------------------------------------------------------

TEST(SampleMonth, PassesTheIncidentEditWithoutAProblem) {
  const SampleRequest requests[] = {
      {3, 86, 3000, 1, 0}, {2, 88, 2000, 7, 0}, {12, 89, 1500, 42, 0}, {7, 85, 40, 3, 0}, {1, 90, 1, 9, 0}};
  for (const SampleRequest& request : requests) {
    const SampleMonth month = generate_sample_month(request, {});
    EXPECT_EQ(month.incidents.size(), static_cast<std::size_t>(request.incidents));
    EXPECT_EQ(edit_problems(month, month_end(request)), Problems{}) << request.month << '/' << request.year;
  }
}

TEST(SampleMonth, GivesEachOfTheProblemsAskedForToADifferentReport) {
  const SampleRequest request{5, 87, 400, 11, 7};
  const SampleMonth month = generate_sample_month(request, {});
  const Problems problems = edit_problems(month, month_end(request));
  ASSERT_EQ(problems.size(), 7u);
  std::set<std::string> reports;
  std::multiset<int> codes;
  for (const auto& [report, code] : problems) {
    reports.insert(report);
    codes.insert(code);
  }
  EXPECT_EQ(reports.size(), 7u);
  EXPECT_EQ(codes, (std::multiset<int>{8, 23, 23, 27, 27, 35, 40}));
}

TEST(SampleMonth, RefusesMoreProblemsOrIncidentsThanItCanMake) {
  EXPECT_THROW(sample(5, 87, 3, 1, 4), std::invalid_argument);
  SampleNumbering late;
  late.first_incident_number = 999990;
  EXPECT_THROW(generate_sample_month({5, 87, 11, 1, 0}, late), std::invalid_argument);
  EXPECT_EQ(generate_sample_month({5, 87, 10, 1, 0}, late).incidents.size(), 10u);
  EXPECT_THROW(sample(13, 87, 10, 1), std::invalid_argument);
}

TEST(SampleMonth, TheSameRequestGivesTheSameMonth) {
  const SampleMonth one = sample(3, 86, 500, 5);
  const SampleMonth again = sample(3, 86, 500, 5);
  EXPECT_EQ(one.incidents, again.incidents);
  EXPECT_EQ(one.civilian_casualties, again.civilian_casualties);
  EXPECT_EQ(one.fire_service_casualties, again.fire_service_casualties);
  EXPECT_EQ(one.comment_pages, again.comment_pages);
  EXPECT_NE(one.incidents, sample(3, 86, 500, 6).incidents);
}

TEST(SampleMonth, HasTheMixOfADepartmentsMonth) {
  const SampleRequest request{3, 86, 5000, 1, 0};
  const SampleMonth month = generate_sample_month(request, {});
  std::map<int, int> situations;
  int exposures = 0, changes = 0, deletes = 0, next_month = 0, fires_with_losses = 0, mutual_aid = 0;
  for (const auto& incident : month.incidents) {
    if (incident.status_mark == STATUS_CHANGE) ++changes;
    if (incident.status_mark == STATUS_DELETE) ++deletes;
    if (incident.status_mark != STATUS_ORDINARY) continue;
    ++situations[incident.situation_found.value()];
    if (incident.exposure_number > 0) ++exposures;
    if (incident_date_number(incident) > month_end(request)) ++next_month;
    if (incident.situation_found.digit(0) == 1 && digits_value(incident.estimated_dollar_loss) > 0) {
      ++fires_with_losses;
    }
    if (incident.mutual_aid != ' ') ++mutual_aid;
  }
  EXPECT_GT(situations[32], 2000);  // mostly medical calls
  int false_calls = 0, service_calls = 0;
  for (const auto& [code, count] : situations) {
    if (code / 10 == 7) false_calls += count;
    if (code / 10 == 5) service_calls += count;
  }
  EXPECT_GT(false_calls, 400);
  EXPECT_GT(service_calls, 250);
  for (int fire : {11, 12, 13, 14, 15}) EXPECT_GT(situations[fire], 50) << fire;
  EXPECT_GT(exposures, 20);
  EXPECT_GT(changes, 50);
  EXPECT_GT(deletes, 50);
  EXPECT_GT(next_month, 100);
  EXPECT_GT(fires_with_losses, 500);
  EXPECT_GT(mutual_aid, 10);
  EXPECT_GT(month.civilian_casualties.size(), 20u);
  EXPECT_GT(month.fire_service_casualties.size(), 5u);
  EXPECT_GT(month.comment_pages.size(), 100u);
}

TEST(SampleMonth, AlarmsFollowEachOtherAndNumbersRunOn) {
  SampleNumbering numbering;
  numbering.first_incident_number = 2001;
  numbering.existing_report_numbers = {"1990  00", "1995  00"};
  const SampleMonth month = generate_sample_month({3, 86, 2000, 1, 0}, numbering);
  long previous_moment = 0;
  int expected_number = 2001;
  std::set<std::string> keys;
  for (const auto& incident : month.incidents) {
    EXPECT_TRUE(keys.insert(incident.report_number).second) << incident.report_number;
    const int number = incident_number_of(incident.report_number);
    if (is_change_or_delete(incident.status_mark)) {
      // About an incident of the month before, keyed earlier.
      EXPECT_LT(number, 2001);
      EXPECT_EQ(numbering.existing_report_numbers.count(incident.report_number), 0u);
      EXPECT_EQ(incident.incident_month, "02");
      continue;
    }
    if (incident.exposure_number == 0) {
      EXPECT_EQ(number, expected_number++);
    }
    const long moment = static_cast<long>(incident_date_number(incident)) * 10000 + incident.alarm_time;
    EXPECT_GE(moment, previous_moment) << incident.report_number;
    previous_moment = moment;
  }
}

TEST(SampleMonth, UsesOnlyCodesTheBuiltInListDescribes) {
  std::map<std::string, CodeDescriptionRecord> records;
  for (auto& record : build_code_description_records(parse_code_list(builtin_code_list()))) {
    records[record.code_table_key] = record;
  }
  const auto described = [&](std::string_view base_key, const std::string& code) {
    if (code.find_first_not_of('0') == std::string::npos) return true;  // not coded
    const auto record = records.find(code_table_key_for(base_key, code));
    return record != records.end() && !find_code_in_record(record->second, code, static_cast<int>(code.size())).empty();
  };
  const SampleMonth month = sample(3, 86, 5000, 2);
  for (const auto& r : month.incidents) {
    const std::pair<const char*, std::string> fields[] = {
        {"1052100", r.situation_found.text()},       {"1061100", r.action_taken.text()},
        {"1091000", r.fixed_property_use.text()},    {"1123100", r.ignition_factor.text()},
        {"1051100", r.alarm_method.text()},          {"1085100", r.complex.text()},
        {"1092100", r.mobile_property_type.text()},  {"1101100", r.area_of_origin.text()},
        {"1111100", r.equipment_involved.text()},    {"1112100", r.heat_of_ignition_form.text()},
        {"1121100", r.material_ignited_type.text()}, {"1122100", r.material_ignited_form.text()},
        {"1181100", r.extinguishment_method.text()}, {"1102100", r.level_of_origin.text()},
    };
    for (const auto& [base_key, code] : fields) EXPECT_TRUE(described(base_key, code)) << base_key << ' ' << code;
  }
  for (const auto& c : month.civilian_casualties) {
    for (const auto& [base_key, code] : {std::pair<const char*, std::string>{"2042100", c.location_at_ignition.text()},
                                         {"2043100", c.condition_before_injury.text()},
                                         {"2051100", c.condition_preventing_escape.text()},
                                         {"2052100", c.activity_at_time.text()},
                                         {"2061100", c.nature_of_injury.text()},
                                         {"2062100", c.body_part_injured.text()},
                                         {"2063100", c.disposition.text()}}) {
      EXPECT_TRUE(described(base_key, code)) << base_key << ' ' << code;
    }
  }
  // The injury grades of a fire fighter's case severity (1 to 4) are not in
  // the list; the protective equipment codes are.
  for (const auto& c : month.fire_service_casualties) {
    EXPECT_TRUE(described("3080100", c.coat_worn.text()));
    EXPECT_TRUE(described("3130300", c.breathing_apparatus_problem.text()));
    EXPECT_TRUE(described("3150300", c.special_equipment_problem.text()));
  }
}

}  // namespace
}  // namespace firedesk
