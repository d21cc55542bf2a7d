#include "records/casualty_records.h"

#include <stdexcept>

#include "foundation/text.h"
#include "records/casualty_layouts.h"
#include "records/field_visitor.h"
#include "records/fixed_fields.h"
#include "records/incident_master_record.h"

namespace firedesk {

namespace {

// Named in the error of a layout that gives a field the wrong width.
constexpr std::string_view RECORD_NAME = "a casualty record";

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
