/*
 * Pins down the 80-character transfer lines by position: sample records are filled with known
 * values, passed to the builders, and the text compared with lines written out by hand. The tests
 * change single fields of fresh copies of these records, so that no case affects the next. Later
 * tests check which kinds a report gets, that one reused line gives the same text as new ones, and
 * that random and extreme values keep the frame. The last test ties the builders to
 * check_working_files: an unprintable stored byte that reaches a line must be one that the check
 * refuses.
 */
#include "reports/transfer_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "foundation/platform_error.h"
#include "records/casualty_records.h"
#include "records/incident_master_record.h"
#include "records/working_file_check.h"
#include "reports/edit_test_month.h"

namespace firedesk {
namespace {

// Laid out as transfer_key does it: "FD7" filled to 5 characters, incident 4512 as "004512",
// exposure "03", 13 characters in all. It agrees with the report number "4512  03" of the sample
// incidents.
const std::string KEY = "FD7  00451203";

std::string padded(std::string text, std::size_t width) {
  // Resizing also cuts a text longer than the width, so the result has exactly `width` characters
  // either way.
  text.resize(width, ' ');
  return text;
}
std::string blanks(std::size_t width) { return std::string(width, ' '); }

// One report with a distinct value in every field that a line carries: a
// structure fire with occupant, owner and casualties.
IncidentMasterRecord full_incident() {
  IncidentMasterRecord r;
  // Eight characters: the incident number left-aligned in the first six, the exposure in the last
  // two.
  r.report_number = "4512  03";
  r.exposure_number = 3;
  r.incident_month = "07";
  r.incident_day = "04";
  r.incident_year = "88";
  r.day_of_week = 2;
  r.alarm_time = 1432;
  r.arrival_time = 1441;
  r.in_service_time = 1623;
  r.situation_found = CodeDigits<2>::of(11);
  r.action_taken = CodeDigits<1>::of(3);
  r.mutual_aid = 'R';
  r.fixed_property_use = CodeDigits<3>::of(419);
  r.ignition_factor = CodeDigits<2>::of(27);
  r.incident_address = padded("1200 NORTH MAIN STREET APT 4", 40);
  r.zip_code = 60614;
  r.census_tract = 250;
  r.occupant_name = padded("ROBERT ALLEN", 20);
  r.occupant_phone_area = 312;
  r.occupant_phone_exchange = 555;
  // A three-digit value in a four-digit place: the line must show "0142", which makes the
  // telephone "3125550142".
  r.occupant_phone_line = 142;
  r.room_or_apt = padded("4B", 5);
  r.owner_name = padded("ACME REALTY", 20);
  r.owner_address = padded("88 STATE ST", 25);
  r.owner_phone_area = 312;
  r.owner_phone_exchange = 556;
  r.owner_phone_line = 9000;
  r.alarm_method = CodeDigits<1>::of(2);
  r.inspection_district = padded("N4", 3);
  // Five characters are stored but one is sent, the first that is not blank.
  r.shift = padded("C", 5);
  r.alarm_count = 3;
  r.personnel_responding = 24;
  r.engines_responding = 3;
  r.aerial_apparatus_responding = 1;
  r.other_vehicles_responding = 2;
  r.fire_service_injuries = 1;
  r.other_injuries = 2;
  r.fire_service_fatalities = 0;
  r.other_fatalities = 3;
  r.complex = CodeDigits<2>::of(12);
  r.mobile_property_type = CodeDigits<2>::of(34);
  r.area_of_origin = CodeDigits<2>::of(56);
  r.equipment_involved = CodeDigits<2>::of(78);
  r.heat_of_ignition_form = CodeDigits<2>::of(91);
  r.material_ignited_type = CodeDigits<2>::of(23);
  r.material_ignited_form = CodeDigits<2>::of(45);
  r.extinguishment_method = CodeDigits<1>::of(6);
  r.level_of_origin = CodeDigits<1>::of(7);
  // Nine characters of text, sent as they stand: the leading blanks stay blanks and are not turned
  // into zeros.
  r.estimated_dollar_loss = "   125000";
  r.number_of_stories = CodeDigits<1>::of(2);
  r.construction_type = CodeDigits<1>::of(3);
  r.flame_damage_extent = CodeDigits<1>::of(4);
  r.smoke_damage_extent = CodeDigits<1>::of(5);
  r.detector_performance = CodeDigits<1>::of(6);
  r.sprinkler_performance = CodeDigits<1>::of(7);
  r.smoke_material_type = CodeDigits<2>::of(81);
  r.smoke_travel_avenue = CodeDigits<1>::of(9);
  r.uninterpreted_digits = 42;
  r.civilian_report_count = 1;
  r.fire_service_report_count = 1;
  return r;
}

// A new report with nothing but what every report has: no occupant, owner,
// casualties, and a situation (an ambulance call) that is no fire.
IncidentMasterRecord plain_incident() {
  IncidentMasterRecord r;
  r.report_number = "4512  03";
  r.incident_month = "07";
  r.situation_found = CodeDigits<2>::of(32);
  return r;
}

CivilianCasualtyRecord full_civilian() {
  CivilianCasualtyRecord c;
  c.casualty_number = 2;
  c.last_name = padded("JOHNSON", 10);
  c.first_name = padded("MARY", 9);
  c.middle_initial = 'K';
  c.birth_month = "03";
  c.birth_day = "17";
  c.birth_year = "51";
  c.age = 37;
  c.injury_time = 2215;
  c.address = padded("14 ELM COURT", 25);
  c.phone_area = 815;
  c.phone_exchange = 226;
  c.phone_line = 310;
  c.sex = 'F';
  // The three plain numbers and the nine code digits after them are sent side by side as "123" and
  // "456789123", in the order set here.
  c.casualty_type = 1;
  c.severity = 2;
  c.affiliation = 3;
  c.structure_familiarity = CodeDigits<1>::of(4);
  c.location_at_ignition = CodeDigits<1>::of(5);
  c.condition_before_injury = CodeDigits<1>::of(6);
  c.condition_preventing_escape = CodeDigits<1>::of(7);
  c.activity_at_time = CodeDigits<1>::of(8);
  c.cause_of_injury = CodeDigits<1>::of(9);
  c.nature_of_injury = CodeDigits<1>::of(1);
  c.body_part_injured = CodeDigits<1>::of(2);
  c.disposition = CodeDigits<1>::of(3);
  return c;
}

FireServiceCasualtyRecord full_fire_service() {
  FireServiceCasualtyRecord c;
  c.casualty_number = 3;
  // A date held as a number, month first, so the leading zero of July is lost here and must come
  // back on the line as "070488".
  c.injury_date = 70488;
  c.injury_time = 1450;
  c.name = padded("DAVID OKAFOR", 20);
  c.casualty_type = CodeDigits<1>::of(1);
  c.age = 34;
  c.sex = 'M';
  c.case_severity = CodeDigits<1>::of(2);
  c.primary_symptom = CodeDigits<2>::of(14);
  c.primary_body_part = CodeDigits<2>::of(25);
  c.taken_to = CodeDigits<1>::of(3);
  c.assignment = CodeDigits<1>::of(4);
  c.prior_responses = CodeDigits<1>::of(5);
  c.physical_condition = CodeDigits<1>::of(6);
  c.status_before_alarm = CodeDigits<1>::of(7);
  c.firefighter_activity = CodeDigits<2>::of(36);
  c.injury_place = CodeDigits<2>::of(47);
  c.injury_cause = CodeDigits<3>::of(582);
  c.medical_care = CodeDigits<1>::of(8);
  c.coat_worn = CodeDigits<1>::of(1);
  c.coat_status = CodeDigits<1>::of(2);
  c.coat_problem = CodeDigits<1>::of(3);
  c.trousers_worn = CodeDigits<1>::of(4);
  c.trousers_status = CodeDigits<1>::of(5);
  c.trousers_problem = CodeDigits<1>::of(6);
  c.boots_worn = CodeDigits<1>::of(7);
  c.boots_status = CodeDigits<1>::of(8);
  c.boots_problem = CodeDigits<1>::of(9);
  c.helmet_worn = CodeDigits<1>::of(1);
  c.helmet_status = CodeDigits<1>::of(3);
  c.helmet_problem = CodeDigits<1>::of(5);
  // Face protection and gloves have two codes each, worn and problem, with no status between them,
  // so each takes two characters on the line.
  c.face_protection_worn = CodeDigits<1>::of(2);
  c.face_protection_problem = CodeDigits<1>::of(4);
  c.breathing_apparatus_worn = CodeDigits<1>::of(6);
  c.breathing_apparatus_status = CodeDigits<1>::of(8);
  // The one two-digit code among the equipment fields; every other takes a single character.
  c.breathing_apparatus_problem = CodeDigits<2>::of(97);
  c.gloves_worn = CodeDigits<1>::of(1);
  c.gloves_problem = CodeDigits<1>::of(9);
  c.special_equipment_worn = CodeDigits<1>::of(3);
  c.special_equipment_status = CodeDigits<1>::of(6);
  c.special_equipment_problem = CodeDigits<1>::of(9);
  return c;
}

// The text of a line, or "(none)" for a kind 11 or 12 line left out.
std::string text_of(const std::optional<TransferLine>& line) { return line ? line->text : "(none)"; }

// Each kind built from the full records, against its line written out field
// by field in the order and widths the receiving office reads them.
TEST(TransferLines, EveryKindPutsEachFieldAtItsPositions) {
  CivilianCasualtyRecord civilian = full_civilian();
  const struct {
    const char* kind;
    std::string built;
    std::string expected;
  } cases[] = {
      {"10", incident_transfer_line(full_incident(), KEY, '2').text,
       "10" + KEY + "070488" + "2" + "1432" + "1441" + "1623" + "11" + "3" + "1" + "419" + "27" +
           "1200 NORTH MAIN STREE" + "60614" + blanks(4) + "000250" + "2"},
      {"11", text_of(occupant_transfer_line(full_incident(), KEY, '2')),
       "11" + KEY + padded("ROBERT ALLEN", 20) + "3125550142" + "4B   " + blanks(29) + "2"},
      {"12", text_of(owner_transfer_line(full_incident(), KEY, '2')),
       "12" + KEY + padded("ACME REALTY", 20) + padded("88 STATE ST", 25) + "3125569000" + blanks(9) + "2"},
      {"13", alarm_transfer_line(full_incident(), KEY, '2').text,
       "13" + KEY + "2" + "N4 " + "C" + "3" + "024" + "003" + "001" + "002" + blanks(46) + "2"},
      {"20", casualty_summary_transfer_line(full_incident(), KEY, '2').text,
       "20" + KEY + "001" + "002" + "000" + "003" + "12345678912345" + "6" + "7" + "   125000" + "234567" + "81" + "9" +
           "42" + blanks(16) + "2"},
      {"50", civilian_person_transfer_line(civilian, KEY, '2').text,
       "50" + KEY + "002" + "JOHNSON   " + "MARY     " + "K" + "03" + "51" + "37" + "2215" + blanks(31) + "2"},
      {"51", civilian_details_transfer_line(full_civilian(), KEY, '2').text,
       "51" + KEY + "002" + padded("14 ELM COURT", 25) + "8152260310" + "2" + "123" + "456789123" + blanks(13) + "2"},
      {"52", fire_service_injury_transfer_line(full_fire_service(), KEY, '2').text,
       "52" + KEY + "003" + "070488" + "1450" + padded("DAVID OKAFOR", 20) + "1" + "34" + "1" + "2" + "14" + "25" +
           "34567" + "36" + "47" + "582" + "8" + blanks(9) + "2"},
      {"53", protective_equipment_transfer_line(full_fire_service(), KEY, '2').text,
       "53" + KEY + "003" + "123" + "456" + "789" + "135" + "24" + "68" + "97" + "19" + "369" + blanks(38) + "2"},
  };
  for (const auto& c : cases) {
    // Checks the handwritten text first, so that a miscounted run of blanks in the table is
    // reported as such and not taken for a difference in the builder.
    EXPECT_EQ(c.expected.size(), 80u) << "the expected line of kind " << c.kind;
    EXPECT_EQ(c.built, c.expected) << "kind " << c.kind;
  }
}

// The incident part is read as a number and zero-filled, while the exposure is copied as text. A
// blank report number therefore gives "000000" followed by two blanks, and "999999 99", nine
// characters long, loses its last one and leaves the exposure " 9".
TEST(TransferKey, DepartmentIncidentAndExposure) {
  const struct {
    const char* department;
    const char* report_number;
    const char* expected;
  } cases[] = {
      {"123", "45    01", "123  00004501"},
      {"12345", "999999 99", "12345999999 9"},  // cut to the 8 characters of a report number
      {"ABCDEFG", "99999999", "ABCDE99999999"},
      {"", "        ", "     000000  "},
      {"7", "12", "7    000012  "},  // a short report number is blank-filled
  };
  for (const auto& c : cases) {
    EXPECT_EQ(transfer_key(c.department, c.report_number), c.expected) << c.department << " / " << c.report_number;
  }
}

// The lower-case 'd' shows that marks are matched by exact character, and '\0' that a mark never
// filled in counts as a new report.
TEST(TransactionCode, FromStatusMark) {
  const struct {
    char mark;
    char expected;
  } cases[] = {{' ', ' '}, {'D', '1'}, {'C', '2'}, {'X', ' '}, {'d', ' '}, {'\0', ' '}};
  // The mark is printed as a number so that a failure on '\0' or a blank can still be read.
  for (const auto& c : cases) EXPECT_EQ(transaction_code(c.mark), c.expected) << "mark " << int(c.mark);
}

// One field of one line after a change to the full report: the characters
// from `from` (counted from 1) onwards.
struct FieldCase {
  const char* what;
  // Called only when the case is run, so each case builds its own record and line at that moment.
  std::function<std::string()> line;
  std::size_t from;
  std::string expected;
};

template <class Change>
std::function<std::string()> incident_line(TransferLine (*build)(const IncidentMasterRecord&, std::string_view, char),
                                           Change change) {
  return [build, change] {
    IncidentMasterRecord r = full_incident();
    change(r);
    // The blank transaction code makes character 80 a blank, which the cases that read up to the
    // end of the line expect.
    return build(r, KEY, ' ').text;
  };
}
// Works as incident_line does, for the two builders that take a fire service casualty, each case
// starting again from full_fire_service.
template <class Change>
std::function<std::string()> fire_service_line(TransferLine (*build)(const FireServiceCasualtyRecord&, std::string_view,
                                                                     char),
                                               Change change) {
  return [build, change] {
    FireServiceCasualtyRecord c = full_fire_service();
    change(c);
    return build(c, KEY, ' ').text;
  };
}
template <class Change>
std::function<std::string()> civilian_details_line(Change change) {
  return [change] {
    CivilianCasualtyRecord c = full_civilian();
    change(c);
    return civilian_details_transfer_line(c, KEY, ' ').text;
  };
}

using R = IncidentMasterRecord;

TEST(TransferLines, BlanksAndFormsOfSingleFields) {
  const std::string FIRE_DETAILS =
      "12345678912345"
      "67"
      "   125000";
  const std::string STRUCTURE_DETAILS =
      "234567"
      "81"
      "9"
      "42";
  // Many expected texts run on into the next field, which shows that a blanked or filled field has
  // kept its width. In-service time 0, for one, must give four blanks at 31 to 34 with situation
  // "11" still at 35. Zero is not treated alike everywhere: an alarm time of 0 is sent as "0000",
  // and a civilian telephone of zeros stays ten zeros.
  const FieldCase cases[] = {
      {"in-service time 0 is blank", incident_line(incident_transfer_line, [](R& r) { r.in_service_time = 0; }), 31,
       blanks(4) + "11"},
      {"alarm time 0 is 0000", incident_line(incident_transfer_line, [](R& r) { r.alarm_time = 0; }), 23, "00001441"},
      {"arrival time with leading zeros", incident_line(incident_transfer_line, [](R& r) { r.arrival_time = 7; }), 27,
       "0007"},
      {"situation 21 blanks the ignition factor",
       incident_line(incident_transfer_line, [](R& r) { r.situation_found = CodeDigits<2>::of(21); }), 42,
       blanks(2) + "1200"},
      {"situation 05 keeps the ignition factor",
       incident_line(incident_transfer_line, [](R& r) { r.situation_found = CodeDigits<2>::of(5); }), 35, "053141927"},
      {"mutual aid given", incident_line(incident_transfer_line, [](R& r) { r.mutual_aid = 'G'; }), 38, "2"},
      {"no mutual aid", incident_line(incident_transfer_line, [](R& r) { r.mutual_aid = ' '; }), 38, " "},
      {"unknown mutual aid mark", incident_line(incident_transfer_line, [](R& r) { r.mutual_aid = 'X'; }), 38, " "},
      {"zip code 0 and census tract 0 are blank",
       incident_line(incident_transfer_line,
                     [](R& r) {
                       r.zip_code = 0;
                       r.census_tract = 0;
                     }),
       65, blanks(15) + " "},
      {"zip code with leading zeros", incident_line(incident_transfer_line, [](R& r) { r.zip_code = 2134; }), 65,
       "02134"},
      {"a short address is padded",
       incident_line(incident_transfer_line, [](R& r) { r.incident_address = padded("9 OAK", 40); }), 44,
       padded("9 OAK", 21) + "60614"},
      {"shift with leading blanks", incident_line(alarm_transfer_line, [](R& r) { r.shift = "  B  "; }), 20, "B3"},
      {"shift all blank", incident_line(alarm_transfer_line, [](R& r) { r.shift = blanks(5); }), 20, " 3"},
      {"alarm count 0 is blank", incident_line(alarm_transfer_line, [](R& r) { r.alarm_count = 0; }), 20, "C 024"},
      {"situation 11: fire and structure details", incident_line(casualty_summary_transfer_line, [](R&) {}), 28,
       FIRE_DETAILS + STRUCTURE_DETAILS},
      {"situation 13: fire details only",
       incident_line(casualty_summary_transfer_line, [](R& r) { r.situation_found = CodeDigits<2>::of(13); }), 28,
       FIRE_DETAILS + blanks(11)},
      {"situation 14: neither",
       incident_line(casualty_summary_transfer_line, [](R& r) { r.situation_found = CodeDigits<2>::of(14); }), 16,
       "001002000003" + blanks(36)},
      {"situation 15: neither",
       incident_line(casualty_summary_transfer_line, [](R& r) { r.situation_found = CodeDigits<2>::of(15); }), 28,
       blanks(36)},
      {"situation 21: neither",
       incident_line(casualty_summary_transfer_line, [](R& r) { r.situation_found = CodeDigits<2>::of(21); }), 28,
       blanks(36)},
      {"fire fighter age 7", fire_service_line(fire_service_injury_transfer_line, [](auto& c) { c.age = 7; }), 50,
       "07"},
      {"fire fighter sex not reported",
       fire_service_line(fire_service_injury_transfer_line, [](auto& c) { c.sex = ' '; }), 52, " "},
      {"injury date of a one-digit month",
       fire_service_line(fire_service_injury_transfer_line, [](auto& c) { c.injury_date = 10188; }), 19, "010188"},
      {"injury cause of one digit",
       fire_service_line(fire_service_injury_transfer_line, [](auto& c) { c.injury_cause = CodeDigits<3>::of(7); }), 67,
       "0078"},
      {"civilian male", civilian_details_line([](auto& c) { c.sex = 'M'; }), 54, "1"},
      {"civilian sex not reported", civilian_details_line([](auto& c) { c.sex = 'U'; }), 54, " "},
      {"civilian telephone of zeros stays",
       civilian_details_line([](auto& c) { c.phone_area = c.phone_exchange = c.phone_line = 0; }), 44, "0000000000"},
  };
  for (const auto& c : cases) {
    const std::string line = c.line();
    // Stops the test on a wrong length, since the positions compared next mean nothing on a line
    // that is not 80 characters long.
    ASSERT_EQ(line.size(), 80u) << c.what;
    // Positions in the table count from 1, those of substr from 0.
    EXPECT_EQ(line.substr(c.from - 1, c.expected.size()), c.expected) << c.what;
  }
}

// Starts from a report without occupant or owner and fills one field at a time. A single field
// that is not blank must bring in its own line and leave the other one out.
TEST(TransferLines, OccupantAndOwnerOnlyWhenNotBlank) {
  const struct {
    const char* what;
    std::function<void(R&)> change;
    bool occupant;
    bool owner;
  } cases[] = {
      {"all blank", [](R&) {}, false, false},
      {"only the room", [](R& r) { r.room_or_apt = "12   "; }, true, false},
      {"only the occupant telephone", [](R& r) { r.occupant_phone_line = 1; }, true, false},
      {"only the occupant name", [](R& r) { r.occupant_name = padded("X", 20); }, true, false},
      {"only the owner address", [](R& r) { r.owner_address = padded("1 A ST", 25); }, false, true},
      {"only the owner telephone", [](R& r) { r.owner_phone_area = 312; }, false, true},
  };
  for (const auto& c : cases) {
    IncidentMasterRecord r = plain_incident();
    c.change(r);
    EXPECT_EQ(occupant_transfer_line(r, KEY, ' ').has_value(), c.occupant) << c.what;
    EXPECT_EQ(owner_transfer_line(r, KEY, ' ').has_value(), c.owner) << c.what;
  }
  IncidentMasterRecord r = plain_incident();
  // One telephone part other than 0 is enough to have all ten digits written, "0000000001", though
  // area and exchange are 0. The 35 blanks after it are the room (5), the unused characters (29)
  // and the transaction code (1).
  r.occupant_phone_line = 1;
  EXPECT_EQ(text_of(occupant_transfer_line(r, KEY, ' ')), "11" + KEY + blanks(20) + "0000000001" + blanks(35));
}

TEST(CivilianPersonLine, BirthMonthOrYearOfZerosBlankedOnLineAndInRecord) {
  const struct {
    const char* month;
    const char* year;
    const char* on_line;
  } cases[] = {{"00", "62", "  62"}, {"11", "00", "11  "}, {"00", "00", "    "}, {"01", "62", "0162"}};
  for (const auto& c : cases) {
    // Taken anew for each case, because the builder writes its blanks into the casualty it is
    // given.
    CivilianCasualtyRecord casualty = full_civilian();
    casualty.birth_month = c.month;
    casualty.birth_year = c.year;
    const TransferLine line = civilian_person_transfer_line(casualty, KEY, ' ');
    // Offset 38 is character 39: kind 2, key 13, casualty number 3, last name 10, first name 9 and
    // initial 1 come before the birth month.
    EXPECT_EQ(line.text.substr(38, 4), c.on_line) << c.month << c.year;
    // The copy of the casualty encoded afterwards carries what the line has.
    EXPECT_EQ(casualty.birth_month + casualty.birth_year, c.on_line);
    // The encoded record has the day between month and year, so the expected text is put together
    // around "17". Month "00" and year "62" give "  1762": two blanks, the untouched day, the
    // year.
    EXPECT_EQ(encode_civilian_casualty(casualty).substr(42, 6), std::string(c.on_line, 2) + "17" + (c.on_line + 2));
  }
}

// The kinds of the lines, joined by blanks ("10 13 20").
std::string kinds_of(const std::vector<TransferLine>& lines) {
  std::string kinds;
  // The separating blank goes in front of every kind but the first, so the result can be compared
  // with the table as it stands.
  for (const auto& line : lines) kinds += (kinds.empty() ? "" : " ") + line.text.substr(0, 2);
  return kinds;
}

// A fire with no casualties whose summary values, detail digits and dollar
// loss are all 0.
void empty_fire(R& r) {
  // Replaces the whole record, so anything set before the call is lost. Cases that need a status
  // mark or another value set it afterwards.
  r = plain_incident();
  r.situation_found = CodeDigits<2>::of(11);
  r.estimated_dollar_loss = "000000000";
}

TEST(ReportTransferLines, WhichLinesEachReportReceives) {
  const struct {
    const char* what;
    std::function<void(R&)> change;
    const char* kinds;
    bool casualties;
  } cases[] = {
      {"new fire with everything", [](R&) {}, "10 11 12 13 20", true},
      {"new report, no fire, no casualties", [](R& r) { r = plain_incident(); }, "10 13", true},
      {"new report, no fire, a civilian casualty",
       [](R& r) {
         r = plain_incident();
         r.civilian_report_count = 1;
       },
       "10 13 20", true},
      {"new report, no fire, a fire service casualty",
       [](R& r) {
         r = plain_incident();
         r.fire_service_report_count = 2;
       },
       "10 13 20", true},
      {"new fire of zeros", empty_fire, "10 13 20", true},
      {"mutual aid given", [](R& r) { r.mutual_aid = 'G'; }, "10 11 12 13", false},
      {"mutual aid received", [](R& r) { r.mutual_aid = 'R'; }, "10 11 12 13 20", true},
      {"change, fire of zeros",
       [](R& r) {
         empty_fire(r);
         r.status_mark = 'C';
       },
       "10 13", true},
      {"change, fire of zeros but a huge dollar loss",
       [](R& r) {
         empty_fire(r);
         r.status_mark = 'C';
         r.estimated_dollar_loss = "999999999";
       },
       "10 13 20", true},
      {"change, fire of zeros but one dollar",
       [](R& r) {
         empty_fire(r);
         r.status_mark = 'C';
         // The 1 stands in the last of the nine characters behind blanks, so the loss has to be
         // read as a number for it to count as other than 0.
         r.estimated_dollar_loss = "        1";
       },
       "10 13 20", true},
      {"change, a structure digit that situation 13 blanks",
       [](R& r) {
         empty_fire(r);
         r.situation_found = CodeDigits<2>::of(13);
         r.status_mark = 'C';
         r.smoke_travel_avenue = CodeDigits<1>::of(4);
       },
       "10 13 20", true},
      {"change, a fatality",
       [](R& r) {
         empty_fire(r);
         r.status_mark = 'C';
         r.other_fatalities = 1;
       },
       "10 13 20", true},
      {"change with casualty reports but zeros on line 20",
       [](R& r) {
         r = plain_incident();
         r.status_mark = 'C';
         r.civilian_report_count = 1;
       },
       "10 13", true},
      {"change with everything", [](R& r) { r.status_mark = 'C'; }, "10 11 12 13 20", true},
      {"delete of a fire", [](R& r) { r.status_mark = 'D'; }, "10", false},
      {"delete of mutual aid given",
       [](R& r) {
         r.status_mark = 'D';
         r.mutual_aid = 'G';
       },
       "10", false},
      {"marked deleted goes as a new report", [](R& r) { r.status_mark = 'X'; }, "10 11 12 13 20", true},
  };
  for (const auto& c : cases) {
    IncidentMasterRecord r = full_incident();
    c.change(r);
    const std::vector<TransferLine> lines = report_transfer_lines(r, KEY);
    EXPECT_EQ(kinds_of(lines), c.kinds) << c.what;
    EXPECT_EQ(report_transfers_casualties(r), c.casualties) << c.what;
    for (const auto& line : lines) {
      // Must hold before the check of character 80 below, which indexes the text directly.
      ASSERT_EQ(line.text.size(), 80u) << c.what;
      EXPECT_EQ(line.text.substr(2, 13), KEY) << c.what;
      EXPECT_EQ(line.text[79], transaction_code(r.status_mark)) << c.what;
    }
  }
}

// Compares the whole text with the incident line built alone, so a delete report must still carry
// its full set of incident fields and not just the key.
TEST(ReportTransferLines, DeleteReportIsOneIncidentLineEndingInOne) {
  IncidentMasterRecord r = full_incident();
  r.status_mark = 'D';
  const std::vector<TransferLine> lines = report_transfer_lines(r, KEY);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], incident_transfer_line(r, KEY, '1'));
  EXPECT_EQ(lines[0].text.back(), '1');
}

// One line's storage reused across reports of every shape, starting from
// text longer than a line: each line sent is the one its builder gives
// alone, whatever the line before it held.
TEST(ReportTransferLines, SentOverOneReusedLineAsBuiltAlone) {
  IncidentMasterRecord plain = plain_incident();
  IncidentMasterRecord deleted = full_incident();
  deleted.status_mark = 'D';
  IncidentMasterRecord aid_given = full_incident();
  aid_given.mutual_aid = 'G';
  // Starts far longer than 80 characters and filled with X, so a builder that failed to clear or
  // shorten the line would leave visible remains.
  TransferLine line{std::string(200, 'X')};
  // The order matters: a full report is followed by a sparse one, and the last full report comes
  // after shorter ones, so leftovers from the report before would show in either direction.
  for (const IncidentMasterRecord& r : {full_incident(), plain, deleted, aid_given, full_incident()}) {
    std::vector<TransferLine> sent;
    // Each line is copied as it arrives. The object handed over is the one reused for the next
    // line, so keeping a reference would leave just the last text.
    send_report_transfer_lines(r, KEY, line, [&](const TransferLine& each) { sent.push_back(each); });
    const char code = transaction_code(r.status_mark);
    std::vector<TransferLine> alone{incident_transfer_line(r, KEY, code)};
    if (r.status_mark != 'D') {
      for (const auto& optional : {occupant_transfer_line(r, KEY, code), owner_transfer_line(r, KEY, code)}) {
        if (optional) alone.push_back(*optional);
      }
      alone.push_back(alarm_transfer_line(r, KEY, code));
      if (r.mutual_aid != 'G' && r.situation_found.digit(0) == 1) {
        alone.push_back(casualty_summary_transfer_line(r, KEY, code));
      }
    }
    EXPECT_EQ(sent, alone) << r.report_number << " " << r.status_mark << r.mutual_aid;
  }
}

TEST(TransferLineRecord, AppendedAfterWhatTheRecordHolds) {
  // Text already in the record must survive, since the function appends and does not assign.
  std::string record = "PREVIOUS";
  const TransferLine line = incident_transfer_line(full_incident(), KEY, '2');
  append_transfer_line_record(record, line);
  EXPECT_EQ(record, "PREVIOUS" + encode_transfer_line_record(line));
}

// A record has 82 characters whatever the text: "10" is followed by 80 blanks, and 90 nines are
// cut to 80 before the two closing blanks are added.
TEST(TransferLineRecord, LineThenTwoBlanks) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {incident_transfer_line(full_incident(), KEY, '2').text,
       incident_transfer_line(full_incident(), KEY, '2').text + "  "},
      {"10", "10" + blanks(80)},
      {std::string(90, '9'), std::string(80, '9') + "  "},
  };
  for (const auto& c : cases) EXPECT_EQ(encode_transfer_line_record(TransferLine{c.text}), c.expected);
}

// Every builder on the given records: 80 characters in the frame of its kind.
void expect_frames(IncidentMasterRecord incident, CivilianCasualtyRecord civilian,
                   const FireServiceCasualtyRecord& fire_service, const std::string& what) {
  const std::string key = transfer_key("FD001", incident.report_number);
  // A failed assertion returns from this helper only; the calling test goes on with its next
  // record.
  ASSERT_EQ(key.size(), 13u) << what;
  const char code = transaction_code(incident.status_mark);
  // Holds just the kinds that this report's marks and values select. Each builder is therefore
  // also called directly below, so that a delete report, for one, still exercises the alarm and
  // summary lines.
  std::vector<TransferLine> lines = report_transfer_lines(incident, key);
  lines.push_back(incident_transfer_line(incident, key, code));
  for (const auto& optional : {occupant_transfer_line(incident, key, code), owner_transfer_line(incident, key, code)}) {
    if (optional) lines.push_back(*optional);
  }
  lines.push_back(alarm_transfer_line(incident, key, code));
  lines.push_back(casualty_summary_transfer_line(incident, key, code));
  // May blank the birth month and year, which is why `civilian` is taken by value: the caller's
  // casualty stays as it was, and the details line below is built from the changed copy.
  lines.push_back(civilian_person_transfer_line(civilian, key, code));
  lines.push_back(civilian_details_transfer_line(civilian, key, code));
  lines.push_back(fire_service_injury_transfer_line(fire_service, key, code));
  lines.push_back(protective_equipment_transfer_line(fire_service, key, code));
  for (const auto& line : lines) {
    ASSERT_EQ(line.text.size(), 80u) << what << ": " << line.text;
    EXPECT_EQ(line.text.substr(2, 13), key) << what;
    EXPECT_EQ(line.text[79], code) << what;
  }
}

// Decodes random bytes instead of setting fields, so the builders meet values as a working file
// could deliver them. Only the frame is checked, since the fields have no expected text.
TEST(TransferLines, AnyDecodedRecordGivesLinesOf80Characters) {
  std::mt19937_64 random(0x7472616e73666572);  // fixed: a failure must be repeatable
  // Half the records from the characters of numbers and codes, so that signs
  // and long digit runs reach every digits field; half from every byte.
  const std::string numeric = " +-0123456789";
  auto bytes = [&](std::size_t length, bool digits_only) {
    std::string result(length, ' ');
    for (char& byte : result) {
      const std::uint64_t draw = random();
      // Either one of the 13 characters of `numeric` or the low eight bits of the draw, which can
      // be any byte value, unprintable ones included.
      byte = digits_only ? numeric[draw % numeric.size()] : static_cast<char>(draw & 0xFF);
    }
    return result;
  };
  for (int i = 0; i < 400; ++i) {
    // Even passes use the number characters and odd ones any byte, which gives 200 records of each
    // sort and file.
    const bool digits_only = i % 2 == 0;
    expect_frames(decode_incident_record(bytes(INCIDENT_RECORD_LENGTH, digits_only)),
                  decode_civilian_casualty(bytes(CIVILIAN_CASUALTY_RECORD_LENGTH, digits_only)),
                  decode_fire_service_casualty(bytes(FIRE_SERVICE_CASUALTY_RECORD_LENGTH, digits_only)),
                  "random record " + std::to_string(i));
  }
}

TEST(TransferLines, ValuesTooWideForTheirFieldsAreCut) {
  // INT_MIN is the hardest of the three: its magnitude does not fit an int, so a writer that
  // simply negated it would overflow. -1 covers an ordinary negative number, INT_MAX one with ten
  // digits.
  for (int extreme : {INT_MIN, -1, INT_MAX}) {
    IncidentMasterRecord incident = full_incident();
    CivilianCasualtyRecord civilian = full_civilian();
    FireServiceCasualtyRecord fire_service = full_fire_service();
    // Texts shorter than their places are tried along with those too long. The key must still have
    // 13 characters, here "FD001000000  ".
    incident.report_number = "";
    incident.incident_month = "";
    incident.incident_address = std::string(200, 'A');
    incident.shift = "";
    incident.day_of_week = incident.alarm_time = incident.zip_code = incident.census_tract = extreme;
    incident.alarm_count = incident.occupant_phone_line = incident.uninterpreted_digits = extreme;
    incident.civilian_report_count = incident.fire_service_report_count = extreme;
    // Digits are held in bytes, so values up to 255 can occur in memory. The first digit, 255,
    // also takes the report out of the fires when the lines are chosen.
    incident.situation_found.digits = {255, 200};
    civilian.casualty_number = civilian.age = civilian.casualty_type = civilian.phone_line = extreme;
    civilian.last_name = std::string(100, 'L');
    civilian.birth_month = "0";
    fire_service.injury_date = fire_service.age = extreme;
    fire_service.injury_cause.digits = {10, 99, 255};
    expect_frames(incident, civilian, fire_service, "extreme value " + std::to_string(extreme));
  }
}

// A code digit above 9 can be held only in memory; it is written as a
// one-digit number field writes the same number, the code's other digits as
// digits, whatever the position of the odd one.
TEST(TransferLines, CodeDigitsAboveNineWrittenAsOneDigitNumbers) {
  IncidentMasterRecord incident = full_incident();
  incident.day_of_week = 12;  // character 22, written by the one-digit number field
  // The digit 12 is tried in second and in first place, as the writing of one digit must not
  // depend on the other.
  for (const std::array<std::uint8_t, 2>& situation : {std::array<std::uint8_t, 2>{1, 12}, {12, 1}}) {
    incident.situation_found.digits = situation;
    incident.action_taken.digits = {12};
    const std::string line = incident_transfer_line(incident, KEY, ' ').text;
    ASSERT_EQ(line.size(), 80u);
    // Character 22, the day of the week set to 12 above, serves as the pattern: the test asks for
    // the same character from the codes without fixing which one it is.
    const char twelve = line[21];
    // '<' is what adding 12 to '0' would give, the result of turning the digit into a character
    // without bounding it first.
    EXPECT_NE(twelve, '<');  // not the character after '9' + 3
    const std::string expected =
        situation[0] == 1 ? std::string{'1', twelve, twelve} : std::string{twelve, '1', twelve};
    // Characters 35 to 37: the two digits of the situation and the action taken. For {1, 12} they
    // must be '1' and then the pattern character twice.
    EXPECT_EQ(line.substr(34, 3), expected) << int(situation[0]);
  }
}

// Whether a month whose working files hold nothing but `record` is refused
// for an unprintable text.
template <class Record>
bool refused_for_an_unprintable_text(const Record& record) {
  testing::TestMonth month;
  month.add(record);
  try {
    check_working_files(month.images());
  } catch (const PlatformError& error) {
    // Looks at the end of the message, so that a refusal for another reason does not count. A
    // different PlatformError gives false, and any other exception passes on to the test.
    return std::string(error.what()).ends_with("which is not a printable character");
  }
  // Reached when the check accepts the month.
  return false;
}

bool carries(const std::vector<TransferLine>& lines, char byte) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const TransferLine& line) { return line.text.find(byte) != std::string::npos; });
}

// Every stored byte that can reach a transfer line as it stands is one that
// the check of the working files looks at first: a byte that no line may
// carry, put anywhere in a record where a line would carry it, has the
// month refused before a line is built.
TEST(TransferLines, EveryStoredByteTheyCarryIsCheckedBeforehand) {
  constexpr char UNPRINTABLE = '\x80';
  // Works on its own copy of the bytes, so each round changes a single position of the same
  // encoded record.
  auto with_byte_at = [&](std::string bytes, std::size_t at) {
    bytes[at] = UNPRINTABLE;
    return bytes;
  };
  // Counts the positions that reached a line. Without it the test would also pass if the byte
  // never got through and no refusal was ever tested.
  int carried = 0;
  const std::string incident_bytes = encode_incident_record(full_incident());
  for (std::size_t at = 0; at < incident_bytes.size(); ++at) {
    const IncidentMasterRecord incident = decode_incident_record(with_byte_at(incident_bytes, at));
    // The key is made from the changed record, so a byte in the exposure can reach the lines
    // through it as well. Positions that no line carries are skipped; nothing is claimed about
    // whether the check refuses them.
    if (!carries(report_transfer_lines(incident, transfer_key("FD7", incident.report_number)), UNPRINTABLE)) continue;
    ++carried;
    EXPECT_TRUE(refused_for_an_unprintable_text(incident)) << "incident record byte " << at;
  }
  const std::string civilian_bytes = encode_civilian_casualty(full_civilian());
  for (std::size_t at = 0; at < civilian_bytes.size(); ++at) {
    const CivilianCasualtyRecord civilian = decode_civilian_casualty(with_byte_at(civilian_bytes, at));
    CivilianCasualtyRecord sent = civilian;
    if (!carries({civilian_person_transfer_line(sent, KEY, ' '), civilian_details_transfer_line(sent, KEY, ' ')},
                 UNPRINTABLE)) {
      continue;
    }
    ++carried;
    EXPECT_TRUE(refused_for_an_unprintable_text(civilian)) << "civilian casualty record byte " << at;
  }
  const std::string fire_service_bytes = encode_fire_service_casualty(full_fire_service());
  for (std::size_t at = 0; at < fire_service_bytes.size(); ++at) {
    const FireServiceCasualtyRecord casualty = decode_fire_service_casualty(with_byte_at(fire_service_bytes, at));
    if (!carries({fire_service_injury_transfer_line(casualty, KEY, ' '),
                  protective_equipment_transfer_line(casualty, KEY, ' ')},
                 UNPRINTABLE)) {
      continue;
    }
    ++carried;
    EXPECT_TRUE(refused_for_an_unprintable_text(casualty)) << "fire service casualty record byte " << at;
  }
  // The texts of the lines: the address alone sends 21 characters.
  EXPECT_GT(carried, 21);
}

}  // namespace
}  // namespace firedesk
