#pragma once

#include <cstddef>

#include "records/master_information_record.h"

namespace firedesk {

// The layout of the master information record, the one place that gives
// each field its name, offset and width: calls field(name, offset, width,
// member) once per field in record order, with `r`'s member (const when `r`
// is), the name being the member's own. A string is text, a char one
// character as stored (records/field_visitor.h). The fields tile the record,
// bytes 87 to 119 being the text field unused.
template <class Record, class Field>
void for_each_master_information_field(Record& r, Field&& field) {
#define FIREDESK_FIELD(offset, width, member) field(#member, offset, width, r.member)
  FIREDESK_FIELD(0, 5, fire_department_id);
  FIREDESK_FIELD(5, 30, fire_department_name);
  FIREDESK_FIELD(35, 1, master_reserved_code);
  FIREDESK_FIELD(36, 10, master_reserved_1);
  FIREDESK_FIELD(46, 10, master_reserved_2);
  FIREDESK_FIELD(56, 10, master_reserved_3);
  FIREDESK_FIELD(66, 10, master_reserved_4);
  FIREDESK_FIELD(76, 10, master_reserved_5);
  FIREDESK_FIELD(86, 1, submit_ambulance_reports);
  FIREDESK_FIELD(87, 33, unused);
#undef FIREDESK_FIELD
}

}  // namespace firedesk
