/*
 * Converts between the 450 stored bytes of an incident report and its struct, and builds and reads
 * the report number and the date number. The full decode, the text decode and the encode walk the
 * same field list through for_each_incident_field and differ in the visitor they pass, so an
 * offset changed there changes for all three. The two list decodes instead name their fields by
 * member pointer.
 */
#include "records/incident_master_record.h"

#include <stdexcept>

#include "foundation/print_mask.h"
#include "foundation/text.h"
#include "records/field_visitor.h"
#include "records/fixed_fields.h"
#include "records/incident_chosen_fields.h"
#include "records/incident_master_layout.h"

namespace firedesk {

namespace {

// Named in the error of a layout that gives a field the wrong width.
constexpr std::string_view RECORD_NAME = "the incident record";

// With the header's numbers: 0 + 201 = 201, 201 + 238 = 439, 439 + 11 = 450, so the blocks meet
// without gap or overlap.
static_assert(INCIDENT_BLOCK_A_OFFSET + INCIDENT_BLOCK_A_LENGTH == INCIDENT_BLOCK_B_OFFSET);
static_assert(INCIDENT_BLOCK_B_OFFSET + INCIDENT_BLOCK_B_LENGTH == INCIDENT_UNUSED_OFFSET);
static_assert(INCIDENT_UNUSED_OFFSET + INCIDENT_UNUSED_LENGTH == INCIDENT_RECORD_LENGTH);

using R = IncidentMasterRecord;

}  // namespace

void decode_incident_list_key_fields(std::string_view bytes, IncidentMasterRecord& record) {
  IncidentChosenFields<&R::incident_month, &R::incident_day, &R::incident_year, &R::alarm_time,
                       &R::status_mark>::decode(bytes, record);
}

void decode_incident_list_fields(std::string_view bytes, IncidentMasterRecord& record) {
  IncidentChosenFields<&R::report_number, &R::incident_month, &R::incident_day, &R::incident_year, &R::alarm_time,
                       &R::situation_found, &R::action_taken, &R::mutual_aid, &R::incident_address,
                       &R::inspection_district, &R::fire_service_injuries, &R::other_injuries,
                       &R::fire_service_fatalities, &R::other_fatalities>::decode(bytes, record);
}

IncidentMasterRecord decode_incident_record(std::string_view bytes) {
  IncidentMasterRecord record;
  decode_incident_record(bytes, record);
  return record;
}

void decode_incident_record(std::string_view bytes, IncidentMasterRecord& record) {
  // Checked before any field is assigned, so a record of the wrong length leaves the caller's
  // struct as it was.
  require_record_length(bytes, INCIDENT_RECORD_LENGTH, "an incident record");
  for_each_incident_field(record, FieldReader(bytes, RECORD_NAME));
}

void decode_incident_texts(std::string_view bytes, IncidentMasterRecord& record) {
  require_record_length(bytes, INCIDENT_RECORD_LENGTH, "an incident record");
  for_each_incident_field(record, TextFieldReader(bytes, RECORD_NAME));
}

std::string encode_incident_record(const IncidentMasterRecord& record) {
  // The buffer has its full length from the start because the writer places each field at its
  // offset in it; the check afterwards catches a write that changed the length.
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
  // The range checks above keep the key at eight characters: 1000000 would need seven columns and
  // push the exposure out of place.
  return pad_right(number_to_text(incident_number, Edition::reports), 6) + format_zero_padded(exposure_number, 2);
}

// A text shorter than six characters is read as far as it goes, and an empty one gives 0.
int incident_number_of(std::string_view report_number) { return digits_value(report_number.substr(0, 6)); }

std::string printed_report_number(std::string_view report_number) {
  // The exposure is copied as characters, so it keeps its leading zero. A text shorter than six
  // characters makes substr throw std::out_of_range.
  return format_with_mask(incident_number_of(report_number), "######") + "-" +
         std::string(report_number.substr(REPORT_NUMBER_LENGTH - 2, 2));
}

int incident_date_number(const IncidentMasterRecord& record) {
  const std::string& year = record.incident_year;
  const std::string& month = record.incident_month;
  const std::string& day = record.incident_day;
  // Every incident passes through here; a decoded one has texts of two
  // characters, joined without a string made for them.
  if (year.size() == 2 && month.size() == 2 && day.size() == 2) {
    // The array has no terminating zero, so the view below must take its length, 6, from sizeof.
    const char joined[6] = {year[0], year[1], month[0], month[1], day[0], day[1]};
    return digits_value(std::string_view(joined, sizeof joined));
  }
  return digits_value(year + month + day);
}

}  // namespace firedesk
