/*
 * Decodes from the bytes of a stored incident just the fields whose member pointers are listed,
 * leaving the rest of the caller's record alone.
 */
#include "reports/summary_incident_fields.h"

#include "records/incident_chosen_fields.h"

namespace firedesk {
namespace {

using R = IncidentMasterRecord;

}  // namespace

void decode_incident_summary_fields(std::string_view bytes, IncidentMasterRecord& record) {
  // A field that the summary rules come to read must be added to this list, or a reused record
  // would keep the previous incident's value in it.
  IncidentChosenFields<&R::exposure_number, &R::incident_month, &R::incident_day, &R::incident_year, &R::alarm_time,
                       &R::arrival_time, &R::in_service_time, &R::situation_found, &R::mutual_aid,
                       &R::fixed_property_use, &R::ignition_factor, &R::inspection_district, &R::shift,
                       &R::mobile_property_type, &R::area_of_origin, &R::equipment_involved,
                       &R::extinguishment_method, &R::level_of_origin, &R::estimated_dollar_loss,
                       &R::status_mark>::decode(bytes, record);
}

}  // namespace firedesk
