/*
 * Runs the incident, casualty and comment printouts into a string and compares the result with
 * complete expected pages. The fixture writes a small code list as description files in a
 * temporary directory and opens the lookup table on them, so descriptions come from a real table.
 * Functions build a sample incident and a sample casualty of either kind, and the expected pages
 * are the output for exactly those records. The case tables change a fresh sample and patch the
 * lines that should differ, so an edit to a sample or a page reaches them too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/text.h"
#include "maintenance/casualty_printout.h"
#include "maintenance/comment_printout.h"
#include "maintenance/incident_printout.h"
#include "maintenance/printout_lines.h"
#include "records/code_description_files.h"
#include "records/code_list.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

// A few codes of each table the printouts read; the symptom 12 lands in the
// second record of its table, so only the search over records finds it.
constexpr const char* CODES =
    "TABLE 1052100 TYPE OF SITUATION FOUND\n"
    "1052100 11 STRUCTURE FIRE\n"
    "1052100 12 VEHICLE FIRE\n"
    "1052100 32 EMERGENCY MEDICAL CALL\n"
    "TABLE 1061100 TYPE OF ACTION TAKEN\n"
    "1061100 1 EXTINGUISHMENT\n"
    "1061100 3 RESCUE\n"
    "TABLE 1091000 FIXED PROPERTY USE\n"
    "1091000 419 ONE OR TWO FAMILY DWELLING\n"
    "TABLE 1123100 IGNITION FACTOR\n"
    "1123100 21 ABANDONED MATERIAL\n"
    "TABLE 1051100 METHOD OF ALARM\n"
    "1051100 1 TELEPHONE\n"
    "TABLE 1085100 COMPLEX\n"
    "1085100 05 SHOPPING CENTER\n"
    "TABLE 1101100 AREA OF ORIGIN\n"
    "1101100 24 KITCHEN\n"
    "TABLE 1181100 METHOD OF EXTINGUISHMENT\n"
    "1181100 4 PRECONNECTED HOSE\n"
    "TABLE 1141100 EXTENT OF FLAME DAMAGE\n"
    "1141100 2 CONFINED TO ROOM\n"
    "TABLE 1122100 FORM OF MATERIAL IGNITED\n"
    "1122100 76 COOKING OIL\n"
    "TABLE 2041100 FAMILIARITY WITH STRUCTURE\n"
    "2041100 1 RESIDENT\n"
    "TABLE 2063100 DISPOSITION\n"
    "2063100 2 TREATED AND RELEASED\n"
    "TABLE 3020100 TYPE OF CASUALTY\n"
    "3020100 1 INJURY\n"
    "TABLE 3030200 PRIMARY APPARENT SYMPTOM\n"
    "3030200 00 NONE\n"
    "3030200 01 SMOKE INHALATION\n"
    "3030200 02 BURNS\n"
    "3030200 03 CUTS\n"
    "3030200 04 BRUISES\n"
    "3030200 05 STRAIN\n"
    "3030200 06 FRACTURE\n"
    "3030200 07 SHOCK\n"
    "3030200 08 HEART ATTACK\n"
    "3030200 09 STROKE\n"
    "3030200 12 EXHAUSTION\n"
    "TABLE 3070100 CAUSE OF FIRE FIGHTER INJURY\n"
    "3070100 2 CONTACT WITH OBJECT\n"
    "3070100 213 STRUCK BY FALLING OBJECT\n"
    "TABLE 3130300 BREATHING APPARATUS PROBLEM\n"
    "3130300 14 FACEPIECE LEAK\n"
    "TABLE 3140300 GLOVES PROBLEM\n"
    "3140300 3 TORN\n";

// Gives each test its own directory, description files and open table, since GoogleTest builds a
// new fixture object per test. Tests can use *codes_ at once because SetUp has filled the optional
// by then.
class Printouts : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list text becomes records, and the records become a data file and an index file. A code
    // left out of CODES has no description on the expected pages, so adding an entry for one that
    // the samples print changes those pages.
    CodeDescriptionFiles files =
        prepare_code_description_files(dir_.path(), build_code_description_records(parse_code_list(CODES)));
    // Both files are committed before the table is built on their directory. The entry count comes
    // from the same preparation, so it agrees with these files.
    files.data.commit();
    files.index.commit();
    codes_.emplace(dir_.path(), files.entry_count);
    heading_.fire_department_id = "12345";
    // The name has 28 characters; the 2 blanks of padding are part of the expected headings, which
    // print it in full width.
    heading_.fire_department_name = pad_right("CENTRAL CITY FIRE DEPARTMENT", 30);
  }

  // Returns everything the callback printed as one text. Each call starts with a new sink and a
  // new printer, so printouts that must follow each other on one printer belong in one callback.
  std::string printed(const std::function<void(Printer&)>& print) {
    StringPrintSink sink;
    Printer printer(sink);
    print(printer);
    return sink.output;
  }

  // Declared before codes_, so it is destroyed after it: the table built on this directory goes
  // first, then the directory.
  testing::TempDirectory dir_;
  // Optional because the table needs the entry count, which is known only once SetUp has prepared
  // the files.
  std::optional<CodeDescriptionTable> codes_;
  PrintoutHeading heading_;
};

// The incident behind STRUCTURE_FIRE_HISTORY. Situation found 11 makes it a structure fire, so the
// fire rows and the structure fire rows print their codes. Fields not set here keep the record's
// defaults, which the page shows as zeros or blanks, for example mobile property type 00 and an
// empty LICENSE NO. A new value here needs the matching line of that page changed.
IncidentMasterRecord structure_fire() {
  IncidentMasterRecord incident;
  // Incident 1234 with exposure 0, printed apart as "1234" and "00" on this report and joined as
  // "1234-00" on the casualty reports.
  incident.report_number = make_report_number(1234, 0);
  incident.incident_month = "07";
  incident.incident_day = "04";
  incident.incident_year = "88";
  incident.day_of_week = 3;
  incident.alarm_time = 945;
  incident.arrival_time = 952;
  incident.in_service_time = 1130;
  incident.situation_found = CodeDigits<2>::of(11);
  incident.action_taken = CodeDigits<1>::of(1);
  incident.mutual_aid = 'G';
  incident.fixed_property_use = CodeDigits<3>::of(419);
  incident.ignition_factor = CodeDigits<2>::of(21);
  incident.incident_address = pad_right("100 MAIN STREET", 40);
  incident.zip_code = 12345;
  // Kept in hundredths: 250 prints as 2.50.
  incident.census_tract = 250;
  incident.occupant_name = pad_right("JOHN DOE", 20);
  incident.occupant_phone_area = 555;
  // 12 and 42 are shorter than their fields, so the page shows the zeros put in front:
  // 555-012-0042.
  incident.occupant_phone_exchange = 12;
  incident.occupant_phone_line = 42;
  incident.room_or_apt = pad_right("2B", 5);
  incident.owner_name = pad_right("ACME REALTY", 20);
  incident.owner_address = pad_right("1 OAK AVENUE", 25);
  incident.owner_phone_area = 555;
  incident.owner_phone_exchange = 987;
  incident.owner_phone_line = 6543;
  incident.alarm_method = CodeDigits<1>::of(1);
  incident.inspection_district = "A1 ";
  incident.shift = "B    ";
  incident.alarm_count = 1;
  incident.personnel_responding = 12;
  incident.engines_responding = 3;
  incident.aerial_apparatus_responding = 1;
  incident.other_vehicles_responding = 2;
  incident.fire_service_injuries = 1;
  // The number 5 in a two-digit code stands for "05", the form in which the code list spells it
  // and the page prints it.
  incident.complex = CodeDigits<2>::of(5);
  incident.area_of_origin = CodeDigits<2>::of(24);
  incident.material_ignited_form = CodeDigits<2>::of(76);
  incident.extinguishment_method = CodeDigits<1>::of(4);
  // Whole dollars as nine digits of text: "002500000" loses its leading zeros, gains commas and is
  // set to the right of its field as 2,500,000.
  incident.estimated_dollar_loss = "002500000";
  incident.flame_damage_extent = CodeDigits<1>::of(2);
  incident.mobile_property_year = 85;
  incident.mobile_property_make = pad_right("FORD", 15);
  incident.equipment_serial = pad_right("SN-77", 20);
  incident.officer_in_charge = pad_right("CAPT SMITH", 30);
  // The incident, officer and report dates fall on days 04, 05 and 06, so a row that took its date
  // from the wrong fields would not match the page.
  incident.officer_month = "07";
  incident.officer_day = "05";
  incident.officer_year = "88";
  incident.report_by = pad_right("FF JONES", 30);
  incident.report_month = "07";
  incident.report_day = "06";
  incident.report_year = "88";
  return incident;
}

// Belongs to the incident of structure_fire(): it has the same report number, and the INC DATE on
// its page comes from that incident, since no incident date is set here.
CivilianCasualtyRecord civilian_casualty() {
  CivilianCasualtyRecord casualty;
  casualty.report_number = make_report_number(1234, 0);
  casualty.casualty_key = make_casualty_key(casualty.report_number, 2);
  casualty.casualty_number = 2;
  casualty.last_name = pad_right("DOE", 10);
  casualty.first_name = pad_right("JANE", 9);
  casualty.middle_initial = 'Q';
  casualty.birth_month = "01";
  casualty.birth_day = "15";
  casualty.birth_year = "50";
  casualty.age = 38;
  casualty.injury_time = 1005;
  casualty.address = pad_right("100 MAIN STREET", 25);
  casualty.phone_area = 555;
  casualty.phone_exchange = 12;
  casualty.phone_line = 42;
  casualty.sex = 'F';
  // These three numbers print as words on one row: type 1 is FIRE, severity 1 is INJURY and
  // affiliation 3 is CIVILIAN. The two fields after them are codes, printed as a digit with a
  // description from the table.
  casualty.casualty_type = 1;
  casualty.severity = 1;
  casualty.affiliation = 3;
  casualty.structure_familiarity = CodeDigits<1>::of(1);
  casualty.disposition = CodeDigits<1>::of(2);
  casualty.additional_report = 'N';
  return casualty;
}

// The casualty behind FIRE_SERVICE_CASUALTY. The date on this report is the record's own injury
// date, so it is printed without an incident, unlike the civilian report.
FireServiceCasualtyRecord fire_service_casualty() {
  FireServiceCasualtyRecord casualty;
  casualty.report_number = make_report_number(1234, 0);
  casualty.casualty_key = make_casualty_key(casualty.report_number, 1);
  casualty.casualty_number = 1;
  // Month, day and year run together as one number, which drops the leading zero: 70488 prints as
  // 07-04-88.
  casualty.injury_date = 70488;
  casualty.injury_time = 1015;
  casualty.name = pad_right("FF BROWN", 20);
  casualty.casualty_type = CodeDigits<1>::of(1);
  casualty.age = 29;
  casualty.sex = 'M';
  casualty.primary_symptom = CodeDigits<2>::of(12);
  // Three digits give two description lines: the leading 2 finds CONTACT WITH OBJECT and the whole
  // 213 finds STRUCK BY FALLING OBJECT.
  casualty.injury_cause = CodeDigits<3>::of(213);
  casualty.breathing_apparatus_worn = CodeDigits<1>::of(1);
  casualty.breathing_apparatus_problem = CodeDigits<2>::of(14);
  // The problem row does not depend on the worn row: gloves worn stays 0 on the page while problem
  // 3 still prints TORN.
  casualty.gloves_problem = CodeDigits<1>::of(3);
  casualty.status_mark = STATUS_CHANGE;
  return casualty;
}

// The expected page, one line to a string, each ended with "|" so that
// trailing blanks show.
std::string page(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    // Cuts the last character without looking at it, so a line written without its closing "|"
    // loses a printed character. A lone "|" gives an empty line.
    text += line.substr(0, line.size() - 1);
    text += '\n';
  }
  return text;
}

// Splits at newlines and keeps empty lines, so an index into the result is a line number on the
// page. A last piece without a newline is kept, while a final newline adds no empty entry:
// "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// 55 lines, which the cases below number 0 to 54. A row whose code has no description ends in one
// blank after the code ("00 "), because the move to the description's column is still made; a row
// with a description ends in that description's padding. Adding or dropping a line here shifts the
// line numbers used in IncidentReportCases, which must then be changed with it.
const std::string STRUCTURE_FIRE_HISTORY = page({
    "|",
    " INCIDENT REPORT: CENTRAL CITY FIRE DEPARTMENT    FDID: 12345|",
    "|",
    " INC NO 1234   EXP NO 00 DATE 07-04-88 DAY 3 TIME: ALM 09:45 ARR 09:52 I/S 11:30|",
    "|",
    " TYPE OF SITUATION FOUND 11 STRUCTURE FIRE                     |",
    " TYPE OF ACTION TAKEN  1 EXTINGUISHMENT                      MUTUAL AID GIVEN|",
    " FIXED PROPERTY USE  419 ONE OR TWO FAMILY DWELLING         |",
    " IGNITION FACTOR      21 ABANDONED MATERIAL                 |",
    "|",
    " ADDRESS 100 MAIN STREET                          ZIP 12345 CENSUS TRACT    2.50|",
    " OCC NAME JOHN DOE             TEL 555-012-0042   ROOM OR APT NO 2B   |",
    " OWNER    ACME REALTY          ADDRESS 1 OAK AVENUE             |",
    " TELEPHONE 555-987-6543|",
    "|",
    " METHOD OF ALARM       1 TELEPHONE                          |",
    " CO INSP DIST A1  SHIFT B     NO ALARMS  1 PERSONNEL RESP  12 ENGINES RESP   3|",
    " AER APP RESP   1 OTHER VEHICLES   2|",
    "|",
    " INCIDENT RELATED INJURIES:   FIRE SERVICE   1  OTHER   0|",
    " INCIDENT RELATED FATALITIES: FIRE SERVICE   0  OTHER   0|",
    "|",
    " COMPLEX                  05 SHOPPING CENTER                    |",
    " MOBILE PROPERTY TYPE     00 |",
    " AREA OF ORIGIN           24 KITCHEN                            |",
    " EQUIPMENT INVOLVED       00 |",
    " FORM OF HEAT IGNITION    00 |",
    " TYPE OF MATERIAL IGNITED 00 |",
    " FORM OF MATERIAL IGNITED 76 COOKING OIL                        |",
    " METHOD OF EXTINGUISHMENT  4 PRECONNECTED HOSE                  |",
    " LEVEL OF ORIGIN           0 |",
    "|",
    " ESTIMATED DOLLAR LOSS       $  2,500,000|",
    " NUMBER OF STORIES         0 |",
    " CONSTRUCTION TYPE         0 |",
    " EXTENT OF FLAME DAMAGE    2 CONFINED TO ROOM                   |",
    " EXTENT OF SMOKE DAMAGE    0 |",
    " DETECTOR PERFORMANCE      0 |",
    " SPRINKLER PERFORMANCE     0 |",
    "|",
    " IF SMOKE SPREAD:|",
    "  TYPE OF MATERIAL        00 |",
    "  AVENUE OF SMOKE TRAVEL   0 |",
    " FORM OF MATERIAL         76 COOKING OIL                        |",
    "|",
    " IF MOBILE PROPERTY:|",
    "  YEAR 85  MAKE FORD                 MODEL                    |",
    "  SERIAL NUMBER                      LICENSE NO               |",
    "|",
    " IF EQUIPMENT INVOLVED IN IGNITION:|",
    "  YEAR  0  MAKE                      MODEL                    |",
    "  SERIAL NUMBER SN-77               |",
    "|",
    " OFFICER IN CHARGE: CAPT SMITH                      DATE 07-05-88|",
    " REPORT BY:         FF JONES                        DATE 07-06-88|",
});

// Compares the raw text, so the newline after the last line is checked too; lines_of, used for the
// changed cases, would not show whether it is there.
TEST_F(Printouts, StructureFireHistoryEditionPrintsEveryRowInFull) {
  EXPECT_EQ(printed([&](Printer& printer) {
              print_incident_report(printer, structure_fire(), heading_, *codes_, IncidentReportEdition::history);
            }),
            STRUCTURE_FIRE_HISTORY);
}

// Each case changes the structure fire above and names the lines (from 0)
// that then differ from its page; every other line stays as it was, and
// `added` lines are inserted before the line they name.
struct IncidentCase {
  const char* name;
  std::function<void(IncidentMasterRecord&)> change;
  IncidentReportEdition edition;
  // Applied before `added`, through at(), so a line number past the end of the page throws and
  // fails the test.
  std::vector<std::pair<std::size_t, std::string>> replaced;
  // Line numbers refer to the page before any insertion and must stand in rising order, because
  // the loop works from the last to the first. {0, "\f"} and {7, ""} put a form feed line on top
  // and an empty line between rows 6 and 7.
  std::vector<std::pair<std::size_t, std::string>> added;
};

// Situation 12 is a fire but no structure fire and turns rows such as 34 to 38 into bare labels;
// 32 is no fire and also clears rows such as 22 to 28. A bare label has no trailing blank, unlike
// a code without a description. For 32, row 7 stays in full in the history edition and becomes a
// label in the deletion edition. The deletion edition also overrides the status mark: a record
// marked CHANGE is headed DELETED.
TEST_F(Printouts, IncidentReportCases) {
  const std::vector<IncidentCase> cases = {
      {"a fire that is no structure fire prints the structure rows as labels",
       [](IncidentMasterRecord& r) { r.situation_found = CodeDigits<2>::of(12); },
       IncidentReportEdition::history,
       {{5, " TYPE OF SITUATION FOUND 12 VEHICLE FIRE                       "},
        {29, " METHOD OF EXTINGUISHMENT"},
        {34, " CONSTRUCTION TYPE"},
        {35, " EXTENT OF FLAME DAMAGE"},
        {36, " EXTENT OF SMOKE DAMAGE"},
        {37, " DETECTOR PERFORMANCE"},
        {38, " SPRINKLER PERFORMANCE"},
        {41, "  TYPE OF MATERIAL"},
        {42, "  AVENUE OF SMOKE TRAVEL"}},
       {}},
      {"a non-fire incident prints the fire rows as labels and the loss in full",
       [](IncidentMasterRecord& r) { r.situation_found = CodeDigits<2>::of(32); },
       IncidentReportEdition::history,
       {{5, " TYPE OF SITUATION FOUND 32 EMERGENCY MEDICAL CALL             "},
        {8, " IGNITION FACTOR"},
        {22, " COMPLEX"},
        {23, " MOBILE PROPERTY TYPE"},
        {24, " AREA OF ORIGIN"},
        {25, " EQUIPMENT INVOLVED"},
        {26, " FORM OF HEAT IGNITION"},
        {27, " TYPE OF MATERIAL IGNITED"},
        {28, " FORM OF MATERIAL IGNITED"},
        {29, " METHOD OF EXTINGUISHMENT"},
        {30, " LEVEL OF ORIGIN"},
        {33, " NUMBER OF STORIES"},
        {34, " CONSTRUCTION TYPE"},
        {35, " EXTENT OF FLAME DAMAGE"},
        {36, " EXTENT OF SMOKE DAMAGE"},
        {37, " DETECTOR PERFORMANCE"},
        {38, " SPRINKLER PERFORMANCE"},
        {41, "  TYPE OF MATERIAL"},
        {42, "  AVENUE OF SMOKE TRAVEL"},
        {43, " FORM OF MATERIAL"}},
       {}},
      {"a change report is marked CHANGE, a delete report DELETE",
       [](IncidentMasterRecord& r) { r.status_mark = STATUS_CHANGE; },
       IncidentReportEdition::history,
       {{1, " INCIDENT REPORT: CENTRAL CITY FIRE DEPARTMENT    FDID: 12345  CHANGE"}},
       {}},
      {"mutual aid received, census tract 0, a large loss",
       [](IncidentMasterRecord& r) {
         // R prints RECEIVED where the sample's G prints GIVEN.
         r.mutual_aid = 'R';
         // Zero still prints, as 0.00, and does not leave the field blank.
         r.census_tract = 0;
         // All nine digits are in use, so the amount fills its field and the two blanks after the
         // dollar sign disappear.
         r.estimated_dollar_loss = "123456789";
       },
       IncidentReportEdition::history,
       {{6, " TYPE OF ACTION TAKEN  1 EXTINGUISHMENT                      MUTUAL AID RECEIVED"},
        {10, " ADDRESS 100 MAIN STREET                          ZIP 12345 CENSUS TRACT    0.00"},
        {32, " ESTIMATED DOLLAR LOSS       $123,456,789"}},
       {}},
      {"no mutual aid prints nothing after its label in the history edition",
       [](IncidentMasterRecord& r) { r.mutual_aid = ' '; },
       IncidentReportEdition::history,
       {{6, " TYPE OF ACTION TAKEN  1 EXTINGUISHMENT                      MUTUAL AID"}},
       {}},
      {"the deletion edition: a new page, DELETED, a line after the action taken",
       [](IncidentMasterRecord& r) { r.status_mark = STATUS_CHANGE; },
       IncidentReportEdition::deletion,
       {{1, " INCIDENT REPORT: CENTRAL CITY FIRE DEPARTMENT    FDID: 12345  DELETED"}},
       {{0, "\f"}, {7, ""}}},
      {"the deletion edition of a non-fire: NONE and the property use as a label",
       [](IncidentMasterRecord& r) {
         // Together these two changes bring out ": NONE" for missing mutual aid and the bare FIXED
         // PROPERTY USE label, both found in the deletion edition but not in the history edition.
         r.situation_found = CodeDigits<2>::of(32);
         r.mutual_aid = ' ';
       },
       IncidentReportEdition::deletion,
       {{1, " INCIDENT REPORT: CENTRAL CITY FIRE DEPARTMENT    FDID: 12345  DELETED"},
        {5, " TYPE OF SITUATION FOUND 32 EMERGENCY MEDICAL CALL             "},
        {6, " TYPE OF ACTION TAKEN  1 EXTINGUISHMENT                      MUTUAL AID: NONE"},
        {7, " FIXED PROPERTY USE"},
        {8, " IGNITION FACTOR"},
        {22, " COMPLEX"},
        {23, " MOBILE PROPERTY TYPE"},
        {24, " AREA OF ORIGIN"},
        {25, " EQUIPMENT INVOLVED"},
        {26, " FORM OF HEAT IGNITION"},
        {27, " TYPE OF MATERIAL IGNITED"},
        {28, " FORM OF MATERIAL IGNITED"},
        {29, " METHOD OF EXTINGUISHMENT"},
        {30, " LEVEL OF ORIGIN"},
        {33, " NUMBER OF STORIES"},
        {34, " CONSTRUCTION TYPE"},
        {35, " EXTENT OF FLAME DAMAGE"},
        {36, " EXTENT OF SMOKE DAMAGE"},
        {37, " DETECTOR PERFORMANCE"},
        {38, " SPRINKLER PERFORMANCE"},
        {41, "  TYPE OF MATERIAL"},
        {42, "  AVENUE OF SMOKE TRAVEL"},
        {43, " FORM OF MATERIAL"}},
       {{0, "\f"}, {7, ""}}},
  };
  for (const IncidentCase& test : cases) {
    // Adds the case's name to a failure message, since all the cases share one comparison.
    SCOPED_TRACE(test.name);
    // The record and the expected lines are made anew for each case, so no change carries over to
    // the next.
    IncidentMasterRecord incident = structure_fire();
    test.change(incident);
    std::vector<std::string> expected = lines_of(STRUCTURE_FIRE_HISTORY);
    for (const auto& [line, text] : test.replaced) expected.at(line) = text;
    // Goes from the last insertion to the first. If the line at 0 went in before the one at 7, the
    // old row 6 would have moved to 7 and the empty line would land one row too early.
    for (auto added = test.added.rbegin(); added != test.added.rend(); ++added) {
      expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(added->first), added->second);
    }
    const std::string output =
        printed([&](Printer& printer) { print_incident_report(printer, incident, heading_, *codes_, test.edition); });
    EXPECT_EQ(lines_of(output), expected);
  }
}

// 34 lines, numbered 0 to 33. The thirteen empty lines at the end are output of the report itself,
// so a report printed next on the same printer starts right after them. Row 8 holds the three
// words made from numbers, and row 9 is the empty line that affiliation 1 uses up.
const std::string CIVILIAN_CASUALTY = page({
    "  CASUALTY REPORT:CENTRAL CITY FIRE DEPARTMENT    FDID: 12345         CIVILIAN|",
    "|",
    "  INC NO:   1234-00  CAS NO: 002 TIME: 10:05 ADDL REPORT: N INC DATE: 07-04-88|",
    "|",
    "  LAST NAME: DOE              FIRST NAME: JANE          MI: Q   DOB: 01-15-50|",
    "  ADDRESS:   100 MAIN STREET                                 SEX: F  AGE: 38|",
    "  TELEPHONE: 555-012-0042|",
    "|",
    "  CASUALTY TYPE: FIRE     SEVERITY: INJURY    AFFILIATION: CIVILIAN|",
    "|",
    "  OTHER INFORMATION:             CODE|",
    "|",
    "  FAMILIARITY WITH STRUCTURE      1     RESIDENT                           |",
    "  LOCATION AT IGNITION            0     |",
    "  CONDITION BEFORE INJURY         0     |",
    "  CONDITION PREVENTING ESCAPE     0     |",
    "  ACTIVITY AT TIME                0     |",
    "  CAUSE OF INJURY                 0     |",
    "  NATURE OF INJURY                0     |",
    "  PART OF BODY INJURED            0     |",
    "  DISPOSITION                     2     TREATED AND RELEASED               |",
    "|",
    "|",
    "|",
    "|",
    "|",
    "|",
    "|",
    "|",
    "|",
    "|",
    "|",
    "|",
    "|",
});

// Row 8 and rows 18 and 19 come from searches over more than one table record, and the test of
// failed searches patches them by these numbers. The equipment rows always print their codes, 0
// where the record sets none.
const std::string FIRE_SERVICE_CASUALTY = page({
    "  CASUALTY REPORT:CENTRAL CITY FIRE DEPARTMENT    FDID: 12345 CHANGE  FIRE SVC|",
    "|",
    "  INC NO:   1234-00 CAS NO: 001 DATE: 07-04-88 TIME OF INJURY: 10:15|",
    "|",
    "  NAME: FF BROWN               AGE: 29  SEX: M|",
    "|",
    "  TYPE OF CASUALTY               1 INJURY                             |",
    "  CASE SEVERITY                  0 |",
    "  PRIMARY APPARENT SYMPTOM      12 EXHAUSTION                         |",
    "  PRIMARY PART OF BODY          00 |",
    "  PATIENT TAKEN TO               0 |",
    "|",
    "  ASSIGNMENT                     0 |",
    "  NO RESPONSES PRIOR TO INJURY   0 |",
    "  PHYSICAL CONDITION             0 |",
    "  STATUS BEFORE ALARM            0 |",
    "  FIRE FIGHTER ACTIVITY         00 |",
    "  WHERE INJURY OCCURRED         00 |",
    "  CAUSE OF FIRE FIGHTER INJURY 213 CONTACT WITH OBJECT                |",
    "                                   STRUCK BY FALLING OBJECT           |",
    "  MEDICAL CARE PROVIDED          0 |",
    "|",
    "  PROTECTIVE EQUIPMENT|",
    "|",
    "   PROTECTIVE COAT WORN:         0 |",
    "     STATUS                      0 |",
    "     TYPE PROBLEM                0 |",
    "|",
    "   PROTECTIVE TROUSERS WORN:     0 |",
    "     STATUS                      0 |",
    "     TYPE PROBLEM                0 |",
    "|",
    "   BOOTS/SHOES WORN:             0 |",
    "     STATUS                      0 |",
    "     TYPE PROBLEM                0 |",
    "|",
    "   HELMET WORN:                  0 |",
    "     STATUS                      0 |",
    "     TYPE PROBLEM                0 |",
    "|",
    "   FACE PROTECTION WORN:         0 |",
    "     TYPE PROBLEM                0 |",
    "|",
    "   BREATHING APPARATUS WORN:     1 |",
    "     STATUS                      0 |",
    "     TYPE PROBLEM               14 FACEPIECE LEAK                     |",
    "|",
    "   GLOVES WORN:                  0 |",
    "     TYPE PROBLEM                3 TORN                               |",
    "|",
    "   SPECIAL EQUIPMENT WORN:       0 |",
    "     STATUS                      0 |",
    "     TYPE PROBLEM                0 |",
});

// One change to the sample civilian casualty and the lines of CIVILIAN_CASUALTY that then differ.
// The replacements are made first and one line may be removed afterwards, so both use the line
// numbers of the unchanged page.
struct CivilianCase {
  const char* name;
  std::function<void(CivilianCasualtyRecord&)> change;
  // False passes a null incident to the printout, which then ends row 2 after the INC DATE label.
  bool incident_present;
  std::vector<std::pair<std::size_t, std::string>> replaced;
  std::size_t removed_line;  // 0: none
};

TEST_F(Printouts, CivilianCasualtyCases) {
  const std::vector<CivilianCase> cases = {
      {"a civilian casualty with its incident's date", [](CivilianCasualtyRecord&) {}, true, {}, 0},
      {"its incident missing from the file set: no date",
       [](CivilianCasualtyRecord&) {},
       false,
       {{2, "  INC NO:   1234-00  CAS NO: 002 TIME: 10:05 ADDL REPORT: N INC DATE:"}},
       0},
      {"another emergency person, a death by action",
       [](CivilianCasualtyRecord& r) {
         // The second word of each set: affiliation 2 is OTHER EMER PERSON, type 2 is ACTION and
         // severity 2 is DEATH.
         r.affiliation = 2;
         r.casualty_type = 2;
         r.severity = 2;
       },
       true,
       {{8, "  CASUALTY TYPE: ACTION   SEVERITY: DEATH     AFFILIATION: OTHER EMER PERSON"}},
       0},
      {"an affiliation outside 1 to 3 ends the line after its label",
       [](CivilianCasualtyRecord& r) {
         // Unlike affiliation 1, the value 0 ends its row after the label, so the empty row 9
         // stays and the page keeps its 34 lines.
         r.affiliation = 0;
         // A type without a word leaves blanks in its place, and SEVERITY keeps its column.
         r.casualty_type = 7;
       },
       true,
       {{8, "  CASUALTY TYPE:          SEVERITY: INJURY    AFFILIATION:"}},
       0},
      {"affiliation 1 leaves the line open for the empty line to close: one line fewer",
       [](CivilianCasualtyRecord& r) { r.affiliation = 1; },
       true,
       {{8, "  CASUALTY TYPE: FIRE     SEVERITY: INJURY    AFFILIATION:"}},
       9},
  };
  // One incident serves all the cases because their changes touch the casualty alone.
  const IncidentMasterRecord incident = structure_fire();
  for (const CivilianCase& test : cases) {
    SCOPED_TRACE(test.name);
    CivilianCasualtyRecord casualty = civilian_casualty();
    test.change(casualty);
    std::vector<std::string> expected = lines_of(CIVILIAN_CASUALTY);
    for (const auto& [line, text] : test.replaced) expected.at(line) = text;
    // With affiliation 1 row 8 is left open, so the line end meant for the empty row 9 closes row
    // 8 instead and the page has 33 lines. Erasing comes after the replacements because it moves
    // the later rows up by one.
    if (test.removed_line != 0) expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(test.removed_line));
    const std::string output = printed([&](Printer& printer) {
      print_civilian_casualty_report(printer, casualty, test.incident_present ? &incident : nullptr, heading_, *codes_);
    });
    EXPECT_EQ(lines_of(output), expected);
  }
}

// Symptom 12 is found in the second record of its table, which a single lookup under the first key
// would miss. The text is compared raw, final newline included.
TEST_F(Printouts, FireServiceCasualtySearchesTheLongTablesAndListsTheEquipment) {
  EXPECT_EQ(printed([&](Printer& printer) {
              print_fire_service_casualty_report(printer, fire_service_casualty(), heading_, *codes_);
            }),
            FIRE_SERVICE_CASUALTY);
}

// Codes 99 and 299 are in no record of their tables, so the search prints nothing and leaves the
// line open. The next row must still begin on a line of its own, without an empty line between.
TEST_F(Printouts, FireServiceSearchWithoutADescriptionAddsNoLine) {
  FireServiceCasualtyRecord casualty = fire_service_casualty();
  casualty.primary_symptom = CodeDigits<2>::of(99);
  casualty.injury_cause = CodeDigits<3>::of(299);
  std::vector<std::string> expected = lines_of(FIRE_SERVICE_CASUALTY);
  // No blank after 99: a failed search never moves to the description column, while an ordinary
  // lookup without a description does and leaves "00 ".
  expected.at(8) = "  PRIMARY APPARENT SYMPTOM      99";
  // The leading digit 2 still has its description, so the first of the two cause lines is printed
  // although 299 as a whole is unknown.
  expected.at(18) = "  CAUSE OF FIRE FIGHTER INJURY 299 CONTACT WITH OBJECT                ";
  // Removed last, since rows 8 and 18 are addressed by the page's original numbers.
  expected.erase(expected.begin() + 19);
  EXPECT_EQ(lines_of(printed(
                [&](Printer& printer) { print_fire_service_casualty_report(printer, casualty, heading_, *codes_); })),
            expected);
}

// Three reports go through one printer, and the incident report is printed again after the
// casualty report. The expected text is the plain joining of the pages, so no report may leave
// columns or an open line behind that alter the next. No form feed appears between them, because
// the history edition sends none.
TEST_F(Printouts, ReportsOfOneRunKeepTheirOwnDescriptionColumns) {
  const IncidentMasterRecord incident = structure_fire();
  const std::string output = printed([&](Printer& printer) {
    print_incident_report(printer, incident, heading_, *codes_, IncidentReportEdition::history);
    print_civilian_casualty_report(printer, civilian_casualty(), &incident, heading_, *codes_);
    print_incident_report(printer, incident, heading_, *codes_, IncidentReportEdition::history);
  });
  EXPECT_EQ(output, STRUCTURE_FIRE_HISTORY + CIVILIAN_CASUALTY + STRUCTURE_FIRE_HISTORY);
}

// The report number and the status word come from the comment record, while date, day and times
// come from the incident, which may be null.
TEST_F(Printouts, CommentHeaderTakesTheIncidentFieldsOrLeavesThemBlank) {
  const IncidentMasterRecord incident = structure_fire();
  CommentPageRecord comment;
  comment.report_number = incident.report_number;
  comment.status_mark = STATUS_DELETE;
  comment.comment_lines[0] = pad_right("FIRST LINE", 70);
  comment.comment_lines[19] = pad_right("LAST LINE", 70);
  std::string lines;
  // The expected lines are built from the record itself, so the printout must give each text in
  // full width, trailing blanks included, with one newline after it.
  for (std::size_t line = 0; line < COMMENT_LINES_PER_PAGE; ++line) lines += comment.comment_lines[line] + "\n";
  EXPECT_EQ(printed([&](Printer& printer) {
              print_comment_header(printer, comment, &incident, heading_);
              print_comment_lines(printer, comment);
            }),
            page({
                "COMMENTS:          CENTRAL CITY FIRE DEPARTMENT   FDID: 12345 DELETE|",
                "INC NO  1234   EXP NO 00 DATE 07-04-88 DAY 3 TIME: ALM:09:45 ARR 09:52 I/S 11:30|",
                "|",
            }) + lines);
  // Run without an incident and with an ordinary status: the number and exposure still print, the
  // labels after them keep their columns with blanks between, and the first line ends after the
  // FDID with no trailing blank.
  comment.status_mark = STATUS_ORDINARY;
  EXPECT_EQ(printed([&](Printer& printer) { print_comment_header(printer, comment, nullptr, heading_); }),
            page({
                "COMMENTS:          CENTRAL CITY FIRE DEPARTMENT   FDID: 12345|",
                "INC NO  1234   EXP NO 00 DATE          DAY   TIME: ALM:      ARR       I/S|",
                "|",
            }));
}

// Checks the formatting functions directly, without the fixture, since they need neither a printer
// nor a code table.
TEST(PrintoutLines, NumbersTimesAndDatesInTheirPrintedForms) {
  EXPECT_EQ(plain_number(5), " 5 ");
  EXPECT_EQ(plain_number(12345), " 12345 ");
  EXPECT_EQ(printed_time(945), "09:45");
  // Midnight is the number 0, and padding to four digits gives "00:00".
  EXPECT_EQ(printed_time(0), "00:00");
  // Each part is shorter than its field, so zeros go in front of all three: 5 becomes 005, 12
  // becomes 012 and 42 becomes 0042.
  EXPECT_EQ(printed_telephone(5, 12, 42), "005-012-0042");
  EXPECT_EQ(printed_date("07", "04", "88"), "07-04-88");
}

}  // namespace
}  // namespace firedesk
