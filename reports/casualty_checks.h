#pragma once

#include <vector>

#include "records/casualty_records.h"
#include "records/incident_master_record.h"
#include "reports/edit_mode.h"

namespace firedesk {

// The casualty reports that the edit has found for one incident, counted by
// their severity, to be compared with the incident's injury and fatality
// summary values.
struct CasualtyTallies {
  int fire_service_injuries = 0;
  int fire_service_fatalities = 0;
  int other_injuries = 0;
  int other_fatalities = 0;
  bool operator==(const CasualtyTallies&) const = default;
};

// The checks of one civilian casualty report of `incident`. First the
// casualty is tallied: `severity` 1 counts an other injury, 2 an other
// fatality, any other value nothing. Then the codes that fail, in order
// (a digit code "is 5" when its digit is 5):
//  42  the incident's `ignition_factor` 33 (falling asleep) and
//      `condition_before_injury` not 1.
//  43  `condition_preventing_escape` 5 and `location_at_ignition` not 1.
//  44  `activity_at_time` 6 and `condition_before_injury` not 1.
//  45  `affiliation` 3 and `activity_at_time` 4 or 5.
//  46  `condition_preventing_escape` 5 and `nature_of_injury` neither 1 nor 2.
//  47  `nature_of_injury` 3 and `body_part_injured` not 7.
//  48  `disposition` 6 and `severity` not 2.
std::vector<int> civilian_casualty_problems(const IncidentMasterRecord& incident,
                                            const CivilianCasualtyRecord& casualty, CasualtyTallies& tallies);

// The checks of one fire service casualty report of `incident`. First the
// casualty is tallied: `case_severity` 4 or less counts a fire service
// injury, 5 or more a fire service fatality. Then the codes that fail, in
// order:
//  49  `taken_to` 4 or 5 (morgue or funeral home) and `case_severity`
//      neither 5 nor 6.
//  50  the first digit of the incident's `situation_found` 1 (a fire) and
//      `firefighter_activity` has the first digit 8 and a second digit other
//      than 1, or the first digit 9 and a second digit other than 1 and 9.
//  51  the first digit of the incident's `situation_found` 1 and
//      `injury_place` has the first digit 7 and a second digit other than 1,
//      or the first digit 8.
//  16 to 22, the protective clothing items coat, trousers, helmet, face
//      protection, breathing apparatus, gloves and special equipment in that
//      order. Each item has a "not applicable" value for what was worn, its
//      status and the problem met, which must be all present or all absent:
//        coat 16: worn 9, status 8, problem 8
//        trousers 17: worn 9, status 8, problem 8
//        helmet 18: worn 8, status 8, problem 8
//        face protection 19: worn 8, problem 8 (no status)
//        breathing apparatus 20: worn 8, status 8, problem 98
//        gloves 21: worn 8, problem 8 (no status)
//        special equipment 22: worn 8, status 8, problem 8
//      Three rules in this order, each reporting the item's code when it
//      fails: worn is not applicable and status or problem is not; status is
//      not applicable and worn or problem is not; problem is not applicable
//      and worn or status is not. An item without a status has only the first
//      and the last rule, each without the status. Boots are not checked.
std::vector<int> fire_service_casualty_problems(const IncidentMasterRecord& incident,
                                                const FireServiceCasualtyRecord& casualty, CasualtyTallies& tallies);

// The comparison of the incident's summary values with the tallies of the
// casualty reports found: 10 `fire_service_injuries`, 11
// `fire_service_fatalities`, 12 `other_injuries`, 13 `other_fatalities`,
// each reported when the value and its tally differ. The month-end run
// compares in the order 10, 11, 12, 13, the trial run in the order 12, 13,
// 10, 11.
std::vector<int> tally_problems(const IncidentMasterRecord& incident, const CasualtyTallies& tallies, EditMode mode);

}  // namespace firedesk
