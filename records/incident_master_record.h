#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "records/code_digits.h"

namespace firedesk {

// One incident report (one exposure of one incident), a 450-byte record of
// ZKR04001.DAT and of the files in the same layout (HST04001.DAT,
// HSTY4001.DAT, ZKR06401.DAT, ZKR06501.DAT). The record holds ASCII only:
// texts, numbers as decimal digits and NFPA 901 codes as digit characters.
// It is read and written as two blocks, A (bytes 0 to 200) and B (201 to
// 438); bytes 439 to 449 belong to no field.
inline constexpr std::size_t INCIDENT_RECORD_LENGTH = 450;
inline constexpr std::size_t INCIDENT_BLOCK_A_OFFSET = 0;
inline constexpr std::size_t INCIDENT_BLOCK_A_LENGTH = 201;
inline constexpr std::size_t INCIDENT_BLOCK_B_OFFSET = 201;
inline constexpr std::size_t INCIDENT_BLOCK_B_LENGTH = 238;
inline constexpr std::size_t INCIDENT_UNUSED_OFFSET = 439;
inline constexpr std::size_t INCIDENT_UNUSED_LENGTH = 11;

// The key of a report: the incident number left-justified in 6 characters
// and the exposure number as 2 digits. The .IDX entries of the incident
// files carry it as their 8-character key.
inline constexpr std::size_t REPORT_NUMBER_LENGTH = 8;
inline constexpr std::size_t INCIDENT_INDEX_KEY_LENGTH = 8;

// `status_mark` of an incident, casualty or comment record. A blank marks an
// ordinary report. Casualty and comment records use all but STATUS_DELETED;
// DELREPRT marks those of a deleted report STATUS_DELETE.
inline constexpr char STATUS_ORDINARY = ' ';
inline constexpr char STATUS_CHANGE = 'C';   // a change to a report sent earlier
inline constexpr char STATUS_DELETE = 'D';   // a delete of a report sent earlier
inline constexpr char STATUS_DELETED = 'X';  // deleted with DELREPRT, dropped at the next compaction

// A change or delete report: left out of the summary build and handled apart
// by the month-end edit.
inline constexpr bool is_change_or_delete(char status_mark) {
  return status_mark == STATUS_CHANGE || status_mark == STATUS_DELETE;
}

// The fields in record order. Texts hold their characters exactly as stored,
// full width with trailing blanks; digits fields hold the number the digits
// read as (blanks read 0); code fields hold one number 0 to 9 per digit. A
// default record has blank texts and one-character fields, zero numbers and
// codes, and blank unused bytes, so that it encodes to blanks in every text
// and zeros in every digits and code field.
struct IncidentMasterRecord {
  // Block A.
  std::string report_number = std::string(8, ' ');
  int exposure_number = 0;
  std::string incident_month = std::string(2, ' ');
  std::string incident_day = std::string(2, ' ');
  std::string incident_year = std::string(2, ' ');
  int day_of_week = 0;
  int alarm_time = 0;       // hhmm
  int arrival_time = 0;     // hhmm
  int in_service_time = 0;  // hhmm
  CodeDigits<2> situation_found;
  CodeDigits<1> action_taken;
  char mutual_aid = ' ';  // 'G' given, 'R' received, anything else none
  CodeDigits<3> fixed_property_use;
  CodeDigits<2> ignition_factor;
  std::string incident_address = std::string(40, ' ');
  int zip_code = 0;
  int census_tract = 0;  // in hundredths: 250 is tract 2.50
  std::string occupant_name = std::string(20, ' ');
  int occupant_phone_area = 0;
  int occupant_phone_exchange = 0;
  int occupant_phone_line = 0;
  std::string room_or_apt = std::string(5, ' ');
  std::string owner_name = std::string(20, ' ');
  std::string owner_address = std::string(25, ' ');
  int owner_phone_area = 0;
  int owner_phone_exchange = 0;
  int owner_phone_line = 0;
  CodeDigits<1> alarm_method;
  std::string inspection_district = std::string(3, ' ');
  std::string shift = std::string(5, ' ');
  int alarm_count = 0;
  int personnel_responding = 0;
  int engines_responding = 0;
  int aerial_apparatus_responding = 0;
  int other_vehicles_responding = 0;

  // Block B.
  std::string officer_in_charge = std::string(30, ' ');
  std::string officer_month = std::string(2, ' ');
  std::string officer_day = std::string(2, ' ');
  std::string officer_year = std::string(2, ' ');
  std::string report_by = std::string(30, ' ');
  std::string report_month = std::string(2, ' ');
  std::string report_day = std::string(2, ' ');
  std::string report_year = std::string(2, ' ');
  int fire_service_injuries = 0;
  int other_injuries = 0;
  int fire_service_fatalities = 0;
  int other_fatalities = 0;
  CodeDigits<2> complex;
  CodeDigits<2> mobile_property_type;
  int mobile_property_year = 0;
  std::string mobile_property_make = std::string(15, ' ');
  std::string mobile_property_model = std::string(15, ' ');
  std::string mobile_property_serial = std::string(20, ' ');
  std::string mobile_property_license = std::string(10, ' ');
  CodeDigits<2> area_of_origin;
  CodeDigits<2> equipment_involved;
  CodeDigits<2> heat_of_ignition_form;
  CodeDigits<2> material_ignited_type;
  CodeDigits<2> material_ignited_form;
  CodeDigits<1> extinguishment_method;
  CodeDigits<1> level_of_origin;
  std::string estimated_dollar_loss = std::string(9, ' ');  // whole dollars, as digit text
  int equipment_year = 0;
  std::string equipment_make = std::string(15, ' ');
  std::string equipment_model = std::string(15, ' ');
  std::string equipment_serial = std::string(20, ' ');
  CodeDigits<1> number_of_stories;
  CodeDigits<1> construction_type;
  CodeDigits<1> flame_damage_extent;
  CodeDigits<1> smoke_damage_extent;
  CodeDigits<1> detector_performance;
  CodeDigits<1> sprinkler_performance;
  CodeDigits<2> smoke_material_type;
  CodeDigits<1> smoke_travel_avenue;
  int uninterpreted_digits = 0;  // carried and copied, never interpreted
  int civilian_report_count = 0;
  int fire_service_report_count = 0;
  int comment_page_count = 0;  // only ever tested against 0
  char status_mark = STATUS_ORDINARY;

  // Bytes 439 to 449, kept as read so that a rewritten record keeps them.
  std::string unused = std::string(INCIDENT_UNUSED_LENGTH, ' ');

  bool operator==(const IncidentMasterRecord&) const = default;
};

// The record from its 450 bytes. Any byte values decode (a digits field
// without digits reads 0, a code digit that is no digit reads 0); a length
// other than 450 is std::invalid_argument.
IncidentMasterRecord decode_incident_record(std::string_view bytes);
// The same into `record`, every field of which is replaced; a pass that
// decodes many records into one keeps its text buffers.
void decode_incident_record(std::string_view bytes, IncidentMasterRecord& record);
// The texts and one-character fields alone into `record`, as the full decode
// reads them; its digits and code fields keep what they held. For a pass
// that looks at nothing else, at a fraction of the cost.
void decode_incident_texts(std::string_view bytes, IncidentMasterRecord& record);
// The fields that order the incident list alone into `record`, as the full
// decode reads them: `incident_month`, `incident_day`, `incident_year`,
// `alarm_time` and `status_mark`; every other field keeps what it held.
void decode_incident_list_key_fields(std::string_view bytes, IncidentMasterRecord& record);
// The fields that the printed incident list shows alone into `record`, as
// the full decode reads them: those of the list's order but the status mark,
// and `report_number`, `incident_address`, `inspection_district`,
// `situation_found`, `action_taken`, `mutual_aid` and the four casualty
// counts; every other field keeps what it held.
void decode_incident_list_fields(std::string_view bytes, IncidentMasterRecord& record);

// The 450 bytes of the record: texts blank-padded or cut to their widths,
// digits fields of 2 or more with leading zeros, single digits and code
// digits as their digit, `mutual_aid` and `status_mark` as held, the unused
// bytes as held (blank-padded or cut to 11). A record decoded from bytes
// whose digits fields hold digits only encodes to the same bytes; a digits
// field that held blanks or other characters comes back as zeros. A code
// digit outside 0 to 9 is std::out_of_range.
std::string encode_incident_record(const IncidentMasterRecord& record);

// The report number of an exposure of an incident: incident 123, exposure 0
// is "123   00"; 999999 and 99 give "99999999". An incident number outside
// 1 to 999999 or an exposure number outside 0 to 99 is std::out_of_range.
std::string make_report_number(int incident_number, int exposure_number);

// The incident number that a report number begins with: its first six
// characters read as digits ("123   00" is 123).
int incident_number_of(std::string_view report_number);

// A report number as the printouts show it: the incident number right-aligned
// in six columns, a hyphen and the exposure number as stored ("00123400"
// prints "  1234-00").
std::string printed_report_number(std::string_view report_number);

// The incident date as the number yymmdd that dates are compared by: the
// year, month and day texts joined in that order and read as digits
// ("88", "07", "04" is 880704). The texts are read as stored; a blank or
// partly blank date reads only up to its first blank ("88", " 7", "04"
// gives 88).
int incident_date_number(const IncidentMasterRecord& record);

}  // namespace firedesk
