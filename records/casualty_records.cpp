#include "records/casualty_records.h"

#include <stdexcept>

#include "foundation/text.h"
#include "records/field_visitor.h"
#include "records/fixed_fields.h"
#include "records/incident_master_record.h"

namespace firedesk {

namespace {

// Named in the error of a layout that gives a field the wrong width.
constexpr std::string_view RECORD_NAME = "a casualty record";

// The layouts of the two records, the one place that gives each field its
// offset and width. The type of the member says how the field is encoded:
// a string is text, an int digits, a char one character as stored, a
// CodeDigits<N> an NFPA 901 code of N digits (records/field_visitor.h).

template <class Record, class Field>
void for_each_civilian_field(Record& r, Field&& field) {
  // Bytes 0 to 103 are one block.
  field(0, 11, r.casualty_key);
  field(11, 8, r.report_number);
  field(19, 3, r.casualty_number);
  field(22, 10, r.last_name);
  field(32, 9, r.first_name);
  field(41, 1, r.middle_initial);
  field(42, 2, r.birth_month);
  field(44, 2, r.birth_day);
  field(46, 2, r.birth_year);
  field(48, 2, r.age);
  field(50, 4, r.injury_time);
  field(54, 25, r.address);
  field(79, 3, r.phone_area);
  field(82, 3, r.phone_exchange);
  field(85, 4, r.phone_line);
  field(89, 1, r.sex);
  field(90, 1, r.casualty_type);
  field(91, 1, r.severity);
  field(92, 1, r.affiliation);
  field(93, 1, r.structure_familiarity);
  field(94, 1, r.location_at_ignition);
  field(95, 1, r.condition_before_injury);
  field(96, 1, r.condition_preventing_escape);
  field(97, 1, r.activity_at_time);
  field(98, 1, r.cause_of_injury);
  field(99, 1, r.nature_of_injury);
  field(100, 1, r.body_part_injured);
  field(101, 1, r.disposition);
  field(102, 1, r.additional_report);
  field(103, 1, r.status_mark);
  field(CIVILIAN_CASUALTY_UNUSED_OFFSET, CIVILIAN_CASUALTY_UNUSED_LENGTH, r.unused);
}

template <class Record, class Field>
void for_each_fire_service_field(Record& r, Field&& field) {
  // Bytes 0 to 97 are one block.
  field(0, 11, r.casualty_key);
  field(11, 8, r.report_number);
  field(19, 3, r.casualty_number);
  field(22, 6, r.injury_date);
  field(28, 4, r.injury_time);
  field(32, 20, r.name);
  field(52, 1, r.casualty_type);
  field(53, 2, r.age);
  field(55, 1, r.sex);
  field(56, 1, r.case_severity);
  field(57, 2, r.primary_symptom);
  field(59, 2, r.primary_body_part);
  field(61, 1, r.taken_to);
  field(62, 1, r.assignment);
  field(63, 1, r.prior_responses);
  field(64, 1, r.physical_condition);
  field(65, 1, r.status_before_alarm);
  field(66, 2, r.firefighter_activity);
  field(68, 2, r.injury_place);
  field(70, 3, r.injury_cause);
  field(73, 1, r.medical_care);
  field(74, 1, r.coat_worn);
  field(75, 1, r.coat_status);
  field(76, 1, r.coat_problem);
  field(77, 1, r.trousers_worn);
  field(78, 1, r.trousers_status);
  field(79, 1, r.trousers_problem);
  field(80, 1, r.boots_worn);
  field(81, 1, r.boots_status);
  field(82, 1, r.boots_problem);
  field(83, 1, r.helmet_worn);
  field(84, 1, r.helmet_status);
  field(85, 1, r.helmet_problem);
  field(86, 1, r.face_protection_worn);
  field(87, 1, r.face_protection_problem);
  field(88, 1, r.breathing_apparatus_worn);
  field(89, 1, r.breathing_apparatus_status);
  field(90, 2, r.breathing_apparatus_problem);
  field(92, 1, r.gloves_worn);
  field(93, 1, r.gloves_problem);
  field(94, 1, r.special_equipment_worn);
  field(95, 1, r.special_equipment_status);
  field(96, 1, r.special_equipment_problem);
  field(97, 1, r.status_mark);
  field(FIRE_SERVICE_CASUALTY_UNUSED_OFFSET, FIRE_SERVICE_CASUALTY_UNUSED_LENGTH, r.unused);
}

static_assert(CIVILIAN_CASUALTY_UNUSED_OFFSET + CIVILIAN_CASUALTY_UNUSED_LENGTH == CIVILIAN_CASUALTY_RECORD_LENGTH);
static_assert(FIRE_SERVICE_CASUALTY_UNUSED_OFFSET + FIRE_SERVICE_CASUALTY_UNUSED_LENGTH ==
              FIRE_SERVICE_CASUALTY_RECORD_LENGTH);

}  // namespace

CivilianCasualtyRecord decode_civilian_casualty(std::string_view bytes) {
  require_record_length(bytes, CIVILIAN_CASUALTY_RECORD_LENGTH, "a civilian casualty record");
  CivilianCasualtyRecord record;
  for_each_civilian_field(record, FieldReader(bytes, RECORD_NAME));
  return record;
}

std::string encode_civilian_casualty(const CivilianCasualtyRecord& record) {
  std::string bytes(CIVILIAN_CASUALTY_RECORD_LENGTH, ' ');
  for_each_civilian_field(record, FieldWriter(bytes, RECORD_NAME));
  require_record_length(bytes, CIVILIAN_CASUALTY_RECORD_LENGTH, "an encoded civilian casualty record");
  return bytes;
}

FireServiceCasualtyRecord decode_fire_service_casualty(std::string_view bytes) {
  require_record_length(bytes, FIRE_SERVICE_CASUALTY_RECORD_LENGTH, "a fire service casualty record");
  FireServiceCasualtyRecord record;
  for_each_fire_service_field(record, FieldReader(bytes, RECORD_NAME));
  return record;
}

std::string encode_fire_service_casualty(const FireServiceCasualtyRecord& record) {
  std::string bytes(FIRE_SERVICE_CASUALTY_RECORD_LENGTH, ' ');
  for_each_fire_service_field(record, FieldWriter(bytes, RECORD_NAME));
  require_record_length(bytes, FIRE_SERVICE_CASUALTY_RECORD_LENGTH, "an encoded fire service casualty record");
  return bytes;
}

std::string make_casualty_key(std::string_view report_number, int casualty_number) {
  if (casualty_number < 0 || casualty_number > 999) {
    throw std::out_of_range("casualty number " + std::to_string(casualty_number) + "; casualty numbers run 0 to 999");
  }
  return pad_right(report_number, static_cast<int>(REPORT_NUMBER_LENGTH)) + format_zero_padded(casualty_number, 3);
}

}  // namespace firedesk
