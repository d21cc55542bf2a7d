#pragma once

#include <vector>

#include "records/casualty_records.h"
#include "records/incident_master_record.h"
#include "tools/sample_calendar.h"
#include "tools/sample_random.h"

namespace firedesk {

// The casualty reports of a sample incident: `civilians` civilian reports
// numbered from 1, then `firefighters` fire service reports numbered on, so
// that every number from 1 to their sum has its report. The incident's
// report counts and its injury and fatality figures are set to match them,
// and each report's codes agree with the incident's and with each other
// under the incident edit's rules.
void add_casualty_reports(IncidentMasterRecord& incident, const SampleTime& time, int civilians, int firefighters,
                          SampleRandom& random, std::vector<CivilianCasualtyRecord>& civilian_reports,
                          std::vector<FireServiceCasualtyRecord>& fire_service_reports);

}  // namespace firedesk
