/*
 * Picks a set of cause codes that go together for a kind of fire and copies it into an incident,
 * where a code of 0 means that nothing was chosen.
 */
#include "tools/sample_causes.h"

#include <array>

namespace firedesk {

FireCause fire_cause(FireCauseKind kind, SampleRandom& random) {
  switch (kind) {
    case FireCauseKind::careless_open_fire:
      return {34, random.chance(600) ? 40 : 47, 0, 0, 0};
    case FireCauseKind::asleep:
      return {33, 0, 0, 0, 0};
    case FireCauseKind::incendiary: {
      static constexpr std::array<int, 4> INTENTIONAL = {11, 12, 21, 22};
      const int factor = random.pick<int>(INTENTIONAL);
      // Values in a braced list are evaluated from left to right, so the draws inside each list
      // happen in the order written.
      if (random.chance(500)) return {factor, 66, 0, 97, 97};
      return {factor, random.chance(500) ? 66 : 97, 0, random.between(20, 29), 0};
    }
    case FireCauseKind::lightning:
      return {84, 73, 0, 0, 0};
    case FireCauseKind::welding:
      // Either heat code is paired with equipment 87; the pair has to change together.
      return {35, random.chance(500) ? 41 : 42, 87, 0, 0};
    case FireCauseKind::gas:
      return {0, 0, 0, random.between(10, 19), 0};
    case FireCauseKind::unknown:
      break;
  }
  return {};
}

void set_fire_cause(IncidentMasterRecord& incident, const FireCause& cause) {
  incident.ignition_factor = CodeDigits<2>::of(cause.ignition_factor);
  incident.heat_of_ignition_form = CodeDigits<2>::of(cause.heat_of_ignition_form);
  incident.equipment_involved = CodeDigits<2>::of(cause.equipment_involved);
  incident.material_ignited_type = CodeDigits<2>::of(cause.material_ignited_type);
  incident.material_ignited_form = CodeDigits<2>::of(cause.material_ignited_form);
}

}  // namespace firedesk
