#include "records/incident_master_record.h"

#include <stdexcept>

#include "foundation/print_mask.h"
#include "foundation/text.h"
#include "records/field_visitor.h"
#include "records/fixed_fields.h"
#include "records/incident_master_layout.h"

namespace firedesk {

namespace {

// Named in the error of a layout that gives a field the wrong width.
constexpr std::string_view RECORD_NAME = "the incident record";

static_assert(INCIDENT_BLOCK_A_OFFSET + INCIDENT_BLOCK_A_LENGTH == INCIDENT_BLOCK_B_OFFSET);
static_assert(INCIDENT_BLOCK_B_OFFSET + INCIDENT_BLOCK_B_LENGTH == INCIDENT_UNUSED_OFFSET);
static_assert(INCIDENT_UNUSED_OFFSET + INCIDENT_UNUSED_LENGTH == INCIDENT_RECORD_LENGTH);

}  // namespace

IncidentMasterRecord decode_incident_record(std::string_view bytes) {
  IncidentMasterRecord record;
  decode_incident_record(bytes, record);
  return record;
}

void decode_incident_record(std::string_view bytes, IncidentMasterRecord& record) {
  require_record_length(bytes, INCIDENT_RECORD_LENGTH, "an incident record");
  for_each_incident_field(record, FieldReader(bytes, RECORD_NAME));
}

void decode_incident_texts(std::string_view bytes, IncidentMasterRecord& record) {
  require_record_length(bytes, INCIDENT_RECORD_LENGTH, "an incident record");
  for_each_incident_field(record, TextFieldReader(bytes, RECORD_NAME));
}

std::string encode_incident_record(const IncidentMasterRecord& record) {
  std::string bytes(INCIDENT_RECORD_LENGTH, ' ');
  for_each_incident_field(record, FieldWriter(bytes, RECORD_NAME));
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
