/*
 * Prints one incident record as a form with fixed columns. print_incident_report derives from the
 * situation code whether the incident is a fire or a structure fire, then has each group of rows
 * printed from the heading down to the signatures. The groups write through one shared
 * PrintoutLines, so their order is the order on paper and each must end its last line before the
 * next begins. The deletion edition uses the same rows with a few differences in the heading and
 * situation groups.
 */
#include "maintenance/incident_printout.h"

#include <string_view>

#include "foundation/print_mask.h"
#include "foundation/text.h"
#include "maintenance/printout_lines.h"
#include "records/fixed_fields.h"

namespace firedesk {

namespace {

// The rows that only a fire (or only a structure fire) fills in: for any
// other incident the row is its label alone.
class IncidentRows {
 public:
  // Keeps a reference to the caller's lines, so the object must not outlive them. Two of these
  // with different conditions can write to the same lines by turns.
  IncidentRows(PrintoutLines& lines, bool condition) : lines_(lines), condition_(condition) {}

  // Prints the label in either case. The code and its description, looked up under `base_key`,
  // follow only when the condition holds.
  void row(int label_column, std::string_view label, int code_column, std::string_view code,
           std::string_view base_key) {
    lines_.at(label_column, label);
    if (!condition_) {
      // The row is ended here after the label alone, so the next one starts on a new line.
      lines_.end_line();
      return;
    }
    lines_.at(code_column, code);
    // description() also ends the line, which is why no end_line() follows; a further one would
    // leave a blank row.
    lines_.description(30, base_key, code);
  }

 private:
  PrintoutLines& lines_;
  bool condition_;
};

// Takes the last `width` characters of the integer mask, so a width of 3 formats with a mask of
// three positions. The width must not exceed the length of MASK_INTEGER, because the unsigned
// subtraction would wrap.
std::string mask(int value, std::size_t width) {
  return format_with_mask(value, MASK_INTEGER.substr(MASK_INTEGER.size() - width));
}

void print_heading_rows(PrintoutLines& lines, const IncidentMasterRecord& incident, const PrintoutHeading& heading,
                        IncidentReportEdition edition) {
  lines.end_line();
  lines.at(2, "INCIDENT REPORT:")
      .at(19, heading.fire_department_name)
      .at(51, "FDID:")
      .at(57, heading.fire_department_id);
  // DELETED takes the place of the status word, since both are printed at column 64. A record
  // whose mark has no word leaves the place blank.
  if (edition == IncidentReportEdition::deletion) {
    lines.at(64, "DELETED");
  } else if (!status_word(incident.status_mark).empty()) {
    lines.at(64, status_word(incident.status_mark));
  }
  lines.end_line();
  lines.end_line();
  const std::string_view report_number = incident.report_number;
  // The first six characters are the incident number and the last two the exposure. Incident 123
  // with exposure 4 is kept as "123   04" and printed as "123" and "04". The string must hold at
  // least six characters, or the second substr() throws.
  lines.at(2, "INC NO").at(9, report_number.substr(0, 6)).at(16, "EXP NO").at(23, report_number.substr(6, 2));
  lines.at(26, "DATE").at(31, printed_date(incident.incident_month, incident.incident_day, incident.incident_year));
  lines.at(40, "DAY").at(43, plain_number(incident.day_of_week));
  lines.at(46, "TIME: ALM").at(56, printed_time(incident.alarm_time));
  lines.at(62, "ARR").at(66, printed_time(incident.arrival_time));
  lines.at(72, "I/S").at(76, printed_time(incident.in_service_time));
  lines.end_line();
  lines.end_line();
}

void print_situation_rows(PrintoutLines& lines, const IncidentMasterRecord& incident, bool fire,
                          IncidentReportEdition edition) {
  const bool deletion = edition == IncidentReportEdition::deletion;
  lines.at(2, "TYPE OF SITUATION FOUND").at(26, incident.situation_found.text());
  lines.description(29, "1052100", incident.situation_found.text());

  lines.at(2, "TYPE OF ACTION TAKEN").at(24, incident.action_taken.text());
  // description_open() leaves the line open, unlike description(), because the mutual aid entry
  // still goes on this row.
  lines.description_open(26, "1061100", incident.action_taken.text());
  lines.at(62, "MUTUAL AID");
  if (incident.mutual_aid == 'G') {
    lines.at(73, "GIVEN");
  } else if (incident.mutual_aid == 'R') {
    lines.at(73, "RECEIVED");
  } else if (deletion) {
    // Column 72 directly follows the label, which fills columns 62 to 71, so a deletion reads
    // "MUTUAL AID: NONE". The other editions leave the bare label.
    lines.at(72, ": NONE");
  }
  lines.end_line();
  // Only a deletion gets a blank row here.
  if (deletion) lines.end_line();

  lines.at(2, "FIXED PROPERTY USE");
  // The use of the property is left out only for a deletion that is no fire; otherwise it is
  // printed for any incident.
  if (deletion && !fire) {
    lines.end_line();
  } else {
    lines.at(22, incident.fixed_property_use.text());
    lines.description(26, "1091000", incident.fixed_property_use.text());
  }

  lines.at(2, "IGNITION FACTOR");
  // Unlike the property use above, the ignition factor depends on the fire alone, whatever the
  // edition.
  if (fire) {
    lines.at(23, incident.ignition_factor.text());
    lines.description(26, "1123100", incident.ignition_factor.text());
  } else {
    lines.end_line();
  }
  lines.end_line();
}

void print_occupancy_rows(PrintoutLines& lines, const IncidentMasterRecord& incident) {
  lines.at(2, "ADDRESS").at(10, incident.incident_address).at(51, "ZIP").at(54, plain_number(incident.zip_code));
  // The tract is kept in hundredths: 12345 is printed as 123.45. Dividing by 100.0 and not 100
  // keeps the decimals.
  lines.at(61, "CENSUS TRACT").at(74, format_with_mask(incident.census_tract / 100.0, "####.##"));
  lines.end_line();
  lines.at(2, "OCC NAME").at(11, incident.occupant_name).at(32, "TEL");
  lines.at(36, printed_telephone(incident.occupant_phone_area, incident.occupant_phone_exchange,
                                 incident.occupant_phone_line));
  lines.at(51, "ROOM OR APT NO").at(66, incident.room_or_apt);
  lines.end_line();
  lines.at(2, "OWNER").at(11, incident.owner_name).at(32, "ADDRESS").at(40, incident.owner_address);
  lines.end_line();
  lines.at(2, "TELEPHONE");
  lines.at(12, printed_telephone(incident.owner_phone_area, incident.owner_phone_exchange, incident.owner_phone_line));
  lines.end_line();
  lines.end_line();
}

void print_response_rows(PrintoutLines& lines, const IncidentMasterRecord& incident) {
  lines.at(2, "METHOD OF ALARM").at(24, incident.alarm_method.text());
  // This ends the row, so the inspection district starts a new one at column 2.
  lines.description(26, "1051100", incident.alarm_method.text());
  lines.at(2, "CO INSP DIST").at(15, incident.inspection_district).at(19, "SHIFT").at(25, incident.shift);
  lines.at(31, "NO ALARMS").at(41, mask(incident.alarm_count, 2));
  lines.at(44, "PERSONNEL RESP").at(59, mask(incident.personnel_responding, 3));
  lines.at(63, "ENGINES RESP").at(76, mask(incident.engines_responding, 3));
  lines.end_line();
  lines.at(2, "AER APP RESP").at(15, mask(incident.aerial_apparatus_responding, 3));
  lines.at(19, "OTHER VEHICLES").at(34, mask(incident.other_vehicles_responding, 3));
  lines.end_line();
  lines.end_line();
  // The extra blanks after INJURIES make this label as long as the FATALITIES one below, 41
  // characters, so the figures of both rows stand in the same columns.
  lines.at(2, "INCIDENT RELATED INJURIES:   FIRE SERVICE").at(44, mask(incident.fire_service_injuries, 3));
  lines.at(49, "OTHER").at(55, mask(incident.other_injuries, 3));
  lines.end_line();
  lines.at(2, "INCIDENT RELATED FATALITIES: FIRE SERVICE").at(44, mask(incident.fire_service_fatalities, 3));
  lines.at(49, "OTHER").at(55, mask(incident.other_fatalities, 3));
  lines.end_line();
  lines.end_line();
}

void print_fire_rows(PrintoutLines& lines, const IncidentMasterRecord& incident, bool fire, bool structure_fire) {
  IncidentRows fires(lines, fire);
  // A structure fire is also a fire, so these rows are filled in for fewer incidents than the
  // others. The calls alternate between the two objects because the form mixes both sorts of row.
  IncidentRows structure_fires(lines, structure_fire);
  fires.row(2, "COMPLEX", 27, incident.complex.text(), "1085100");
  fires.row(2, "MOBILE PROPERTY TYPE", 27, incident.mobile_property_type.text(), "1092100");
  fires.row(2, "AREA OF ORIGIN", 27, incident.area_of_origin.text(), "1101100");
  fires.row(2, "EQUIPMENT INVOLVED", 27, incident.equipment_involved.text(), "1111100");
  fires.row(2, "FORM OF HEAT IGNITION", 27, incident.heat_of_ignition_form.text(), "1112100");
  fires.row(2, "TYPE OF MATERIAL IGNITED", 27, incident.material_ignited_type.text(), "1121100");
  fires.row(2, "FORM OF MATERIAL IGNITED", 27, incident.material_ignited_form.text(), "1122100");
  structure_fires.row(2, "METHOD OF EXTINGUISHMENT", 28, incident.extinguishment_method.text(), "1181100");
  fires.row(2, "LEVEL OF ORIGIN", 28, incident.level_of_origin.text(), "1102100");
  lines.end_line();

  // The loss is kept as digit text; leading zeros and blanks read as nothing.
  lines.at(2, "ESTIMATED DOLLAR LOSS       $");
  // The loss is printed for any incident, not just a fire. The mask has nine digit positions in
  // three groups.
  lines.at(31, format_with_mask(digits_value(incident.estimated_dollar_loss), "###,###,###"));
  lines.end_line();
  fires.row(2, "NUMBER OF STORIES", 28, incident.number_of_stories.text(), "1103100");
  structure_fires.row(2, "CONSTRUCTION TYPE", 28, incident.construction_type.text(), "1132100");
  structure_fires.row(2, "EXTENT OF FLAME DAMAGE", 28, incident.flame_damage_extent.text(), "1141100");
  structure_fires.row(2, "EXTENT OF SMOKE DAMAGE", 28, incident.smoke_damage_extent.text(), "1142100");
  structure_fires.row(2, "DETECTOR PERFORMANCE", 28, incident.detector_performance.text(), "1152100");
  structure_fires.row(2, "SPRINKLER PERFORMANCE", 28, incident.sprinkler_performance.text(), "1153100");
  lines.end_line();

  lines.at(2, "IF SMOKE SPREAD:");
  lines.end_line();
  // Starts at column 3, one in from the heading above.
  structure_fires.row(3, "TYPE OF MATERIAL", 27, incident.smoke_material_type.text(), "1171100");
  structure_fires.row(3, "AVENUE OF SMOKE TRAVEL", 28, incident.smoke_travel_avenue.text(), "1172100");
  // The form printed under the smoke heading is the form of the material
  // ignited: the record keeps no form of the smoke's material.
  fires.row(2, "FORM OF MATERIAL", 27, incident.material_ignited_form.text(), "1122100");
  lines.end_line();
}

// Prints the vehicle, equipment and signature rows without any condition, so an incident with
// neither vehicle nor equipment still gets all the labels.
void print_property_rows(PrintoutLines& lines, const IncidentMasterRecord& incident) {
  lines.at(2, "IF MOBILE PROPERTY:");
  lines.end_line();
  lines.at(3, "YEAR")
      .at(8, mask(incident.mobile_property_year, 2))
      .at(12, "MAKE")
      .at(17, incident.mobile_property_make);
  lines.at(38, "MODEL").at(48, incident.mobile_property_model);
  lines.end_line();
  lines.at(3, "SERIAL NUMBER").at(17, incident.mobile_property_serial);
  lines.at(38, "LICENSE NO").at(53, incident.mobile_property_license);
  lines.end_line();
  lines.end_line();
  lines.at(2, "IF EQUIPMENT INVOLVED IN IGNITION:");
  lines.end_line();
  lines.at(3, "YEAR").at(8, mask(incident.equipment_year, 2)).at(12, "MAKE").at(17, incident.equipment_make);
  lines.at(38, "MODEL").at(48, incident.equipment_model);
  lines.end_line();
  lines.at(3, "SERIAL NUMBER").at(17, incident.equipment_serial);
  lines.end_line();
  lines.end_line();
  lines.at(2, "OFFICER IN CHARGE:").at(21, incident.officer_in_charge).at(53, "DATE");
  lines.at(58, printed_date(incident.officer_month, incident.officer_day, incident.officer_year));
  lines.end_line();
  lines.at(2, "REPORT BY:").at(21, incident.report_by).at(53, "DATE");
  lines.at(58, printed_date(incident.report_month, incident.report_day, incident.report_year));
  lines.end_line();
}

}  // namespace

void print_incident_report(Printer& printer, const IncidentMasterRecord& incident, const PrintoutHeading& heading,
                           CodeDescriptionTable& codes, IncidentReportEdition edition) {
  PrintoutLines lines(printer, codes);
  const bool fire = incident.situation_found.digit(0) == 1;
  // Joins the two digits into one number: 1 and 1 give 11, a structure fire. Code 13 is a fire but
  // no structure fire, and 32 is neither.
  const bool structure_fire = incident.situation_found.digit(0) * 10 + incident.situation_found.digit(1) == 11;
  // Sent before any row is written, so the deletion report starts on a fresh page. For the other
  // editions no feed is sent here.
  if (edition == IncidentReportEdition::deletion) send_form_feed(printer);
  print_heading_rows(lines, incident, heading, edition);
  print_situation_rows(lines, incident, fire, edition);
  print_occupancy_rows(lines, incident);
  print_response_rows(lines, incident);
  print_fire_rows(lines, incident, fire, structure_fire);
  print_property_rows(lines, incident);
}

}  // namespace firedesk
