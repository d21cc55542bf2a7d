#pragma once

#include <cstddef>

#include "records/casualty_records.h"

namespace firedesk {

// The layouts of the two casualty records, the one place that gives each
// field its name, offset and width: each calls field(name, offset, width,
// member) once per field in record order, with `r`'s member (const when `r`
// is), the name being the member's own. The type of the member says how the
// field is encoded: a string is text, an int digits, a char one character as
// stored, a CodeDigits<N> an NFPA 901 code of N digits
// (records/field_visitor.h). The fields tile the record, the bytes after the
// last being the text field unused.

template <class Record, class Field>
void for_each_civilian_field(Record& r, Field&& field) {
#define FIREDESK_FIELD(offset, width, member) field(#member, offset, width, r.member)
  // Bytes 0 to 103 are one block.
  FIREDESK_FIELD(0, 11, casualty_key);
  FIREDESK_FIELD(11, 8, report_number);
  FIREDESK_FIELD(19, 3, casualty_number);
  FIREDESK_FIELD(22, 10, last_name);
  FIREDESK_FIELD(32, 9, first_name);
  FIREDESK_FIELD(41, 1, middle_initial);
  FIREDESK_FIELD(42, 2, birth_month);
  FIREDESK_FIELD(44, 2, birth_day);
  FIREDESK_FIELD(46, 2, birth_year);
  FIREDESK_FIELD(48, 2, age);
  FIREDESK_FIELD(50, 4, injury_time);
  FIREDESK_FIELD(54, 25, address);
  FIREDESK_FIELD(79, 3, phone_area);
  FIREDESK_FIELD(82, 3, phone_exchange);
  FIREDESK_FIELD(85, 4, phone_line);
  FIREDESK_FIELD(89, 1, sex);
  FIREDESK_FIELD(90, 1, casualty_type);
  FIREDESK_FIELD(91, 1, severity);
  FIREDESK_FIELD(92, 1, affiliation);
  FIREDESK_FIELD(93, 1, structure_familiarity);
  FIREDESK_FIELD(94, 1, location_at_ignition);
  FIREDESK_FIELD(95, 1, condition_before_injury);
  FIREDESK_FIELD(96, 1, condition_preventing_escape);
  FIREDESK_FIELD(97, 1, activity_at_time);
  FIREDESK_FIELD(98, 1, cause_of_injury);
  FIREDESK_FIELD(99, 1, nature_of_injury);
  FIREDESK_FIELD(100, 1, body_part_injured);
  FIREDESK_FIELD(101, 1, disposition);
  FIREDESK_FIELD(102, 1, additional_report);
  FIREDESK_FIELD(103, 1, status_mark);
  FIREDESK_FIELD(CIVILIAN_CASUALTY_UNUSED_OFFSET, CIVILIAN_CASUALTY_UNUSED_LENGTH, unused);
#undef FIREDESK_FIELD
}

template <class Record, class Field>
void for_each_fire_service_field(Record& r, Field&& field) {
#define FIREDESK_FIELD(offset, width, member) field(#member, offset, width, r.member)
  // Bytes 0 to 97 are one block.
  FIREDESK_FIELD(0, 11, casualty_key);
  FIREDESK_FIELD(11, 8, report_number);
  FIREDESK_FIELD(19, 3, casualty_number);
  FIREDESK_FIELD(22, 6, injury_date);
  FIREDESK_FIELD(28, 4, injury_time);
  FIREDESK_FIELD(32, 20, name);
  FIREDESK_FIELD(52, 1, casualty_type);
  FIREDESK_FIELD(53, 2, age);
  FIREDESK_FIELD(55, 1, sex);
  FIREDESK_FIELD(56, 1, case_severity);
  FIREDESK_FIELD(57, 2, primary_symptom);
  FIREDESK_FIELD(59, 2, primary_body_part);
  FIREDESK_FIELD(61, 1, taken_to);
  FIREDESK_FIELD(62, 1, assignment);
  FIREDESK_FIELD(63, 1, prior_responses);
  FIREDESK_FIELD(64, 1, physical_condition);
  FIREDESK_FIELD(65, 1, status_before_alarm);
  FIREDESK_FIELD(66, 2, firefighter_activity);
  FIREDESK_FIELD(68, 2, injury_place);
  FIREDESK_FIELD(70, 3, injury_cause);
  FIREDESK_FIELD(73, 1, medical_care);
  FIREDESK_FIELD(74, 1, coat_worn);
  FIREDESK_FIELD(75, 1, coat_status);
  FIREDESK_FIELD(76, 1, coat_problem);
  FIREDESK_FIELD(77, 1, trousers_worn);
  FIREDESK_FIELD(78, 1, trousers_status);
  FIREDESK_FIELD(79, 1, trousers_problem);
  FIREDESK_FIELD(80, 1, boots_worn);
  FIREDESK_FIELD(81, 1, boots_status);
  FIREDESK_FIELD(82, 1, boots_problem);
  FIREDESK_FIELD(83, 1, helmet_worn);
  FIREDESK_FIELD(84, 1, helmet_status);
  FIREDESK_FIELD(85, 1, helmet_problem);
  FIREDESK_FIELD(86, 1, face_protection_worn);
  FIREDESK_FIELD(87, 1, face_protection_problem);
  FIREDESK_FIELD(88, 1, breathing_apparatus_worn);
  FIREDESK_FIELD(89, 1, breathing_apparatus_status);
  FIREDESK_FIELD(90, 2, breathing_apparatus_problem);
  FIREDESK_FIELD(92, 1, gloves_worn);
  FIREDESK_FIELD(93, 1, gloves_problem);
  FIREDESK_FIELD(94, 1, special_equipment_worn);
  FIREDESK_FIELD(95, 1, special_equipment_status);
  FIREDESK_FIELD(96, 1, special_equipment_problem);
  FIREDESK_FIELD(97, 1, status_mark);
  FIREDESK_FIELD(FIRE_SERVICE_CASUALTY_UNUSED_OFFSET, FIRE_SERVICE_CASUALTY_UNUSED_LENGTH, unused);
#undef FIREDESK_FIELD
}

}  // namespace firedesk
