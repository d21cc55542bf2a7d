#pragma once

#include <vector>

#include "records/incident_master_record.h"
#include "tools/sample_random.h"

namespace firedesk {

// The problems a sample report can be given, one to a report, each with
// the incident edit's code for it.
enum class SampleProblem {
  dwelling_in_wrong_complex = 23,
  torch_without_torch_equipment = 27,
  exposure_heat_without_exposure = 35,
  self_extinguished_and_extinguished = 40,
  casualty_report_missing = 8,
};

// Gives `count` reports of the month one problem each, the kinds above in
// turn, on reports picked at random among those that the trial edit and the
// month-end edit both check in full and no other report depends on: new
// reports dated up to `month_end_date` (yymmdd), no exposure and none
// following, no mutual aid, not a brush or refuse fire, and no ambulance
// call unless `ambulance_calls_edited` (the month-end edit passes ambulance
// calls over where they are not sent to the state). More problems than such
// reports is a std::invalid_argument.
void give_sample_problems(std::vector<IncidentMasterRecord>& incidents, int count, int month_end_date,
                          bool ambulance_calls_edited, SampleRandom& random);

}  // namespace firedesk
