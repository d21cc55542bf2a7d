#pragma once

#include <cstddef>
#include <string_view>

#include "records/incident_master_record.h"

namespace firedesk {

// The layout of the incident record, the one place that gives each field its
// name, offset and width: calls field(name, offset, width, member) once per
// field in record order, with `r`'s member (const when `r` is), the name
// being the member's own. The type of the member says how the field is
// encoded: a string is text, an int digits, a char one character as stored,
// a CodeDigits<N> an NFPA 901 code of N digits (records/field_visitor.h).
// The fields tile the record: bytes 439 to 449 are the text field unused.
template <class Record, class Field>
void for_each_incident_field(Record& r, Field&& field) {
  // The name with its length, so that no pass over the fields measures it.
#define FIREDESK_FIELD(offset, width, member) \
  field(std::string_view(#member, sizeof(#member) - 1), offset, width, r.member)
  // Block A, bytes 0 to 200.
  FIREDESK_FIELD(0, 8, report_number);
  FIREDESK_FIELD(8, 2, exposure_number);
  FIREDESK_FIELD(10, 2, incident_month);
  FIREDESK_FIELD(12, 2, incident_day);
  FIREDESK_FIELD(14, 2, incident_year);
  FIREDESK_FIELD(16, 1, day_of_week);
  FIREDESK_FIELD(17, 4, alarm_time);
  FIREDESK_FIELD(21, 4, arrival_time);
  FIREDESK_FIELD(25, 4, in_service_time);
  FIREDESK_FIELD(29, 2, situation_found);
  FIREDESK_FIELD(31, 1, action_taken);
  FIREDESK_FIELD(32, 1, mutual_aid);
  FIREDESK_FIELD(33, 3, fixed_property_use);
  FIREDESK_FIELD(36, 2, ignition_factor);
  FIREDESK_FIELD(38, 40, incident_address);
  FIREDESK_FIELD(78, 5, zip_code);
  FIREDESK_FIELD(83, 6, census_tract);
  FIREDESK_FIELD(89, 20, occupant_name);
  FIREDESK_FIELD(109, 3, occupant_phone_area);
  FIREDESK_FIELD(112, 3, occupant_phone_exchange);
  FIREDESK_FIELD(115, 4, occupant_phone_line);
  FIREDESK_FIELD(119, 5, room_or_apt);
  FIREDESK_FIELD(124, 20, owner_name);
  FIREDESK_FIELD(144, 25, owner_address);
  FIREDESK_FIELD(169, 3, owner_phone_area);
  FIREDESK_FIELD(172, 3, owner_phone_exchange);
  FIREDESK_FIELD(175, 4, owner_phone_line);
  FIREDESK_FIELD(179, 1, alarm_method);
  FIREDESK_FIELD(180, 3, inspection_district);
  FIREDESK_FIELD(183, 5, shift);
  FIREDESK_FIELD(188, 1, alarm_count);
  FIREDESK_FIELD(189, 3, personnel_responding);
  FIREDESK_FIELD(192, 3, engines_responding);
  FIREDESK_FIELD(195, 3, aerial_apparatus_responding);
  FIREDESK_FIELD(198, 3, other_vehicles_responding);
  // Block B, bytes 201 to 438.
  FIREDESK_FIELD(201, 30, officer_in_charge);
  FIREDESK_FIELD(231, 2, officer_month);
  FIREDESK_FIELD(233, 2, officer_day);
  FIREDESK_FIELD(235, 2, officer_year);
  FIREDESK_FIELD(237, 30, report_by);
  FIREDESK_FIELD(267, 2, report_month);
  FIREDESK_FIELD(269, 2, report_day);
  FIREDESK_FIELD(271, 2, report_year);
  FIREDESK_FIELD(273, 3, fire_service_injuries);
  FIREDESK_FIELD(276, 3, other_injuries);
  FIREDESK_FIELD(279, 3, fire_service_fatalities);
  FIREDESK_FIELD(282, 3, other_fatalities);
  FIREDESK_FIELD(285, 2, complex);
  FIREDESK_FIELD(287, 2, mobile_property_type);
  FIREDESK_FIELD(289, 2, mobile_property_year);
  FIREDESK_FIELD(291, 15, mobile_property_make);
  FIREDESK_FIELD(306, 15, mobile_property_model);
  FIREDESK_FIELD(321, 20, mobile_property_serial);
  FIREDESK_FIELD(341, 10, mobile_property_license);
  FIREDESK_FIELD(351, 2, area_of_origin);
  FIREDESK_FIELD(353, 2, equipment_involved);
  FIREDESK_FIELD(355, 2, heat_of_ignition_form);
  FIREDESK_FIELD(357, 2, material_ignited_type);
  FIREDESK_FIELD(359, 2, material_ignited_form);
  FIREDESK_FIELD(361, 1, extinguishment_method);
  FIREDESK_FIELD(362, 1, level_of_origin);
  FIREDESK_FIELD(363, 9, estimated_dollar_loss);
  FIREDESK_FIELD(372, 2, equipment_year);
  FIREDESK_FIELD(374, 15, equipment_make);
  FIREDESK_FIELD(389, 15, equipment_model);
  FIREDESK_FIELD(404, 20, equipment_serial);
  FIREDESK_FIELD(424, 1, number_of_stories);
  FIREDESK_FIELD(425, 1, construction_type);
  FIREDESK_FIELD(426, 1, flame_damage_extent);
  FIREDESK_FIELD(427, 1, smoke_damage_extent);
  FIREDESK_FIELD(428, 1, detector_performance);
  FIREDESK_FIELD(429, 1, sprinkler_performance);
  FIREDESK_FIELD(430, 2, smoke_material_type);
  FIREDESK_FIELD(432, 1, smoke_travel_avenue);
  FIREDESK_FIELD(433, 2, uninterpreted_digits);
  FIREDESK_FIELD(435, 1, civilian_report_count);
  FIREDESK_FIELD(436, 1, fire_service_report_count);
  FIREDESK_FIELD(437, 1, comment_page_count);
  FIREDESK_FIELD(438, 1, status_mark);
  // Bytes 439 to 449 belong to no field.
  FIREDESK_FIELD(INCIDENT_UNUSED_OFFSET, INCIDENT_UNUSED_LENGTH, unused);
#undef FIREDESK_FIELD
}

}  // namespace firedesk
