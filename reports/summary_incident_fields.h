#pragma once

#include <string_view>

#include "records/incident_master_record.h"

namespace firedesk {

// The fields of an incident that the summary build reads alone into
// `record`, as the full decode reads them: those that decide whether it
// counts (the incident date texts, `exposure_number`, `status_mark`) and
// those its work records are made of (`situation_found`, `shift`,
// `inspection_district`, the alarm, arrival and in-service times,
// `mutual_aid`, `fixed_property_use`, `area_of_origin`, `level_of_origin`,
// `equipment_involved`, `ignition_factor`, `extinguishment_method`,
// `estimated_dollar_loss`, `mobile_property_type`). Every other field keeps
// what it held. Their places are learned once from the incident layout. A
// length other than 450 is std::invalid_argument.
void decode_incident_summary_fields(std::string_view bytes, IncidentMasterRecord& record);

}  // namespace firedesk
