#include "records/incident_master_record.h"

#include <stdexcept>

#include "foundation/print_mask.h"
#include "foundation/text.h"
#include "records/field_visitor.h"
#include "records/fixed_fields.h"

namespace firedesk {

namespace {

// Named in the error of a layout that gives a field the wrong width.
constexpr std::string_view RECORD_NAME = "the incident record";

static_assert(INCIDENT_BLOCK_A_OFFSET + INCIDENT_BLOCK_A_LENGTH == INCIDENT_BLOCK_B_OFFSET);
static_assert(INCIDENT_BLOCK_B_OFFSET + INCIDENT_BLOCK_B_LENGTH == INCIDENT_UNUSED_OFFSET);
static_assert(INCIDENT_UNUSED_OFFSET + INCIDENT_UNUSED_LENGTH == INCIDENT_RECORD_LENGTH);

// The layout of the record, the one place that gives each field its offset
// and width. The type of the member says how the field is encoded: a string
// is text, an int digits, a char one character as stored, a CodeDigits<N>
// an NFPA 901 code of N digits (records/field_visitor.h).
template <class Record, class Field>
void for_each_field(Record& r, Field&& field) {
  // Block A, bytes 0 to 200.
  field(0, 8, r.report_number);
  field(8, 2, r.exposure_number);
  field(10, 2, r.incident_month);
  field(12, 2, r.incident_day);
  field(14, 2, r.incident_year);
  field(16, 1, r.day_of_week);
  field(17, 4, r.alarm_time);
  field(21, 4, r.arrival_time);
  field(25, 4, r.in_service_time);
  field(29, 2, r.situation_found);
  field(31, 1, r.action_taken);
  field(32, 1, r.mutual_aid);
  field(33, 3, r.fixed_property_use);
  field(36, 2, r.ignition_factor);
  field(38, 40, r.incident_address);
  field(78, 5, r.zip_code);
  field(83, 6, r.census_tract);
  field(89, 20, r.occupant_name);
  field(109, 3, r.occupant_phone_area);
  field(112, 3, r.occupant_phone_exchange);
  field(115, 4, r.occupant_phone_line);
  field(119, 5, r.room_or_apt);
  field(124, 20, r.owner_name);
  field(144, 25, r.owner_address);
  field(169, 3, r.owner_phone_area);
  field(172, 3, r.owner_phone_exchange);
  field(175, 4, r.owner_phone_line);
  field(179, 1, r.alarm_method);
  field(180, 3, r.inspection_district);
  field(183, 5, r.shift);
  field(188, 1, r.alarm_count);
  field(189, 3, r.personnel_responding);
  field(192, 3, r.engines_responding);
  field(195, 3, r.aerial_apparatus_responding);
  field(198, 3, r.other_vehicles_responding);
  // Block B, bytes 201 to 438.
  field(201, 30, r.officer_in_charge);
  field(231, 2, r.officer_month);
  field(233, 2, r.officer_day);
  field(235, 2, r.officer_year);
  field(237, 30, r.report_by);
  field(267, 2, r.report_month);
  field(269, 2, r.report_day);
  field(271, 2, r.report_year);
  field(273, 3, r.fire_service_injuries);
  field(276, 3, r.other_injuries);
  field(279, 3, r.fire_service_fatalities);
  field(282, 3, r.other_fatalities);
  field(285, 2, r.complex);
  field(287, 2, r.mobile_property_type);
  field(289, 2, r.mobile_property_year);
  field(291, 15, r.mobile_property_make);
  field(306, 15, r.mobile_property_model);
  field(321, 20, r.mobile_property_serial);
  field(341, 10, r.mobile_property_license);
  field(351, 2, r.area_of_origin);
  field(353, 2, r.equipment_involved);
  field(355, 2, r.heat_of_ignition_form);
  field(357, 2, r.material_ignited_type);
  field(359, 2, r.material_ignited_form);
  field(361, 1, r.extinguishment_method);
  field(362, 1, r.level_of_origin);
  field(363, 9, r.estimated_dollar_loss);
  field(372, 2, r.equipment_year);
  field(374, 15, r.equipment_make);
  field(389, 15, r.equipment_model);
  field(404, 20, r.equipment_serial);
  field(424, 1, r.number_of_stories);
  field(425, 1, r.construction_type);
  field(426, 1, r.flame_damage_extent);
  field(427, 1, r.smoke_damage_extent);
  field(428, 1, r.detector_performance);
  field(429, 1, r.sprinkler_performance);
  field(430, 2, r.smoke_material_type);
  field(432, 1, r.smoke_travel_avenue);
  field(433, 2, r.uninterpreted_digits);
  field(435, 1, r.civilian_report_count);
  field(436, 1, r.fire_service_report_count);
  field(437, 1, r.comment_page_count);
  field(438, 1, r.status_mark);
  // Bytes 439 to 449 belong to no field.
  field(INCIDENT_UNUSED_OFFSET, INCIDENT_UNUSED_LENGTH, r.unused);
}

}  // namespace

IncidentMasterRecord decode_incident_record(std::string_view bytes) {
  IncidentMasterRecord record;
  decode_incident_record(bytes, record);
  return record;
}

void decode_incident_record(std::string_view bytes, IncidentMasterRecord& record) {
  require_record_length(bytes, INCIDENT_RECORD_LENGTH, "an incident record");
  for_each_field(record, FieldReader(bytes, RECORD_NAME));
}

void decode_incident_texts(std::string_view bytes, IncidentMasterRecord& record) {
  require_record_length(bytes, INCIDENT_RECORD_LENGTH, "an incident record");
  for_each_field(record, TextFieldReader(bytes, RECORD_NAME));
}

std::string encode_incident_record(const IncidentMasterRecord& record) {
  std::string bytes(INCIDENT_RECORD_LENGTH, ' ');
  for_each_field(record, FieldWriter(bytes, RECORD_NAME));
  require_record_length(bytes, INCIDENT_RECORD_LENGTH, "an encoded incident record");
  return bytes;
}

std::string make_report_number(int incident_number, int exposure_number) {
  if (incident_number < 1 || incident_number > 999999) {
    throw std::out_of_range("incident number " + std::to_string(incident_number) +
                            "; incident numbers run 1 to 999999");
  }
  if (exposure_number < 0 || exposure_number > 99) {
    throw std::out_of_range("exposure number " + std::to_string(exposure_number) + "; exposure numbers run 0 to 99");
  }
  return pad_right(number_to_text(incident_number, Edition::reports), 6) + format_zero_padded(exposure_number, 2);
}

int incident_number_of(std::string_view report_number) { return digits_value(report_number.substr(0, 6)); }

std::string printed_report_number(std::string_view report_number) {
  return format_with_mask(incident_number_of(report_number), "######") + "-" +
         std::string(report_number.substr(REPORT_NUMBER_LENGTH - 2, 2));
}

int incident_date_number(const IncidentMasterRecord& record) {
  return digits_value(record.incident_year + record.incident_month + record.incident_day);
}

}  // namespace firedesk
