#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "records/casualty_records.h"
#include "records/comment_page_record.h"
#include "records/incident_master_record.h"

namespace firedesk {

// A month of sample incidents, made the way a department's clerks would
// key them: incident reports in the order they were keyed, each with its
// casualty reports and comment pages.
//
// The mix is a department's: mostly emergency medical calls, false calls
// and service calls, some fires of every kind with their dollar losses, a
// few exposures of structure fires, a few change and delete reports for
// incidents of the month before, and the first incidents of the next month,
// already keyed. Alarm times follow each other through the month; districts
// and shifts go with the incident. Casualty reports match the injury and
// fatality counts of their incident. Where the code list delivered with the
// suite describes codes for a field, the sample codes it with those only;
// fields whose table it leaves empty are left 0, not coded (the one
// exception is a fire fighter's case severity, whose injury grades the list
// does not describe).
//
// Without problems asked for, every report passes the incident edit:
// exposures are consecutive, casualty numbers complete, the codes of each
// report consistent with each other. `problems` reports are then given one
// problem each (sample_problems.h).
struct SampleRequest {
  int month = 1;  // 1 to 12
  int year = 0;   // two digits
  int incidents = 200;
  std::uint64_t seed = 1;
  int problems = 0;
  // Whether the month-end edit checks ambulance calls: FDMAST.DAT sends
  // them to the state. Where it does not, no problem goes to one, so that
  // the month-end edit finds every problem the trial edit finds.
  bool ambulance_calls_edited = true;
};

// Where the new reports fit among those already keyed: new incidents are
// numbered from `first_incident_number` on; change and delete reports name
// earlier incidents below it that are not among `existing_report_numbers`.
struct SampleNumbering {
  int first_incident_number = 1001;
  std::set<std::string> existing_report_numbers;
};

struct SampleMonth {
  std::vector<IncidentMasterRecord> incidents;
  std::vector<CivilianCasualtyRecord> civilian_casualties;
  std::vector<FireServiceCasualtyRecord> fire_service_casualties;
  std::vector<CommentPageRecord> comment_pages;
};

// The same request and numbering always give the same month. A request
// that cannot be met (more problems than reports that can take one, more
// incidents than numbers are left) throws std::invalid_argument with the
// reason.
SampleMonth generate_sample_month(const SampleRequest& request, const SampleNumbering& numbering);

}  // namespace firedesk
