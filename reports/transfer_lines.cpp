#include "reports/transfer_lines.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "foundation/text.h"
#include "records/fixed_fields.h"
#include "records/transfer_line_file.h"

namespace firedesk {

namespace {

constexpr int KIND_WIDTH = 2;
constexpr int KEY_WIDTH = 13;
constexpr int DEPARTMENT_ID_WIDTH = 5;
constexpr int INCIDENT_NUMBER_WIDTH = 6;
constexpr int EXPOSURE_WIDTH = 2;
// The fields of every kind end at character 79; character 80 is the code.
constexpr std::size_t FIELDS_END = TRANSFER_LINE_LENGTH - 1;

// The magnitude of a number as `width` digits with leading zeros, cut to
// its last `width` digits, as format_zero_padded gives it, written at `out`.
FIREDESK_FIELD_ACCESS void write_zero_padded(char* out, int value, std::size_t width) {
  long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  for (std::size_t at = width; at-- > 0; magnitude /= 10) out[at] = static_cast<char>('0' + magnitude % 10);
}

// `text` cut or blank-filled to `width`, written at `out`.
FIREDESK_FIELD_ACCESS void write_padded(char* out, std::string_view text, std::size_t width) {
  const std::size_t kept = std::min(text.size(), width);
  if (kept != 0) std::memcpy(out, text.data(), kept);
  std::memset(out + kept, ' ', width - kept);
}

// A line is built field by field from character 1, each field cut or
// blank-filled to its width, so that the characters of a field stay where
// the receiving office reads them whatever the value. It is written in
// place into the caller's text, made one line long first: a writer of many
// lines reuses its storage from line to line, and no field grows it. Its
// field writers are inlined into each line's builder, where the widths are
// constants (some 150,000 lines a month, each of a dozen or more fields).
class LineBuilder {
 public:
  LineBuilder(std::string& buffer, std::string_view kind, std::string_view key) : text_(buffer) {
    text_.resize(TRANSFER_LINE_LENGTH);
    text(kind, KIND_WIDTH);
    text(key, KEY_WIDTH);
  }

  // A text field, padded or as stored: its characters cut or filled with
  // blanks to the width.
  FIREDESK_FIELD_ACCESS LineBuilder& text(std::string_view value, int width) {
    write_padded(field(width), value, static_cast<std::size_t>(width));
    return *this;
  }
  FIREDESK_FIELD_ACCESS LineBuilder& character(char value) {
    *field(1) = value;
    return *this;
  }
  FIREDESK_FIELD_ACCESS LineBuilder& blanks(int width) { return text(std::string_view(), width); }

  // A one-digit field: the number's text without sign, cut to one character.
  FIREDESK_FIELD_ACCESS LineBuilder& digit(int value) {
    if (value >= 0 && value <= 9) return character(static_cast<char>('0' + value));
    return text(number_to_text(value, Edition::reports, Precision::double_precision), 1);
  }
  // A number as `width` digits with leading zeros, its magnitude cut to the
  // last `width` digits.
  FIREDESK_FIELD_ACCESS LineBuilder& digits(int value, int width) {
    write_zero_padded(field(width), value, static_cast<std::size_t>(width));
    return *this;
  }
  // The same, but blanks for 0: a time, zip code or census tract of 0 was
  // never filled in.
  FIREDESK_FIELD_ACCESS LineBuilder& digits_or_blanks(int value, int width) {
    return value == 0 ? blanks(width) : digits(value, width);
  }
  template <std::size_t N>
  FIREDESK_FIELD_ACCESS LineBuilder& code(const CodeDigits<N>& value) {
    // Every digit read from a record is 0 to 9 and is written as such, the
    // code at once; one held in memory may be anything, written as digit()
    // writes it.
    bool plain = true;
    for (std::size_t i = 0; i < N; ++i) plain = plain && value.digits[i] <= 9;
    if (!plain) {
      for (std::size_t i = 0; i < N; ++i) digit(value.digits[i]);
      return *this;
    }
    char* out = field(static_cast<int>(N));
    for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<char>('0' + value.digits[i]);
    return *this;
  }
  // A telephone number as its 3, 3 and 4 digits; ten blanks when all ten are
  // zeros (no number was given).
  LineBuilder& phone_or_blanks(int area, int exchange, int line) {
    const std::size_t start = length_;
    phone(area, exchange, line);
    if (std::string_view(text_.data() + start, 10).find_first_not_of('0') == std::string_view::npos) {
      std::memset(text_.data() + start, ' ', 10);
    }
    return *this;
  }
  LineBuilder& phone(int area, int exchange, int line) { return digits(area, 3).digits(exchange, 3).digits(line, 4); }

  // Whether its characters from..to (counted from 1) are all blank: a line
  // whose fields are all blank is not sent.
  bool blank_between(std::size_t from, std::size_t to) const {
    return std::string_view(text_).substr(from - 1, to - from + 1).find_first_not_of(' ') == std::string_view::npos;
  }

  void finish(char transaction) {
    // Each kind's widths add up to 79; anything else is a fault in a layout
    // below, never in the data.
    if (length_ != FIELDS_END) throw_misplaced(length_);
    text_[FIELDS_END] = transaction;
  }

 private:
  // The place of the next field of `width` characters. A field that would
  // run into the transaction code is a layout fault, caught before a byte
  // of it is written.
  FIREDESK_FIELD_ACCESS char* field(int width) {
    const std::size_t at = length_;
    length_ += static_cast<std::size_t>(width);
    if (length_ > FIELDS_END) [[unlikely]] {
      throw_misplaced(length_);
    }
    return text_.data() + at;
  }
  [[noreturn]] void throw_misplaced(std::size_t length) const {
    throw std::logic_error("transfer line of kind " + text_.substr(0, KIND_WIDTH) + " has " + std::to_string(length) +
                           " characters before its transaction code");
  }

  std::string& text_;
  std::size_t length_ = 0;
};

// Mutual aid received is "1", given "2"; a blank or any other mark is sent
// as a blank, no mutual aid to report.
char mutual_aid_character(char mutual_aid) {
  switch (mutual_aid) {
    case 'R':
      return '1';
    case 'G':
      return '2';
    default:
      return ' ';
  }
}

// Male is "1", female "2"; any other mark is sent as a blank, not reported.
char sex_character(char sex) {
  switch (sex) {
    case 'M':
      return '1';
    case 'F':
      return '2';
    default:
      return ' ';
  }
}

bool is_fire(const IncidentMasterRecord& incident) { return incident.situation_found.digit(0) == 1; }

// The fire details are sent for a fire except situations 14 and 15, the
// structure details for a structure fire (11) only.
bool carries_fire_details(const IncidentMasterRecord& incident) {
  const int second = incident.situation_found.digit(1);
  return is_fire(incident) && second != 4 && second != 5;
}
bool carries_structure_details(const IncidentMasterRecord& incident) { return incident.situation_found.value() == 11; }

// A birth month or year of "00" means not known, and is sent as blanks.
void blank_unknown_birth_part(std::string& part) {
  if (pad_right(part, 2) == "00") part = "  ";
}

template <std::size_t N>
bool any_digit(const CodeDigits<N>& code) {
  for (std::size_t i = 0; i < N; ++i) {
    if (code.digit(i) != 0) return true;
  }
  return false;
}

// Whether line 20 carries any number other than 0, counting the details
// whether or not they are blanked on the line: a change report sends line 20
// only then, since a change to nothing but zeros has nothing to send.
bool casualty_summary_has_numbers(const IncidentMasterRecord& r) {
  return r.fire_service_injuries != 0 || r.other_injuries != 0 || r.fire_service_fatalities != 0 ||
         r.other_fatalities != 0 || any_digit(r.complex) || any_digit(r.mobile_property_type) ||
         any_digit(r.area_of_origin) || any_digit(r.equipment_involved) || any_digit(r.heat_of_ignition_form) ||
         any_digit(r.material_ignited_type) || any_digit(r.material_ignited_form) ||
         any_digit(r.extinguishment_method) || any_digit(r.level_of_origin) ||
         digits_value(r.estimated_dollar_loss) != 0 || any_digit(r.number_of_stories) ||
         any_digit(r.construction_type) || any_digit(r.flame_damage_extent) || any_digit(r.smoke_damage_extent) ||
         any_digit(r.detector_performance) || any_digit(r.sprinkler_performance) || any_digit(r.smoke_material_type) ||
         any_digit(r.smoke_travel_avenue) || r.uninterpreted_digits != 0;
}

bool has_casualty_reports(const IncidentMasterRecord& incident) {
  // Widened: the counts of a record built in memory may hold any int.
  return static_cast<long long>(incident.civilian_report_count) + incident.fire_service_report_count > 0;
}

}  // namespace

std::string transfer_key(std::string_view fire_department_id, std::string_view report_number) {
  // Thirteen characters: held in the string itself, never allocated.
  char report[REPORT_NUMBER_LENGTH];
  write_padded(report, report_number, REPORT_NUMBER_LENGTH);
  std::string key(KEY_WIDTH, ' ');
  write_padded(key.data(), fire_department_id, DEPARTMENT_ID_WIDTH);
  write_zero_padded(key.data() + DEPARTMENT_ID_WIDTH, incident_number_of(std::string_view(report, sizeof report)),
                    INCIDENT_NUMBER_WIDTH);
  std::memcpy(key.data() + DEPARTMENT_ID_WIDTH + INCIDENT_NUMBER_WIDTH, report + REPORT_NUMBER_LENGTH - EXPOSURE_WIDTH,
              EXPOSURE_WIDTH);
  return key;
}

char transaction_code(char status_mark) {
  switch (status_mark) {
    case STATUS_DELETE:
      return '1';
    case STATUS_CHANGE:
      return '2';
    default:
      return ' ';
  }
}

namespace {

// Each builder writes its line into `text`, cut to nothing first; one that
// may send no line says whether it built one.
void build_incident_line(std::string& text, const IncidentMasterRecord& r, std::string_view key, char code) {
  LineBuilder line(text, "10", key);
  line.text(r.incident_month, 2).text(r.incident_day, 2).text(r.incident_year, 2);  // 16-21
  line.digit(r.day_of_week);                                                        // 22
  line.digits(r.alarm_time, 4).digits(r.arrival_time, 4);                           // 23-30
  line.digits_or_blanks(r.in_service_time, 4);                                      // 31-34
  line.code(r.situation_found).code(r.action_taken);                                // 35-37
  line.character(mutual_aid_character(r.mutual_aid));                               // 38
  line.code(r.fixed_property_use);                                                  // 39-41
  if (r.situation_found.digit(0) >= 2) {
    line.blanks(2);  // 42-43: no ignition factor for what was not a fire
  } else {
    line.code(r.ignition_factor);
  }
  line.text(r.incident_address, 21);         // 44-64
  line.digits_or_blanks(r.zip_code, 5);      // 65-69
  line.blanks(4);                            // 70-73
  line.digits_or_blanks(r.census_tract, 6);  // 74-79
  line.finish(code);
}

bool build_occupant_line(std::string& text, const IncidentMasterRecord& r, std::string_view key, char code) {
  LineBuilder line(text, "11", key);
  line.text(r.occupant_name, 20);                                                                 // 16-35
  line.phone_or_blanks(r.occupant_phone_area, r.occupant_phone_exchange, r.occupant_phone_line);  // 36-45
  line.text(r.room_or_apt, 5);                                                                    // 46-50
  line.blanks(29);                                                                                // 51-79
  if (line.blank_between(16, 50)) return false;
  line.finish(code);
  return true;
}

bool build_owner_line(std::string& text, const IncidentMasterRecord& r, std::string_view key, char code) {
  LineBuilder line(text, "12", key);
  line.text(r.owner_name, 20);                                                           // 16-35
  line.text(r.owner_address, 25);                                                        // 36-60
  line.phone_or_blanks(r.owner_phone_area, r.owner_phone_exchange, r.owner_phone_line);  // 61-70
  line.blanks(9);                                                                        // 71-79
  if (line.blank_between(16, 70)) return false;
  line.finish(code);
  return true;
}

void build_alarm_line(std::string& text, const IncidentMasterRecord& r, std::string_view key, char code) {
  LineBuilder line(text, "13", key);
  line.code(r.alarm_method);            // 16
  line.text(r.inspection_district, 3);  // 17-19
  const std::size_t first = r.shift.find_first_not_of(' ');
  line.character(first == std::string::npos ? ' ' : r.shift[first]);  // 20
  if (r.alarm_count == 0) {
    line.blanks(1);  // 21
  } else {
    line.digit(r.alarm_count);
  }
  line.digits(r.personnel_responding, 3).digits(r.engines_responding, 3);                // 22-27
  line.digits(r.aerial_apparatus_responding, 3).digits(r.other_vehicles_responding, 3);  // 28-33
  line.blanks(46);                                                                       // 34-79
  line.finish(code);
}

void build_casualty_summary_line(std::string& text, const IncidentMasterRecord& r, std::string_view key, char code) {
  LineBuilder line(text, "20", key);
  line.digits(r.fire_service_injuries, 3).digits(r.other_injuries, 3);      // 16-21
  line.digits(r.fire_service_fatalities, 3).digits(r.other_fatalities, 3);  // 22-27
  if (carries_fire_details(r)) {                                            // 28-52
    line.code(r.complex).code(r.mobile_property_type).code(r.area_of_origin).code(r.equipment_involved);
    line.code(r.heat_of_ignition_form).code(r.material_ignited_type).code(r.material_ignited_form);
    line.code(r.extinguishment_method).code(r.level_of_origin);
    line.text(r.estimated_dollar_loss, 9);
  } else {
    line.blanks(25);
  }
  if (carries_structure_details(r)) {  // 53-63
    line.code(r.number_of_stories).code(r.construction_type).code(r.flame_damage_extent);
    line.code(r.smoke_damage_extent).code(r.detector_performance).code(r.sprinkler_performance);
    line.code(r.smoke_material_type).code(r.smoke_travel_avenue);
    line.digits(r.uninterpreted_digits, 2);
  } else {
    line.blanks(11);
  }
  line.blanks(16);  // 64-79
  line.finish(code);
}

void build_civilian_person_line(std::string& text, CivilianCasualtyRecord& c, std::string_view key, char code) {
  blank_unknown_birth_part(c.birth_month);
  blank_unknown_birth_part(c.birth_year);
  LineBuilder line(text, "50", key);
  line.digits(c.casualty_number, 3);                                             // 16-18
  line.text(c.last_name, 10).text(c.first_name, 9).character(c.middle_initial);  // 19-38
  line.text(c.birth_month, 2).text(c.birth_year, 2);                             // 39-42
  line.digits(c.age, 2).digits(c.injury_time, 4);                                // 43-48
  line.blanks(31);                                                               // 49-79
  line.finish(code);
}

void build_civilian_details_line(std::string& text, const CivilianCasualtyRecord& c, std::string_view key, char code) {
  LineBuilder line(text, "51", key);
  line.digits(c.casualty_number, 3);                                                                // 16-18
  line.text(c.address, 25);                                                                         // 19-43
  line.phone(c.phone_area, c.phone_exchange, c.phone_line);                                         // 44-53
  line.character(sex_character(c.sex));                                                             // 54
  line.digit(c.casualty_type).digit(c.severity).digit(c.affiliation);                               // 55-57
  line.code(c.structure_familiarity).code(c.location_at_ignition).code(c.condition_before_injury);  // 58-60
  line.code(c.condition_preventing_escape).code(c.activity_at_time).code(c.cause_of_injury);        // 61-63
  line.code(c.nature_of_injury).code(c.body_part_injured).code(c.disposition);                      // 64-66
  line.blanks(13);                                                                                  // 67-79
  line.finish(code);
}

void build_fire_service_injury_line(std::string& text, const FireServiceCasualtyRecord& c, std::string_view key,
                                    char code) {
  LineBuilder line(text, "52", key);
  line.digits(c.casualty_number, 3);                                             // 16-18
  line.digits(c.injury_date, 6).digits(c.injury_time, 4);                        // 19-28
  line.text(c.name, 20);                                                         // 29-48
  line.code(c.casualty_type);                                                    // 49
  line.digits(c.age, 2);                                                         // 50-51
  line.character(sex_character(c.sex));                                          // 52
  line.code(c.case_severity).code(c.primary_symptom).code(c.primary_body_part);  // 53-57
  line.code(c.taken_to).code(c.assignment).code(c.prior_responses);              // 58-60
  line.code(c.physical_condition).code(c.status_before_alarm);                   // 61-62
  line.code(c.firefighter_activity).code(c.injury_place).code(c.injury_cause);   // 63-69
  line.code(c.medical_care);                                                     // 70
  line.blanks(9);                                                                // 71-79
  line.finish(code);
}

void build_protective_equipment_line(std::string& text, const FireServiceCasualtyRecord& c, std::string_view key,
                                     char code) {
  LineBuilder line(text, "53", key);
  line.digits(c.casualty_number, 3);                                                                       // 16-18
  line.code(c.coat_worn).code(c.coat_status).code(c.coat_problem);                                         // 19-21
  line.code(c.trousers_worn).code(c.trousers_status).code(c.trousers_problem);                             // 22-24
  line.code(c.boots_worn).code(c.boots_status).code(c.boots_problem);                                      // 25-27
  line.code(c.helmet_worn).code(c.helmet_status).code(c.helmet_problem);                                   // 28-30
  line.code(c.face_protection_worn).code(c.face_protection_problem);                                       // 31-32
  line.code(c.breathing_apparatus_worn).code(c.breathing_apparatus_status);                                // 33-34
  line.code(c.breathing_apparatus_problem);                                                                // 35-36
  line.code(c.gloves_worn).code(c.gloves_problem);                                                         // 37-38
  line.code(c.special_equipment_worn).code(c.special_equipment_status).code(c.special_equipment_problem);  // 39-41
  line.blanks(38);                                                                                         // 42-79
  line.finish(code);
}

}  // namespace

TransferLine incident_transfer_line(const IncidentMasterRecord& r, std::string_view key, char code) {
  TransferLine line;
  build_incident_line(line.text, r, key, code);
  return line;
}

std::optional<TransferLine> occupant_transfer_line(const IncidentMasterRecord& r, std::string_view key, char code) {
  TransferLine line;
  if (!build_occupant_line(line.text, r, key, code)) return std::nullopt;
  return line;
}

std::optional<TransferLine> owner_transfer_line(const IncidentMasterRecord& r, std::string_view key, char code) {
  TransferLine line;
  if (!build_owner_line(line.text, r, key, code)) return std::nullopt;
  return line;
}

TransferLine alarm_transfer_line(const IncidentMasterRecord& r, std::string_view key, char code) {
  TransferLine line;
  build_alarm_line(line.text, r, key, code);
  return line;
}

TransferLine casualty_summary_transfer_line(const IncidentMasterRecord& r, std::string_view key, char code) {
  TransferLine line;
  build_casualty_summary_line(line.text, r, key, code);
  return line;
}

TransferLine civilian_person_transfer_line(CivilianCasualtyRecord& c, std::string_view key, char code) {
  TransferLine line;
  build_civilian_person_line(line.text, c, key, code);
  return line;
}

TransferLine civilian_details_transfer_line(const CivilianCasualtyRecord& c, std::string_view key, char code) {
  TransferLine line;
  build_civilian_details_line(line.text, c, key, code);
  return line;
}

TransferLine fire_service_injury_transfer_line(const FireServiceCasualtyRecord& c, std::string_view key, char code) {
  TransferLine line;
  build_fire_service_injury_line(line.text, c, key, code);
  return line;
}

TransferLine protective_equipment_transfer_line(const FireServiceCasualtyRecord& c, std::string_view key, char code) {
  TransferLine line;
  build_protective_equipment_line(line.text, c, key, code);
  return line;
}

void send_report_transfer_lines(const IncidentMasterRecord& incident, std::string_view key, TransferLine& line,
                                const std::function<void(const TransferLine&)>& send) {
  const char code = transaction_code(incident.status_mark);
  build_incident_line(line.text, incident, key, code);
  send(line);
  // A delete report only names the report that the office is to delete.
  if (incident.status_mark == STATUS_DELETE) return;
  if (build_occupant_line(line.text, incident, key, code)) send(line);
  if (build_owner_line(line.text, incident, key, code)) send(line);
  build_alarm_line(line.text, incident, key, code);
  send(line);
  // A department that gave mutual aid sends neither the casualty summary nor
  // the casualties of the report.
  if (incident.mutual_aid == 'G') return;
  if ((is_fire(incident) || has_casualty_reports(incident)) &&
      (incident.status_mark != STATUS_CHANGE || casualty_summary_has_numbers(incident))) {
    build_casualty_summary_line(line.text, incident, key, code);
    send(line);
  }
}

std::vector<TransferLine> report_transfer_lines(const IncidentMasterRecord& incident, std::string_view key) {
  std::vector<TransferLine> lines;
  TransferLine line;
  send_report_transfer_lines(incident, key, line, [&](const TransferLine& sent) { lines.push_back(sent); });
  return lines;
}

bool report_transfers_casualties(const IncidentMasterRecord& incident) {
  return incident.status_mark != STATUS_DELETE && incident.mutual_aid != 'G';
}

void append_transfer_line_record(std::string& record, const TransferLine& line) {
  // The two bytes after the line are not read; they are written as blanks.
  const std::size_t start = record.size();
  record.resize(start + TRANSFER_LINE_RECORD_LENGTH, ' ');
  write_padded(record.data() + start, line.text, TRANSFER_LINE_LENGTH);
}

std::string encode_transfer_line_record(const TransferLine& line) {
  std::string record;
  record.reserve(TRANSFER_LINE_RECORD_LENGTH);
  append_transfer_line_record(record, line);
  return record;
}

}  // namespace firedesk
