#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "records/code_digits.h"

namespace firedesk {

// The casualty reports of an incident report: civilian casualties in
// ZKR04002.DAT (and HST04002.DAT, HSTY4002.DAT, ZKR06402.DAT, ZKR06502.DAT),
// fire service casualties in ZKR04004.DAT (and HST04004.DAT, HSTY4004.DAT,
// ZKR06404.DAT, ZKR06504.DAT). Both are ASCII records in the encodings of
// the incident record: texts, numbers as decimal digits, NFPA 901 codes as
// digit characters.
inline constexpr std::size_t CIVILIAN_CASUALTY_RECORD_LENGTH = 110;
inline constexpr std::size_t FIRE_SERVICE_CASUALTY_RECORD_LENGTH = 100;
inline constexpr std::size_t CIVILIAN_CASUALTY_UNUSED_OFFSET = 104;
inline constexpr std::size_t CIVILIAN_CASUALTY_UNUSED_LENGTH = 6;
inline constexpr std::size_t FIRE_SERVICE_CASUALTY_UNUSED_OFFSET = 98;
inline constexpr std::size_t FIRE_SERVICE_CASUALTY_UNUSED_LENGTH = 2;

// The key of a casualty record and of the entries of its .IDX file: the
// report number and the casualty number as 3 digits. Casualty numbers of one
// report run 001, 002, ... through both casualty files together.
inline constexpr std::size_t CASUALTY_INDEX_KEY_LENGTH = 11;

// The fields in record order. As in the incident record, texts hold their
// characters as stored (full width), digits fields the number they read as
// (blanks read 0), codes one number 0 to 9 per digit. A default record has
// blank texts, zero numbers and codes and blank unused bytes.
struct CivilianCasualtyRecord {
  std::string casualty_key = std::string(11, ' ');
  std::string report_number = std::string(8, ' ');
  int casualty_number = 0;
  std::string last_name = std::string(10, ' ');
  std::string first_name = std::string(9, ' ');
  char middle_initial = ' ';
  std::string birth_month = std::string(2, ' ');
  std::string birth_day = std::string(2, ' ');
  std::string birth_year = std::string(2, ' ');
  int age = 0;
  int injury_time = 0;  // hhmm
  std::string address = std::string(25, ' ');
  int phone_area = 0;
  int phone_exchange = 0;
  int phone_line = 0;
  char sex = ' ';
  int casualty_type = 0;  // 1 fire, 2 action, 3 EMS
  int severity = 0;       // 1 injury, 2 death
  int affiliation = 0;    // 2 other emergency person, 3 civilian
  CodeDigits<1> structure_familiarity;
  CodeDigits<1> location_at_ignition;
  CodeDigits<1> condition_before_injury;
  CodeDigits<1> condition_preventing_escape;
  CodeDigits<1> activity_at_time;
  CodeDigits<1> cause_of_injury;
  CodeDigits<1> nature_of_injury;
  CodeDigits<1> body_part_injured;
  CodeDigits<1> disposition;
  char additional_report = ' ';
  char status_mark = ' ';  // ' ', 'C' or 'D' (incident_master_record.h)

  // Bytes 104 to 109, kept as read.
  std::string unused = std::string(CIVILIAN_CASUALTY_UNUSED_LENGTH, ' ');

  bool operator==(const CivilianCasualtyRecord&) const = default;
};

struct FireServiceCasualtyRecord {
  std::string casualty_key = std::string(11, ' ');
  std::string report_number = std::string(8, ' ');
  int casualty_number = 0;
  // The date of injury as the number mmddyy: July 4, 1988 is 70488, five
  // digits, since its month has one. Pad it to 6 digits before cutting it
  // into month, day and year.
  int injury_date = 0;
  int injury_time = 0;  // hhmm
  std::string name = std::string(20, ' ');
  CodeDigits<1> casualty_type;
  int age = 0;
  char sex = ' ';
  CodeDigits<1> case_severity;
  CodeDigits<2> primary_symptom;
  CodeDigits<2> primary_body_part;
  CodeDigits<1> taken_to;
  CodeDigits<1> assignment;
  CodeDigits<1> prior_responses;
  CodeDigits<1> physical_condition;
  CodeDigits<1> status_before_alarm;
  CodeDigits<2> firefighter_activity;
  CodeDigits<2> injury_place;
  CodeDigits<3> injury_cause;
  CodeDigits<1> medical_care;
  CodeDigits<1> coat_worn;
  CodeDigits<1> coat_status;
  CodeDigits<1> coat_problem;
  CodeDigits<1> trousers_worn;
  CodeDigits<1> trousers_status;
  CodeDigits<1> trousers_problem;
  CodeDigits<1> boots_worn;
  CodeDigits<1> boots_status;
  CodeDigits<1> boots_problem;
  CodeDigits<1> helmet_worn;
  CodeDigits<1> helmet_status;
  CodeDigits<1> helmet_problem;
  // Face protection and gloves have no status.
  CodeDigits<1> face_protection_worn;
  CodeDigits<1> face_protection_problem;
  CodeDigits<1> breathing_apparatus_worn;
  CodeDigits<1> breathing_apparatus_status;
  CodeDigits<2> breathing_apparatus_problem;
  CodeDigits<1> gloves_worn;
  CodeDigits<1> gloves_problem;
  CodeDigits<1> special_equipment_worn;
  CodeDigits<1> special_equipment_status;
  CodeDigits<1> special_equipment_problem;
  char status_mark = ' ';  // ' ', 'C' or 'D' (incident_master_record.h)

  // Bytes 98 and 99, kept as read.
  std::string unused = std::string(FIRE_SERVICE_CASUALTY_UNUSED_LENGTH, ' ');

  bool operator==(const FireServiceCasualtyRecord&) const = default;
};

// Decoders take exactly one record (110 or 100 bytes; any other length is
// std::invalid_argument) and accept any byte values. Encoders give exactly
// the record length: texts blank-padded or cut, digits fields of 2 or more
// with leading zeros, single digits and code digits as their digit, the
// one-character fields and the unused bytes as held. Bytes whose digits
// fields hold digits decode and encode to the same bytes; a digits field
// that held blanks or other characters comes back as zeros.
CivilianCasualtyRecord decode_civilian_casualty(std::string_view bytes);
std::string encode_civilian_casualty(const CivilianCasualtyRecord& record);
FireServiceCasualtyRecord decode_fire_service_casualty(std::string_view bytes);
std::string encode_fire_service_casualty(const FireServiceCasualtyRecord& record);

// The 11-character key of a casualty: the report number blank-padded or cut
// to 8, then the casualty number as 3 digits ("123   00" and 7 give
// "123   00007"). A casualty number outside 0 to 999 is std::out_of_range.
std::string make_casualty_key(std::string_view report_number, int casualty_number);

}  // namespace firedesk
