/*
 * Runs the two casualty checks over tables of cases and compares an incident's reported tallies
 * with counted ones. In the tables a case starts from a default record, changes a few fields
 * through a lambda, and states the codes and the tallies expected. The code lists are compared
 * whole, so both their order and a code that appears twice are part of what is tested. The last
 * two tests carry one tally object through several reports and list the mismatches under both edit
 * modes.
 */
#include "reports/casualty_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace firedesk {
namespace {

// Codes of one and of two digits are different types, so the helper has to fit the field: the
// breathing apparatus takes c1 for worn and status but c2 for its problem.
CodeDigits<1> c1(int value) { return CodeDigits<1>::of(value); }
CodeDigits<2> c2(int value) { return CodeDigits<2>::of(value); }

// Sets just the two incident codes that the tables vary. The civilian cases hold the situation
// found at 11 and vary the ignition factor; the fire service cases do the reverse with a factor of
// 0.
IncidentMasterRecord incident_with(int situation_found, int ignition_factor) {
  IncidentMasterRecord incident;
  incident.situation_found = c2(situation_found);
  incident.ignition_factor = c2(ignition_factor);
  return incident;
}

// Tallies as {fire service injuries, fire service fatalities, other injuries, other fatalities}.
CasualtyTallies tallies(int fs_injuries, int fs_fatalities, int other_injuries, int other_fatalities) {
  // The four values go by position and share one type, so two of them swapped would still compile
  // and would only show as wrong expectations.
  return {fs_injuries, fs_fatalities, other_injuries, other_fatalities};
}

// The tally follows the severity alone: 1 adds an other injury, 2 an other fatality, and 3 or an
// unset severity adds nothing. A casualty with disposition 6 and severity 1 is therefore still
// counted as an injury, while code 48 reports the contradiction. Most codes have a neighbouring
// case that differs in one field and expects no code, which pins the edge of the rule.
TEST(CivilianCasualtyChecks, TalliesBySeverityThenCodes42To48InOrder) {
  using C = CivilianCasualtyRecord;
  struct Case {
    std::string name;
    int ignition_factor;
    std::function<void(C&)> set;
    std::vector<int> expected;
    // Rows that leave this out expect no count, which suits a casualty whose severity is unset.
    CasualtyTallies expected_tallies = tallies(0, 0, 0, 0);
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"default casualty", 0, [](C&) {}, {}},
      {"severity 1 is an injury", 0, [](C& c) { c.severity = 1; }, {}, tallies(0, 0, 1, 0)},
      {"severity 2 is a fatality", 0, [](C& c) { c.severity = 2; }, {}, tallies(0, 0, 0, 1)},
      {"severity 3 is neither", 0, [](C& c) { c.severity = 3; }, {}},
      {"fell asleep, condition 0", 33, [](C&) {}, {42}},
      {"fell asleep, asleep", 33, [](C& c) { c.condition_before_injury = c1(1); }, {}},
      {"asleep without the factor", 32, [](C&) {}, {}},
      {"clothing burning, location 2, burns", 0,
       [](C& c) { c.condition_preventing_escape = c1(5); c.location_at_ignition = c1(2); c.nature_of_injury = c1(1); },
       {43}},
      {"clothing burning, involved, nature 2", 0,
       [](C& c) { c.condition_preventing_escape = c1(5); c.location_at_ignition = c1(1); c.nature_of_injury = c1(2); },
       {}},
      {"clothing burning, involved, nature 4", 0,
       [](C& c) { c.condition_preventing_escape = c1(5); c.location_at_ignition = c1(1); c.nature_of_injury = c1(4); },
       {46}},
      {"sleeping, condition 2", 0, [](C& c) { c.activity_at_time = c1(6); c.condition_before_injury = c1(2); }, {44}},
      {"sleeping, asleep", 0, [](C& c) { c.activity_at_time = c1(6); c.condition_before_injury = c1(1); }, {}},
      {"civilian at activity 4", 0, [](C& c) { c.affiliation = 3; c.activity_at_time = c1(4); }, {45}},
      {"civilian at activity 5", 0, [](C& c) { c.affiliation = 3; c.activity_at_time = c1(5); }, {45}},
      {"civilian at activity 3", 0, [](C& c) { c.affiliation = 3; c.activity_at_time = c1(3); }, {}},
      {"emergency person at activity 4", 0, [](C& c) { c.affiliation = 2; c.activity_at_time = c1(4); }, {}},
      {"asphyxia, body part 6", 0, [](C& c) { c.nature_of_injury = c1(3); c.body_part_injured = c1(6); }, {47}},
      {"asphyxia, internal", 0, [](C& c) { c.nature_of_injury = c1(3); c.body_part_injured = c1(7); }, {}},
      {"died, severity 1", 0, [](C& c) { c.disposition = c1(6); c.severity = 1; }, {48}, tallies(0, 0, 1, 0)},
      {"died, severity 2", 0, [](C& c) { c.disposition = c1(6); c.severity = 2; }, {}, tallies(0, 0, 0, 1)},
      {"every problem at once", 33,
       [](C& c) {
         // With the location at ignition left at 0 this gives 43, and with a nature of injury that
         // is neither 1 nor 2 it also gives 46.
         c.condition_preventing_escape = c1(5);
         // Gives 44, because the condition before injury is not 1; that same unset condition gives
         // 42 with ignition factor 33. Code 45 cannot join the list here: its cases need activity
         // 4 or 5 in this very field.
         c.activity_at_time = c1(6);
         // Serves two codes: 46 together with the burning clothing, and 47 because the body part
         // is left at 0 instead of 7.
         c.nature_of_injury = c1(3);
         c.disposition = c1(6);
         // Any severity but 2 would contradict disposition 6; 1 gives code 48 and also the single
         // injury in the expected tallies.
         c.severity = 1;
       },
       {42, 43, 44, 46, 47, 48}, tallies(0, 0, 1, 0)},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A new record and new tallies for each row keep the fields and counts of one case out of the
    // next.
    CivilianCasualtyRecord casualty;
    c.set(casualty);
    CasualtyTallies counted;
    // The check returns the codes and adds to the tallies in the same call, so the tallies can be
    // compared only after it.
    EXPECT_EQ(civilian_casualty_problems(incident_with(11, c.ignition_factor), casualty, counted), c.expected)
        << c.name;
    EXPECT_EQ(counted, c.expected_tallies) << c.name;
  }
}

// Two rules read the case severity differently. For the tallies 5 and above is a fatality and
// anything lower an injury; for code 49 a casualty taken to 4 or 5 must have severity 5 or 6.
// Severity 7 at a funeral home thus counts as a fatality and still gives 49. The clothing cases
// fit one pattern: each field that holds its "not worn" value while another field of the item does
// not gives the item's code once. Coat 9, 8, 1 gives 16 twice, for worn and status, and 9, 8, 8
// gives nothing.
TEST(FireServiceCasualtyChecks, TalliesBySeverityThenCodes49To51AndTheProtectiveClothing) {
  using F = FireServiceCasualtyRecord;
  struct Case {
    std::string name;
    int situation_found;
    std::function<void(F&)> set;
    std::vector<int> expected;
    // Unlike a civilian, a fire service casualty with an unset severity already counts as an
    // injury, so rows without tallies of their own expect one.
    CasualtyTallies expected_tallies = tallies(1, 0, 0, 0);
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"default casualty is an injury", 11, [](F&) {}, {}},
      {"severity 4 is an injury", 11, [](F& f) { f.case_severity = c1(4); }, {}},
      {"severity 5 is a fatality", 11, [](F& f) { f.case_severity = c1(5); }, {}, tallies(0, 1, 0, 0)},
      {"severity 9 is a fatality", 11, [](F& f) { f.case_severity = c1(9); }, {}, tallies(0, 1, 0, 0)},
      {"morgue, severity 1", 11, [](F& f) { f.taken_to = c1(4); f.case_severity = c1(1); }, {49}},
      {"funeral home, severity 7", 11, [](F& f) { f.taken_to = c1(5); f.case_severity = c1(7); },
       {49}, tallies(0, 1, 0, 0)},
      {"funeral home, severity 5", 11, [](F& f) { f.taken_to = c1(5); f.case_severity = c1(5); },
       {}, tallies(0, 1, 0, 0)},
      {"morgue, severity 6", 11, [](F& f) { f.taken_to = c1(4); f.case_severity = c1(6); }, {}, tallies(0, 1, 0, 0)},
      {"hospital, severity 1", 11, [](F& f) { f.taken_to = c1(3); f.case_severity = c1(1); }, {}},

      {"fire, activity 82", 11, [](F& f) { f.firefighter_activity = c2(82); }, {50}},
      {"fire, activity 81", 11, [](F& f) { f.firefighter_activity = c2(81); }, {}},
      {"fire, activity 92", 15, [](F& f) { f.firefighter_activity = c2(92); }, {50}},
      {"fire, activity 91", 11, [](F& f) { f.firefighter_activity = c2(91); }, {}},
      {"fire, activity 99", 11, [](F& f) { f.firefighter_activity = c2(99); }, {}},
      {"fire, activity 72", 11, [](F& f) { f.firefighter_activity = c2(72); }, {}},
      {"no fire, activity 82", 32, [](F& f) { f.firefighter_activity = c2(82); }, {}},

      {"fire, injured at place 72", 12, [](F& f) { f.injury_place = c2(72); }, {51}},
      {"fire, injured at place 71", 12, [](F& f) { f.injury_place = c2(71); }, {}},
      {"fire, injured at place 80", 12, [](F& f) { f.injury_place = c2(80); }, {51}},
      {"fire, injured at place 62", 12, [](F& f) { f.injury_place = c2(62); }, {}},
      {"no fire, injured at place 80", 21, [](F& f) { f.injury_place = c2(80); }, {}},

      {"coat 9, 8, 1", 11, [](F& f) { f.coat_worn = c1(9); f.coat_status = c1(8); f.coat_problem = c1(1); }, {16, 16}},
      {"coat 9 alone", 11, [](F& f) { f.coat_worn = c1(9); }, {16}},
      {"coat problem 8 alone", 11, [](F& f) { f.coat_problem = c1(8); }, {16}},
      {"coat 8, 8, 8", 11, [](F& f) { f.coat_worn = c1(8); f.coat_status = c1(8); f.coat_problem = c1(8); }, {16, 16}},
      {"coat 9, 8, 8", 11, [](F& f) { f.coat_worn = c1(9); f.coat_status = c1(8); f.coat_problem = c1(8); }, {}},
      {"trousers 9, 8, 1", 11,
       [](F& f) { f.trousers_worn = c1(9); f.trousers_status = c1(8); f.trousers_problem = c1(1); }, {17, 17}},
      {"trousers 9, 8, 8", 11,
       [](F& f) { f.trousers_worn = c1(9); f.trousers_status = c1(8); f.trousers_problem = c1(8); }, {}},
      {"helmet status 8 alone", 11, [](F& f) { f.helmet_status = c1(8); }, {18}},
      {"helmet 8, 8, 8", 11,
       [](F& f) { f.helmet_worn = c1(8); f.helmet_status = c1(8); f.helmet_problem = c1(8); }, {}},
      {"face protection worn 8 alone", 11, [](F& f) { f.face_protection_worn = c1(8); }, {19}},
      {"face protection problem 8 alone", 11, [](F& f) { f.face_protection_problem = c1(8); }, {19}},
      {"face protection 8, 8", 11, [](F& f) { f.face_protection_worn = c1(8); f.face_protection_problem = c1(8); }, {}},
      {"breathing apparatus 8, 8, 8", 11,
       [](F& f) {
         f.breathing_apparatus_worn = c1(8);
         f.breathing_apparatus_status = c1(8);
         // This is the two-digit code 08, not the 98 that agrees with the other two fields, so
         // worn and status each give a 20.
         f.breathing_apparatus_problem = c2(8);
       },
       {20, 20}},
      {"breathing apparatus 8, 8, 98", 11,
       [](F& f) {
         f.breathing_apparatus_worn = c1(8);
         f.breathing_apparatus_status = c1(8);
         // With 98 all three fields agree and no code is given.
         f.breathing_apparatus_problem = c2(98);
       },
       {}},
      {"breathing apparatus problem 98 alone", 11, [](F& f) { f.breathing_apparatus_problem = c2(98); }, {20}},
      {"gloves worn 8 alone", 11, [](F& f) { f.gloves_worn = c1(8); }, {21}},
      {"gloves 8, 8", 11, [](F& f) { f.gloves_worn = c1(8); f.gloves_problem = c1(8); }, {}},
      {"special equipment 8, 0, 8", 11,
       [](F& f) { f.special_equipment_worn = c1(8); f.special_equipment_problem = c1(8); }, {22, 22}},
      {"special equipment 8, 8, 8", 11,
       [](F& f) {
         // This item uses 8 in all three fields, where the coat and the trousers expect 9 for
         // worn. Without the status below, worn and problem would each give a 22.
         f.special_equipment_worn = c1(8);
         f.special_equipment_status = c1(8);
         f.special_equipment_problem = c1(8);
       },
       {}},
      {"boots are not checked", 11,
       [](F& f) { f.boots_worn = c1(9); f.boots_status = c1(8); f.boots_problem = c1(1); }, {}},

      {"every kind of problem at once", 11,
       [](F& f) {
         // The case severity stays unset, so this gives 49 while the tally remains the default
         // single injury.
         f.taken_to = c1(4);
         // Activity 82 and the place 80 below give 50 and 51 only because the situation found is a
         // fire, 11; the cases with 32 and 21 give neither.
         f.firefighter_activity = c2(82);
         f.injury_place = c2(80);
         // From here on one field is set for each item, so each item's code comes once. The
         // clothing codes follow 49 to 51 although their numbers are lower.
         f.coat_worn = c1(9);
         f.helmet_worn = c1(8);
         f.gloves_problem = c1(8);
         f.special_equipment_status = c1(8);
       },
       {49, 50, 51, 16, 18, 21, 22}},
  };
  // clang-format on
  for (const Case& c : cases) {
    FireServiceCasualtyRecord casualty;
    c.set(casualty);
    // Has to start at zero, since the check adds to what is there.
    CasualtyTallies counted;
    EXPECT_EQ(fire_service_casualty_problems(incident_with(c.situation_found, 0), casualty, counted), c.expected)
        << c.name;
    EXPECT_EQ(counted, c.expected_tallies) << c.name;
  }
}

// The checks add to the tallies they are given and never reset them, so one object can collect a
// whole incident. The returned codes are not looked at here.
TEST(CasualtyTallies, CountOnOverTheReportsOfAnIncident) {
  const IncidentMasterRecord incident;
  CivilianCasualtyRecord injured;
  injured.severity = 1;
  FireServiceCasualtyRecord killed;
  killed.case_severity = c1(6);
  CasualtyTallies counted;
  civilian_casualty_problems(incident, injured, counted);
  // The same report passed again counts again: the check does not look for duplicates, which makes
  // the other injuries 2.
  civilian_casualty_problems(incident, injured, counted);
  fire_service_casualty_problems(incident, killed, counted);
  EXPECT_EQ(counted, tallies(0, 1, 2, 0));
}

// Codes 10 to 13 stand for fire service injuries, fire service fatalities, other injuries and
// other fatalities. The month-end run lists them in that order, the trial run puts the other
// casualties first: 12, 13, 10, 11. A difference counts in either direction, whether the incident
// reports more than was found or fewer.
TEST(TallyProblems, DifferencesInTheOrderOfEachRun) {
  struct Case {
    std::string name;
    CasualtyTallies summary;  // the incident's values, in the order of the tallies
    CasualtyTallies counted;
    std::vector<int> month_end;
    std::vector<int> trial;
  };
  const std::vector<Case> cases = {
      {"all agree", tallies(1, 2, 3, 4), tallies(1, 2, 3, 4), {}, {}},
      {"all differ", tallies(1, 1, 1, 1), tallies(0, 0, 0, 0), {10, 11, 12, 13}, {12, 13, 10, 11}},
      {"fewer reported than found", tallies(0, 0, 0, 0), tallies(0, 1, 0, 1), {11, 13}, {13, 11}},
      {"other injuries only", tallies(0, 0, 2, 0), tallies(0, 0, 1, 0), {12}, {12}},
  };
  for (const Case& c : cases) {
    IncidentMasterRecord incident;
    incident.fire_service_injuries = c.summary.fire_service_injuries;
    incident.fire_service_fatalities = c.summary.fire_service_fatalities;
    incident.other_injuries = c.summary.other_injuries;
    incident.other_fatalities = c.summary.other_fatalities;
    // Both modes get the same incident and counts, so only the order may differ between the two
    // results.
    EXPECT_EQ(tally_problems(incident, c.counted, EditMode::month_end), c.month_end) << c.name;
    EXPECT_EQ(tally_problems(incident, c.counted, EditMode::trial), c.trial) << c.name;
  }
}

}  // namespace
}  // namespace firedesk
