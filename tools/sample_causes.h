#pragma once

#include "records/incident_master_record.h"
#include "tools/sample_random.h"

namespace firedesk {

// How a sample fire started, in codes that agree with each other under the
// incident edit's rules: a torch as the heat goes with a torch as the
// equipment, lightning as the heat with lightning as the factor, multiple
// ignitions with an intentionally set fire, and so on.
struct FireCause {
  int ignition_factor = 0;
  int heat_of_ignition_form = 0;
  int equipment_involved = 0;
  int material_ignited_type = 0;
  int material_ignited_form = 0;
};

enum class FireCauseKind { unknown, careless_open_fire, asleep, incendiary, lightning, welding, gas };

// One cause of that kind (an unknown cause leaves every code 0).
FireCause fire_cause(FireCauseKind kind, SampleRandom& random);

// Sets the incident's five cause codes.
void set_fire_cause(IncidentMasterRecord& incident, const FireCause& cause);

}  // namespace firedesk
