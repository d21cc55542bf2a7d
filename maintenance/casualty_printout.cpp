/*
 * Prints one casualty, civilian or fire service, as a report laid out by column. Both print
 * functions wrap the printer and the code table in a PrintoutLines, print the shared heading, then
 * place labels and values in reading order. Coded answers appear as their digits followed by a
 * description found through a seven-digit base key and the code. The civilian report walks a table
 * of items, while the fire service report calls a row helper for each item and ends with the
 * protective equipment. The order of the calls is the order on paper, so moving one moves its
 * line.
 */
#include "maintenance/casualty_printout.h"

#include <string>
#include <string_view>

#include "foundation/print_mask.h"
#include "foundation/text.h"
#include "maintenance/printout_lines.h"
#include "records/fixed_fields.h"

namespace firedesk {

namespace {

constexpr int CIVILIAN_CODE_COLUMN = 35;
constexpr int CIVILIAN_DESCRIPTION_COLUMN = 41;
constexpr int CIVILIAN_TRAILING_LINES = 13;
constexpr int FIRE_SERVICE_DESCRIPTION_COLUMN = 36;

// Takes the last `width` characters of the integer mask, so a width of 2 gives a two-column
// number. The width must not exceed the mask's length: the unsigned subtraction would wrap round
// and substr would throw.
std::string mask(int value, std::size_t width) {
  return format_with_mask(value, MASK_INTEGER.substr(MASK_INTEGER.size() - width));
}

void print_casualty_heading(PrintoutLines& lines, char status_mark, const PrintoutHeading& heading,
                            std::string_view kind) {
  lines.at(3, "CASUALTY REPORT:")
      .at(19, heading.fire_department_name)
      .at(51, "FDID:")
      .at(57, heading.fire_department_id);
  // A mark without a word leaves column 63 empty, and the kind still starts at column 71.
  if (!status_word(status_mark).empty()) lines.at(63, status_word(status_mark));
  lines.at(71, kind);
  lines.end_line();
  // The first end_line closes the heading and this one leaves an empty line under it.
  lines.end_line();
}

// The incident number right-aligned in six columns, then at once "-" and the
// exposure number, from the casualty's key.
std::string casualty_report_number(std::string_view casualty_key) {
  // The incident number goes through a number and loses its leading zeros, while the exposure is
  // copied as text and keeps them. A key "00012301005" gives 123 right-aligned, then "-01"; its
  // last three characters, "005", are the casualty number that the reports print separately.
  return mask(digits_value(casualty_key.substr(0, 6)), 6) + "-" + std::string(casualty_key.substr(6, 2));
}

std::string_view casualty_type_word(int casualty_type) {
  switch (casualty_type) {
    case 1:
      return "FIRE";
    case 2:
      return "ACTION";
    case 3:
      return "EMS";
    // An unknown type gives empty text, so the report shows the label with nothing after it
    // instead of failing.
    default:
      return "";
  }
}

std::string_view severity_word(int severity) {
  switch (severity) {
    case 1:
      return "INJURY";
    case 2:
      return "DEATH";
    default:
      return "";
  }
}

// One coded line of the civilian report. The member pointer names the field to read, so a single
// loop can print every item from any record.
struct CivilianItem {
  std::string_view label;
  std::string_view base_key;
  const CodeDigits<1> CivilianCasualtyRecord::*code;
};

// The items print in this order. Adding or removing one changes the length of the report, so
// CIVILIAN_TRAILING_LINES has to change with it if the spacing between reports is to stay the
// same.
constexpr CivilianItem CIVILIAN_ITEMS[] = {
    {"FAMILIARITY WITH STRUCTURE", "2041100", &CivilianCasualtyRecord::structure_familiarity},
    {"LOCATION AT IGNITION", "2042100", &CivilianCasualtyRecord::location_at_ignition},
    {"CONDITION BEFORE INJURY", "2043100", &CivilianCasualtyRecord::condition_before_injury},
    {"CONDITION PREVENTING ESCAPE", "2051100", &CivilianCasualtyRecord::condition_preventing_escape},
    {"ACTIVITY AT TIME", "2052100", &CivilianCasualtyRecord::activity_at_time},
    {"CAUSE OF INJURY", "2053100", &CivilianCasualtyRecord::cause_of_injury},
    {"NATURE OF INJURY", "2061100", &CivilianCasualtyRecord::nature_of_injury},
    {"PART OF BODY INJURED", "2062100", &CivilianCasualtyRecord::body_part_injured},
    {"DISPOSITION", "2063100", &CivilianCasualtyRecord::disposition},
};

// A fire service code: one digit at column 34, two at 33, three at 32, its
// description at 36.
void fire_service_code(PrintoutLines& lines, std::string_view code, std::string_view base_key) {
  // Subtracting the length right-aligns the code: its last digit falls in column 34 whatever its
  // size, and column 35 stays blank before the description.
  lines.at(35 - static_cast<int>(code.size()), code);
  lines.description(FIRE_SERVICE_DESCRIPTION_COLUMN, base_key, code);
}

// No end_line is called here or by the callers between rows; moving on to the next line is left to
// PrintoutLines. An explicit end_line after a row is what sets groups apart.
void fire_service_row(PrintoutLines& lines, std::string_view label, std::string_view code, std::string_view base_key) {
  lines.at(3, label);
  fire_service_code(lines, code, base_key);
}

// A code and the base key of its descriptions. Both are views, so the text behind them must
// outlive the call they are passed to.
struct EquipmentLine {
  std::string_view code;
  std::string_view base_key;
};

// Prints two or three rows for one piece of equipment: worn, status and type of problem. A null
// `status` means the item has no status, and its row is left out entirely rather than printed
// empty.
void equipment_item(PrintoutLines& lines, std::string_view label, EquipmentLine worn, const EquipmentLine* status,
                    EquipmentLine problem) {
  lines.at(4, label);
  fire_service_code(lines, worn.code, worn.base_key);
  if (status != nullptr) {
    lines.at(6, "STATUS");
    fire_service_code(lines, status->code, status->base_key);
  }
  lines.at(6, "TYPE PROBLEM");
  fire_service_code(lines, problem.code, problem.base_key);
}

// Prints eight items with an end_line between neighbours and none after the last, so the report
// ends on the final description.
void print_protective_equipment(PrintoutLines& lines, const FireServiceCasualtyRecord& casualty) {
  lines.at(3, "PROTECTIVE EQUIPMENT");
  lines.end_line();
  lines.end_line();
  const auto item = [&lines](std::string_view label, const CodeDigits<1>& worn, std::string_view worn_key,
                             const CodeDigits<1>* status, std::string_view status_key, const std::string& problem,
                             std::string_view problem_key) {
    // The texts are held in locals because EquipmentLine only views them; they have to last until
    // equipment_item returns. The problem text is an argument of the caller and lives until that
    // call is finished.
    const std::string worn_text = worn.text();
    const std::string status_text = status != nullptr ? status->text() : std::string();
    const EquipmentLine status_line{status_text, status_key};
    equipment_item(lines, label, {worn_text, worn_key}, status != nullptr ? &status_line : nullptr,
                   {problem, problem_key});
  };
  item("PROTECTIVE COAT WORN:", casualty.coat_worn, "3080100", &casualty.coat_status, "3080200",
       casualty.coat_problem.text(), "3080300");
  lines.end_line();
  item("PROTECTIVE TROUSERS WORN:", casualty.trousers_worn, "3090100", &casualty.trousers_status, "3090200",
       casualty.trousers_problem.text(), "3090300");
  lines.end_line();
  item("BOOTS/SHOES WORN:", casualty.boots_worn, "3100100", &casualty.boots_status, "3100200",
       casualty.boots_problem.text(), "3100300");
  lines.end_line();
  item("HELMET WORN:", casualty.helmet_worn, "3110100", &casualty.helmet_status, "3110200",
       casualty.helmet_problem.text(), "3110300");
  lines.end_line();
  // Without a status the problem key here ends in 200, yet the gloves, which have no status
  // either, use a key ending in 300. The keys therefore cannot be worked out from the item and are
  // given one by one.
  item("FACE PROTECTION WORN:", casualty.face_protection_worn, "3120100", nullptr, "",
       casualty.face_protection_problem.text(), "3120200");
  lines.end_line();
  item("BREATHING APPARATUS WORN:", casualty.breathing_apparatus_worn, "3130100", &casualty.breathing_apparatus_status,
       "3130200", casualty.breathing_apparatus_problem.text(), "3130300");
  lines.end_line();
  item("GLOVES WORN:", casualty.gloves_worn, "3140100", nullptr, "", casualty.gloves_problem.text(), "3140300");
  lines.end_line();
  item("SPECIAL EQUIPMENT WORN:", casualty.special_equipment_worn, "3150100", &casualty.special_equipment_status,
       "3150200", casualty.special_equipment_problem.text(), "3150300");
}

}  // namespace

void print_civilian_casualty_report(Printer& printer, const CivilianCasualtyRecord& casualty,
                                    const IncidentMasterRecord* incident, const PrintoutHeading& heading,
                                    CodeDescriptionTable& codes) {
  PrintoutLines lines(printer, codes);
  print_casualty_heading(lines, casualty.status_mark, heading, "CIVILIAN");

  // The key is read by position: six characters of incident number, two of exposure and three of
  // casualty number. A key shorter than eight characters makes substr throw.
  const std::string_view key = casualty.casualty_key;
  lines.at(3, "INC NO:").at(11, casualty_report_number(key)).at(22, "CAS NO:").at(30, key.substr(8, 3));
  lines.at(34, "TIME:").at(40, printed_time(casualty.injury_time));
  // The count-and-character constructor turns a one-character field into text. The parentheses
  // matter: with braces the 1 would become a character of its own.
  lines.at(46, "ADDL REPORT:").at(59, std::string(1, casualty.additional_report)).at(61, "INC DATE:");
  if (incident != nullptr) {
    lines.at(71, printed_date(incident->incident_month, incident->incident_day, incident->incident_year));
  }
  lines.end_line();
  lines.end_line();

  lines.at(3, "LAST NAME:").at(14, casualty.last_name).at(31, "FIRST NAME:").at(43, casualty.first_name);
  lines.at(57, "MI:").at(61, std::string(1, casualty.middle_initial)).at(65, "DOB:");
  lines.at(70, printed_date(casualty.birth_month, casualty.birth_day, casualty.birth_year));
  lines.end_line();
  lines.at(3, "ADDRESS:").at(14, casualty.address).at(62, "SEX:").at(67, std::string(1, casualty.sex));
  lines.at(70, "AGE:").at(75, mask(casualty.age, 2));
  lines.end_line();
  lines.at(3, "TELEPHONE:")
      .at(14, printed_telephone(casualty.phone_area, casualty.phone_exchange, casualty.phone_line));
  lines.end_line();
  lines.end_line();

  lines.at(3, "CASUALTY TYPE:").at(18, casualty_type_word(casualty.casualty_type));
  lines.at(27, "SEVERITY:").at(37, severity_word(casualty.severity)).at(47, "AFFILIATION:");
  // Only 2 and 3 have words. Any other value leaves the label bare, but 1 alone also drops an
  // end_line; a value of 0 still gets both.
  if (casualty.affiliation == 2) lines.at(60, "OTHER EMER PERSON");
  if (casualty.affiliation == 3) lines.at(60, "CIVILIAN");
  // An affiliation of 1 leaves the line open, and the empty line that would
  // follow it is what ends it: the report is one line shorter.
  if (casualty.affiliation != 1) lines.end_line();
  lines.end_line();

  lines.at(3, "OTHER INFORMATION:").at(34, "CODE");
  lines.end_line();
  lines.end_line();
  for (const CivilianItem& item : CIVILIAN_ITEMS) {
    // The parentheses are needed because a call binds tighter than `.*`; without them text() would
    // be applied to the member pointer itself.
    const std::string code = (casualty.*item.code).text();
    lines.at(3, item.label).at(CIVILIAN_CODE_COLUMN, code);
    lines.description(CIVILIAN_DESCRIPTION_COLUMN, item.base_key, code);
  }
  for (int line = 0; line < CIVILIAN_TRAILING_LINES; ++line) lines.end_line();
}

// Takes no incident record, because the date it prints is the injury date held in the casualty,
// where the civilian report prints the incident's date.
void print_fire_service_casualty_report(Printer& printer, const FireServiceCasualtyRecord& casualty,
                                        const PrintoutHeading& heading, CodeDescriptionTable& codes) {
  PrintoutLines lines(printer, codes);
  print_casualty_heading(lines, casualty.status_mark, heading, "FIRE SVC");

  const std::string_view key = casualty.casualty_key;
  // The date is stored as a number, so a leading zero is lost and must be put back before it is
  // cut into pairs. 30584 becomes "030584" and splits into 03, 05 and 84; unpadded it would split
  // into 30, 58 and 4.
  const std::string date = format_zero_padded(casualty.injury_date, 6);
  lines.at(3, "INC NO:").at(11, casualty_report_number(key)).at(21, "CAS NO:").at(29, key.substr(8, 3));
  lines.at(33, "DATE:").at(39, printed_date(date.substr(0, 2), date.substr(2, 2), date.substr(4, 2)));
  lines.at(48, "TIME OF INJURY:").at(64, printed_time(casualty.injury_time));
  lines.end_line();
  lines.end_line();
  lines.at(3, "NAME:").at(9, casualty.name).at(32, "AGE:").at(37, mask(casualty.age, 2));
  lines.at(41, "SEX:").at(46, std::string(1, casualty.sex));
  lines.end_line();
  lines.end_line();

  fire_service_row(lines, "TYPE OF CASUALTY", casualty.casualty_type.text(), "3020100");
  fire_service_row(lines, "CASE SEVERITY", casualty.case_severity.text(), "3030100");
  // The apparent symptoms fill several records from 3030200 on.
  const std::string symptom = casualty.primary_symptom.text();
  // Written out instead of using fire_service_row, which looks in a single base key only. Column
  // 33 is where that helper would start a two-digit code.
  lines.at(3, "PRIMARY APPARENT SYMPTOM").at(33, symptom);
  lines.searched_description(FIRE_SERVICE_DESCRIPTION_COLUMN, "3030200", symptom, 8);
  fire_service_row(lines, "PRIMARY PART OF BODY", casualty.primary_body_part.text(), "3040100");
  fire_service_row(lines, "PATIENT TAKEN TO", casualty.taken_to.text(), "3040200");
  lines.end_line();
  fire_service_row(lines, "ASSIGNMENT", casualty.assignment.text(), "3050100");
  fire_service_row(lines, "NO RESPONSES PRIOR TO INJURY", casualty.prior_responses.text(), "3050200");
  fire_service_row(lines, "PHYSICAL CONDITION", casualty.physical_condition.text(), "3050300");
  fire_service_row(lines, "STATUS BEFORE ALARM", casualty.status_before_alarm.text(), "3050400");
  fire_service_row(lines, "FIRE FIGHTER ACTIVITY", casualty.firefighter_activity.text(), "3060100");
  fire_service_row(lines, "WHERE INJURY OCCURRED", casualty.injury_place.text(), "3060200");

  // The cause of injury is described twice: its group (the first digit) on
  // its own line, then the whole code from the group's records.
  const std::string cause = casualty.injury_cause.text();
  lines.at(3, "CAUSE OF FIRE FIGHTER INJURY").at(32, cause);
  lines.description(FIRE_SERVICE_DESCRIPTION_COLUMN, "3070100", cause.substr(0, 1));
  // The group digit is set into the key: a cause of "250" is looked up from "3070120", after its
  // group "2" was described from "3070100".
  lines.searched_description(FIRE_SERVICE_DESCRIPTION_COLUMN, "30701" + cause.substr(0, 1) + "0", cause, 3);
  fire_service_row(lines, "MEDICAL CARE PROVIDED", casualty.medical_care.text(), "3070200");
  lines.end_line();
  print_protective_equipment(lines, casualty);
}

}  // namespace firedesk
