/*
 * Checks the incident record's decodes, encode, report number, date number and status mark test.
 * One table, FULL_REPORT, gives each field's offset, stored characters and expected text;
 * full_report_bytes assembles a record from it, and the tests of the full and partial decodes
 * compare against the same table. Tests that ask which fields a decode touched start from a record
 * of nines, since no field in the table is made of nines alone. The remaining tests use blank, odd
 * or in-memory records to fix the edge cases.
 */
#include "records/incident_master_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_layout_test.h"

namespace firedesk {
namespace {

using Record = IncidentMasterRecord;

using testing::bytes_of;
using testing::FieldCase;
using testing::padded;

// Binds the record type so that a row states just the offset, the stored characters, the member
// and the member's value as text. Stored and expected differ where a number drops its leading
// zeros: "0142" is expected as "142".
#define FIELD(offset, stored, member, expected) FIELD_CASE(Record, offset, stored, member, expected)

// Every field of a report with a distinct value, in record order.
const FieldCase<Record> FULL_REPORT[] = {
    FIELD(0, "5     03", report_number, "5     03"),
    FIELD(8, "03", exposure_number, "3"),
    FIELD(10, "07", incident_month, "07"),
    FIELD(12, "04", incident_day, "04"),
    FIELD(14, "88", incident_year, "88"),
    FIELD(16, "2", day_of_week, "2"),
    FIELD(17, "1432", alarm_time, "1432"),
    FIELD(21, "1441", arrival_time, "1441"),
    FIELD(25, "1620", in_service_time, "1620"),
    FIELD(29, "13", situation_found, "13"),
    FIELD(31, "4", action_taken, "4"),
    FIELD(32, "G", mutual_aid, "G"),
    FIELD(33, "419", fixed_property_use, "419"),
    FIELD(36, "27", ignition_factor, "27"),
    FIELD(38, padded("1200 MAIN STREET", 40), incident_address, padded("1200 MAIN STREET", 40)),
    FIELD(78, "98765", zip_code, "98765"),
    FIELD(83, "000250", census_tract, "250"),
    FIELD(89, padded("JOHN Q OCCUPANT", 20), occupant_name, padded("JOHN Q OCCUPANT", 20)),
    FIELD(109, "312", occupant_phone_area, "312"),
    FIELD(112, "555", occupant_phone_exchange, "555"),
    FIELD(115, "0142", occupant_phone_line, "142"),
    FIELD(119, "12B  ", room_or_apt, "12B  "),
    FIELD(124, padded("ACME REALTY", 20), owner_name, padded("ACME REALTY", 20)),
    FIELD(144, padded("PO BOX 77", 25), owner_address, padded("PO BOX 77", 25)),
    FIELD(169, "708", owner_phone_area, "708"),
    FIELD(172, "444", owner_phone_exchange, "444"),
    FIELD(175, "9876", owner_phone_line, "9876"),
    FIELD(179, "3", alarm_method, "3"),
    FIELD(180, "E12", inspection_district, "E12"),
    FIELD(183, "B    ", shift, "B    "),
    FIELD(188, "2", alarm_count, "2"),
    FIELD(189, "017", personnel_responding, "17"),
    FIELD(192, "003", engines_responding, "3"),
    FIELD(195, "001", aerial_apparatus_responding, "1"),
    FIELD(198, "004", other_vehicles_responding, "4"),
    FIELD(201, padded("CAPT R SMITH", 30), officer_in_charge, padded("CAPT R SMITH", 30)),
    FIELD(231, "07", officer_month, "07"),
    FIELD(233, "05", officer_day, "05"),
    FIELD(235, "89", officer_year, "89"),
    FIELD(237, padded("FF J DOE", 30), report_by, padded("FF J DOE", 30)),
    FIELD(267, "08", report_month, "08"),
    FIELD(269, "06", report_day, "06"),
    FIELD(271, "90", report_year, "90"),
    FIELD(273, "001", fire_service_injuries, "1"),
    FIELD(276, "002", other_injuries, "2"),
    FIELD(279, "005", fire_service_fatalities, "5"),
    FIELD(282, "003", other_fatalities, "3"),
    FIELD(285, "12", complex, "12"),
    FIELD(287, "21", mobile_property_type, "21"),
    FIELD(289, "85", mobile_property_year, "85"),
    FIELD(291, padded("FORD", 15), mobile_property_make, padded("FORD", 15)),
    FIELD(306, padded("F-350", 15), mobile_property_model, padded("F-350", 15)),
    FIELD(321, padded("1FDKF37G5VEB12345", 20), mobile_property_serial, padded("1FDKF37G5VEB12345", 20)),
    FIELD(341, padded("ABC123", 10), mobile_property_license, padded("ABC123", 10)),
    FIELD(351, "14", area_of_origin, "14"),
    FIELD(353, "23", equipment_involved, "23"),
    FIELD(355, "31", heat_of_ignition_form, "31"),
    FIELD(357, "42", material_ignited_type, "42"),
    FIELD(359, "57", material_ignited_form, "57"),
    FIELD(361, "6", extinguishment_method, "6"),
    FIELD(362, "1", level_of_origin, "1"),
    FIELD(363, "12500    ", estimated_dollar_loss, "12500    "),
    FIELD(372, "79", equipment_year, "79"),
    FIELD(374, padded("GE", 15), equipment_make, padded("GE", 15)),
    FIELD(389, padded("MODEL 9", 15), equipment_model, padded("MODEL 9", 15)),
    FIELD(404, padded("SN-0042", 20), equipment_serial, padded("SN-0042", 20)),
    FIELD(424, "2", number_of_stories, "2"),
    FIELD(425, "5", construction_type, "5"),
    FIELD(426, "3", flame_damage_extent, "3"),
    FIELD(427, "4", smoke_damage_extent, "4"),
    FIELD(428, "1", detector_performance, "1"),
    FIELD(429, "8", sprinkler_performance, "8"),
    FIELD(430, "65", smoke_material_type, "65"),
    FIELD(432, "7", smoke_travel_avenue, "7"),
    FIELD(433, "42", uninterpreted_digits, "42"),
    FIELD(435, "3", civilian_report_count, "3"),
    FIELD(436, "2", fire_service_report_count, "2"),
    FIELD(437, "1", comment_page_count, "1"),
    FIELD(438, "C", status_mark, "C"),
    FIELD(439, "UNUSED-TAIL", unused, "UNUSED-TAIL"),
};

// Built anew on each call from the table, so a row changed there reaches the input and the
// expected values together.
std::string full_report_bytes() { return bytes_of(FULL_REPORT, INCIDENT_RECORD_LENGTH); }

// Since the fields hold distinct or at least recognisable values, a wrong offset or width shows up
// as a mismatch at the offset printed.
TEST(IncidentMasterRecord, DecodesEveryFieldAtItsOffsetAndEncodesTheSameBytes) {
  const std::string bytes = full_report_bytes();
  const Record record = decode_incident_record(bytes);
  for (const auto& c : FULL_REPORT) EXPECT_EQ(c.decoded(record), c.expected) << "at offset " << c.offset;
  // Digit 0 is the leftmost: "13" has 1 as its digit 0 and 13 as its value.
  EXPECT_EQ(record.situation_found.digit(0), 1);
  EXPECT_EQ(record.situation_found.value(), 13);
  // The same bytes come back because each digits field in the table is filled with digits to its
  // full width; a blank in one would return as a zero.
  EXPECT_EQ(encode_incident_record(record), bytes);
}

// The record starts with the full report's values, so a field that the second decode skipped would
// still hold one of them and break the comparison with a freshly decoded blank record.
TEST(IncidentMasterRecord, DecodingIntoAUsedRecordReplacesEveryField) {
  Record reused = decode_incident_record(full_report_bytes());
  const std::string blank(INCIDENT_RECORD_LENGTH, ' ');
  decode_incident_record(blank, reused);
  EXPECT_EQ(reused, decode_incident_record(blank));
}

TEST(IncidentMasterRecord, DecodingTheTextsAloneLeavesDigitsAndCodesAsTheyWere) {
  // Nines decode in texts, digits and codes alike, and differ from the full report in each field,
  // so a kept value can be told from a newly read one.
  const std::string nines(INCIDENT_RECORD_LENGTH, '9');
  const Record full = decode_incident_record(full_report_bytes());
  Record record = decode_incident_record(nines);
  decode_incident_texts(full_report_bytes(), record);
  EXPECT_EQ(record.report_number, full.report_number);
  EXPECT_EQ(record.incident_address, full.incident_address);
  EXPECT_EQ(record.owner_address, full.owner_address);
  EXPECT_EQ(record.estimated_dollar_loss, full.estimated_dollar_loss);
  EXPECT_EQ(record.mutual_aid, full.mutual_aid);
  EXPECT_EQ(record.unused, full.unused);
  // The full report has 1432 here and 13 in the next field; 9999 and 99 show that the text decode
  // passed them over.
  EXPECT_EQ(record.alarm_time, 9999);
  EXPECT_EQ(record.situation_found.value(), 99);
  EXPECT_EQ(record.civilian_report_count, 9);
  // The texts of the nines again: every number stayed as it was.
  decode_incident_texts(nines, record);
  EXPECT_EQ(record, decode_incident_record(nines));
  // One byte short of a record: the partial decode makes the same length check as the full one.
  EXPECT_THROW(decode_incident_texts(std::string(449, ' '), record), std::invalid_argument);
}

// Each partial decode reads its fields as the full decode does and leaves
// every other field as it was: a field added to or missing from its choice,
// or read at the wrong place, shows here.
TEST(IncidentMasterRecord, PartialDecodesReadTheirFieldsAloneAndLeaveTheRest) {
  // A field is identified by the offset at which it starts, the same number that its row in
  // FULL_REPORT carries.
  struct Case {
    const char* name;
    void (*decode)(std::string_view, Record&);
    std::vector<std::size_t> offsets;
  };
  // Offsets 10, 12 and 14 are the month, day and year, 17 the alarm time and 438 the status mark.
  // The printed list leaves out 438 and adds, among others, the four casualty counts at 273 to
  // 282. A field added to either decode needs its offset added here.
  const Case cases[] = {
      {"list key", decode_incident_list_key_fields, {10, 12, 14, 17, 438}},
      {"list", decode_incident_list_fields, {0, 10, 12, 14, 17, 29, 31, 32, 38, 180, 273, 276, 279, 282}},
  };
  const std::string nines(INCIDENT_RECORD_LENGTH, '9');
  const Record full = decode_incident_record(full_report_bytes());
  const Record before = decode_incident_record(nines);
  for (const Case& c : cases) {
    // Each case starts from its own copy of the nines, so fields read by the first decode cannot
    // pass for fields read by the second.
    Record record = before;
    c.decode(full_report_bytes(), record);
    for (const auto& field : FULL_REPORT) {
      const bool chosen = std::find(c.offsets.begin(), c.offsets.end(), field.offset) != c.offsets.end();
      // A chosen field must match the full report and any other field the nines. For the list key
      // decode, offset 17 must give 1432, while offset 21 must still give 9999.
      EXPECT_EQ(field.decoded(record), field.decoded(chosen ? full : before))
          << c.name << ": the field at offset " << field.offset << (chosen ? " decoded" : " kept");
    }
    // One byte too long, which complements the short record tried on the text decode.
    EXPECT_THROW(c.decode(std::string(451, ' '), record), std::invalid_argument) << c.name;
  }
}

// Shows where decoding and encoding do not return the same bytes: digits fields are rewritten with
// leading zeros, so " 42" becomes "042" and "7AB" becomes "007", while texts, one-character fields
// and the unused bytes come back as read.
TEST(IncidentMasterRecord, DigitsFieldsWithoutDigitsComeBackAsZeros) {
  std::string bytes(INCIDENT_RECORD_LENGTH, ' ');
  bytes.replace(189, 3, " 42");  // personnel_responding with a leading blank
  bytes.replace(192, 3, "7AB");  // engines_responding, stops at the first non-digit
  bytes.replace(430, 2, "X5");   // a code digit that is no digit
  // The count is needed because the literal begins with a zero byte, at which a plain C string
  // would end. It spells out ten bytes; the eleventh is its own terminating zero.
  bytes.replace(439, 11, "\x00\xff tail\x01\x02\x7f", 11);
  const Record record = decode_incident_record(bytes);
  EXPECT_EQ(record.zip_code, 0);
  EXPECT_EQ(record.alarm_time, 0);
  EXPECT_EQ(record.situation_found.value(), 0);
  EXPECT_EQ(record.personnel_responding, 42);
  // Code digits are read one by one, so the X counts as 0 without stopping the 5 after it: 0 and 5
  // give 5. In a digits field the first non-digit after the number ends the reading.
  EXPECT_EQ(record.smoke_material_type.value(), 5);
  EXPECT_EQ(record.status_mark, ' ');

  const std::string rewritten = encode_incident_record(record);
  const struct {
    std::size_t offset;
    std::string bytes;
  } expected[] = {
      {0, "        "},  // report_number stays blank text
      {8, "00"},        // exposure_number
      {16, "0"},        // day_of_week, a single digit
      {17, "0000"},     // alarm_time
      {29, "00"},       // situation_found code digits
      {32, " "},        // mutual_aid as held
      {78, "00000"},    // zip_code
      {189, "042"},    {192, "007"}, {430, "05"},
      {435, "0"},      {438, " "},   {439, std::string("\x00\xff tail\x01\x02\x7f", 11)},  // the unused bytes as read
  };
  // The length compared comes from the expected text, so a std::string built with an explicit
  // count is needed for the tail with its zero bytes.
  for (const auto& e : expected) EXPECT_EQ(rewritten.substr(e.offset, e.bytes.size()), e.bytes) << e.offset;
}

// Pins the defaults in the struct to the bytes they produce, at the start, in the middle and at
// the end of the record.
TEST(IncidentMasterRecord, DefaultRecordHasBlankTextsAndZeroNumbers) {
  const Record record;
  const std::string bytes = encode_incident_record(record);
  // An assertion that ends the test, because the substr calls below throw when the record is
  // shorter than their starting offset.
  ASSERT_EQ(bytes.size(), INCIDENT_RECORD_LENGTH);
  // Eight blanks of report number, "00" for the exposure, six blanks of date and "0" for the day
  // of the week.
  EXPECT_EQ(bytes.substr(0, 17), "        00      0");
  // Two digits of situation found, one of action taken, the blank mutual aid, three digits of
  // property use, two of ignition factor and the first blank of the address.
  EXPECT_EQ(bytes.substr(29, 10), "000 00000 ");
  // Ten digits from offset 428 to 437, then the blank status mark and the eleven unused bytes.
  EXPECT_EQ(bytes.substr(428, 22), "0000000000" + std::string(12, ' '));
  EXPECT_EQ(decode_incident_record(bytes), record);
}

TEST(IncidentMasterRecord, RefusesRecordsOfAnyOtherLength) {
  // An empty record, the ends of block A and block B, and one byte either side of 450: a record
  // that stops at a block boundary is refused like any other.
  for (std::size_t length : {0, 201, 439, 449, 451}) {
    EXPECT_THROW(decode_incident_record(std::string(length, ' ')), std::invalid_argument) << length;
  }
}

// Each key is built and then read back. "12345601" has no blank between its parts, so the incident
// number 123456 is found by position, not by a separator.
TEST(ReportNumber, IsTheIncidentNumberInSixAndTheExposureInTwo) {
  const struct {
    int incident;
    int exposure;
    const char* key;
  } cases[] = {
      {123, 0, "123   00"}, {5, 3, "5     03"}, {999999, 99, "99999999"}, {123456, 1, "12345601"}, {1, 10, "1     10"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(make_report_number(c.incident, c.exposure), c.key);
    EXPECT_EQ(incident_number_of(c.key), c.incident);
  }
  // An empty key reads as 0, a number that make_report_number refuses, so it cannot be mistaken
  // for an incident.
  EXPECT_EQ(incident_number_of(""), 0);
}

TEST(ReportNumber, RefusesNumbersOutsideTheirRanges) {
  // Each pair breaks one limit and keeps the other number valid, so either range check missing
  // would let a case through.
  const int cases[][2] = {{0, 0}, {-1, 0}, {1000000, 0}, {1, -1}, {1, 100}};
  for (const auto& c : cases) EXPECT_THROW(make_report_number(c[0], c[1]), std::out_of_range) << c[0] << " " << c[1];
}

// The year leads, so a later date within a century has the larger number whatever its month and
// day.
TEST(IncidentMasterRecord, IncidentDateIsComparedAsYymmdd) {
  Record record;
  record.incident_month = "07";
  record.incident_day = "04";
  record.incident_year = "88";
  EXPECT_EQ(incident_date_number(record), 880704);
  record.incident_month = "12";
  record.incident_day = "31";
  record.incident_year = "00";
  // "00", "12" and "31" join to 001231, whose leading zeros vanish in the number.
  EXPECT_EQ(incident_date_number(record), 1231);
}

// Read as stored up to the first character that is no digit, whatever the
// widths of the texts a record built in memory holds.
TEST(IncidentMasterRecord, IncidentDateReadsTheJoinedTextsAsStored) {
  // The rows with three texts of two characters take the six-character array in
  // incident_date_number, the others the joined string; both must read alike. Leading blanks are
  // skipped, so a blank year leaves 0704, read as 704, but a blank after the first digit ends the
  // number. A three-character day simply adds a digit: 8807041.
  const struct {
    const char* year;
    const char* month;
    const char* day;
    int expected;
  } cases[] = {
      {"88", " 7", "04", 88},
      {"  ", "07", "04", 704},
      {"88", "07", "  ", 8807},
      {"8", "07", "04", 80704},
      {"88", "7", "4", 8874},
      {"", "", "", 0},
      {"88", "07", "041", 880704 * 10 + 1},
      {"8X", "07", "04", 8},
  };
  for (const auto& c : cases) {
    Record record;
    record.incident_year = c.year;
    record.incident_month = c.month;
    record.incident_day = c.day;
    EXPECT_EQ(incident_date_number(record), c.expected) << c.year << "|" << c.month << "|" << c.day;
  }
}

// 'D' and 'X' must stay apart: 'D' is a report that deletes an earlier one, whereas 'X' marks a
// record that has itself been deleted.
TEST(StatusMark, ChangeAndDeleteReportsAreHandledApart) {
  EXPECT_TRUE(is_change_or_delete(STATUS_CHANGE));
  EXPECT_TRUE(is_change_or_delete(STATUS_DELETE));
  EXPECT_FALSE(is_change_or_delete(STATUS_ORDINARY));
  EXPECT_FALSE(is_change_or_delete(STATUS_DELETED));
}

}  // namespace
}  // namespace firedesk
