#include "records/casualty_records.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "records/incident_master_record.h"
#include "records/record_layout_test.h"

namespace firedesk {
namespace {

using testing::bytes_of;
using testing::FieldCase;
using testing::padded;

#define CIVILIAN(offset, stored, member, expected) FIELD_CASE(CivilianCasualtyRecord, offset, stored, member, expected)
#define FIRE_SERVICE(offset, stored, member, expected) \
  FIELD_CASE(FireServiceCasualtyRecord, offset, stored, member, expected)

const FieldCase<CivilianCasualtyRecord> FULL_CIVILIAN[] = {
    CIVILIAN(0, "123   00002", casualty_key, "123   00002"),
    CIVILIAN(11, "123   00", report_number, "123   00"),
    CIVILIAN(19, "002", casualty_number, "2"),
    CIVILIAN(22, padded("JOHNSON", 10), last_name, padded("JOHNSON", 10)),
    CIVILIAN(32, padded("MARY", 9), first_name, padded("MARY", 9)),
    CIVILIAN(41, "K", middle_initial, "K"),
    CIVILIAN(42, "03", birth_month, "03"),
    CIVILIAN(44, "17", birth_day, "17"),
    CIVILIAN(46, "51", birth_year, "51"),
    CIVILIAN(48, "37", age, "37"),
    CIVILIAN(50, "2215", injury_time, "2215"),
    CIVILIAN(54, padded("14 ELM COURT", 25), address, padded("14 ELM COURT", 25)),
    CIVILIAN(79, "815", phone_area, "815"),
    CIVILIAN(82, "226", phone_exchange, "226"),
    CIVILIAN(85, "0310", phone_line, "310"),
    CIVILIAN(89, "F", sex, "F"),
    CIVILIAN(90, "1", casualty_type, "1"),
    CIVILIAN(91, "2", severity, "2"),
    CIVILIAN(92, "3", affiliation, "3"),
    CIVILIAN(93, "4", structure_familiarity, "4"),
    CIVILIAN(94, "5", location_at_ignition, "5"),
    CIVILIAN(95, "6", condition_before_injury, "6"),
    CIVILIAN(96, "7", condition_preventing_escape, "7"),
    CIVILIAN(97, "8", activity_at_time, "8"),
    CIVILIAN(98, "9", cause_of_injury, "9"),
    CIVILIAN(99, "1", nature_of_injury, "1"),
    CIVILIAN(100, "2", body_part_injured, "2"),
    CIVILIAN(101, "3", disposition, "3"),
    CIVILIAN(102, "Y", additional_report, "Y"),
    CIVILIAN(103, "C", status_mark, "C"),
    CIVILIAN(104, "tail*#", unused, "tail*#"),
};

const FieldCase<FireServiceCasualtyRecord> FULL_FIRE_SERVICE[] = {
    FIRE_SERVICE(0, "5     03003", casualty_key, "5     03003"),
    FIRE_SERVICE(11, "5     03", report_number, "5     03"),
    FIRE_SERVICE(19, "003", casualty_number, "3"),
    FIRE_SERVICE(22, "123188", injury_date, "123188"),
    FIRE_SERVICE(28, "0945", injury_time, "945"),
    FIRE_SERVICE(32, padded("LT PAUL BROWN", 20), name, padded("LT PAUL BROWN", 20)),
    FIRE_SERVICE(52, "2", casualty_type, "2"),
    FIRE_SERVICE(53, "41", age, "41"),
    FIRE_SERVICE(55, "M", sex, "M"),
    FIRE_SERVICE(56, "3", case_severity, "3"),
    FIRE_SERVICE(57, "14", primary_symptom, "14"),
    FIRE_SERVICE(59, "25", primary_body_part, "25"),
    FIRE_SERVICE(61, "4", taken_to, "4"),
    FIRE_SERVICE(62, "5", assignment, "5"),
    FIRE_SERVICE(63, "6", prior_responses, "6"),
    FIRE_SERVICE(64, "7", physical_condition, "7"),
    FIRE_SERVICE(65, "8", status_before_alarm, "8"),
    FIRE_SERVICE(66, "36", firefighter_activity, "36"),
    FIRE_SERVICE(68, "47", injury_place, "47"),
    FIRE_SERVICE(70, "581", injury_cause, "581"),
    FIRE_SERVICE(73, "9", medical_care, "9"),
    FIRE_SERVICE(74, "1", coat_worn, "1"),
    FIRE_SERVICE(75, "2", coat_status, "2"),
    FIRE_SERVICE(76, "3", coat_problem, "3"),
    FIRE_SERVICE(77, "4", trousers_worn, "4"),
    FIRE_SERVICE(78, "5", trousers_status, "5"),
    FIRE_SERVICE(79, "6", trousers_problem, "6"),
    FIRE_SERVICE(80, "7", boots_worn, "7"),
    FIRE_SERVICE(81, "8", boots_status, "8"),
    FIRE_SERVICE(82, "9", boots_problem, "9"),
    FIRE_SERVICE(83, "1", helmet_worn, "1"),
    FIRE_SERVICE(84, "2", helmet_status, "2"),
    FIRE_SERVICE(85, "3", helmet_problem, "3"),
    FIRE_SERVICE(86, "4", face_protection_worn, "4"),
    FIRE_SERVICE(87, "5", face_protection_problem, "5"),
    FIRE_SERVICE(88, "6", breathing_apparatus_worn, "6"),
    FIRE_SERVICE(89, "7", breathing_apparatus_status, "7"),
    FIRE_SERVICE(90, "69", breathing_apparatus_problem, "69"),
    FIRE_SERVICE(92, "8", gloves_worn, "8"),
    FIRE_SERVICE(93, "9", gloves_problem, "9"),
    FIRE_SERVICE(94, "1", special_equipment_worn, "1"),
    FIRE_SERVICE(95, "2", special_equipment_status, "2"),
    FIRE_SERVICE(96, "3", special_equipment_problem, "3"),
    FIRE_SERVICE(97, "D", status_mark, "D"),
    FIRE_SERVICE(98, "~!", unused, "~!"),
};

TEST(CivilianCasualty, DecodesEveryFieldAtItsOffsetAndEncodesTheSameBytes) {
  const std::string bytes = bytes_of(FULL_CIVILIAN, CIVILIAN_CASUALTY_RECORD_LENGTH);
  const CivilianCasualtyRecord record = decode_civilian_casualty(bytes);
  for (const auto& c : FULL_CIVILIAN) EXPECT_EQ(c.decoded(record), c.expected) << "at offset " << c.offset;
  EXPECT_EQ(encode_civilian_casualty(record), bytes);
}

TEST(FireServiceCasualty, DecodesEveryFieldAtItsOffsetAndEncodesTheSameBytes) {
  const std::string bytes = bytes_of(FULL_FIRE_SERVICE, FIRE_SERVICE_CASUALTY_RECORD_LENGTH);
  const FireServiceCasualtyRecord record = decode_fire_service_casualty(bytes);
  for (const auto& c : FULL_FIRE_SERVICE) EXPECT_EQ(c.decoded(record), c.expected) << "at offset " << c.offset;
  EXPECT_EQ(encode_fire_service_casualty(record), bytes);
}

TEST(CivilianCasualty, BlankDigitsFieldsComeBackAsZerosAndTheTailAsRead) {
  std::string bytes(CIVILIAN_CASUALTY_RECORD_LENGTH, ' ');
  bytes.replace(104, 6, "\x00\x01\xfe\xff\x80\x7f", 6);
  const CivilianCasualtyRecord record = decode_civilian_casualty(bytes);
  EXPECT_EQ(record.casualty_number, 0);
  EXPECT_EQ(record.middle_initial, ' ');
  const std::string rewritten = encode_civilian_casualty(record);
  EXPECT_EQ(rewritten.substr(19, 3), "000");        // casualty_number
  EXPECT_EQ(rewritten.substr(41, 9), "       00");  // middle initial and birth date as held, age
  EXPECT_EQ(rewritten.substr(50, 4), "0000");       // injury_time
  EXPECT_EQ(rewritten.substr(79, 10), "0000000000");
  EXPECT_EQ(rewritten.substr(89, 15), " 000000000000  ");  // sex, digits, codes, indicator, mark
  EXPECT_EQ(rewritten.substr(104), bytes.substr(104));
}

TEST(FireServiceCasualty, InjuryDateIsANumberOfUpToSixDigits) {
  const struct {
    const char* stored;
    int date;
  } cases[] = {
      {"070488", 70488}, {" 70488", 70488}, {"70488 ", 70488}, {"123188", 123188}, {"      ", 0},
  };
  for (const auto& c : cases) {
    std::string bytes(FIRE_SERVICE_CASUALTY_RECORD_LENGTH, ' ');
    bytes.replace(22, 6, c.stored);
    const FireServiceCasualtyRecord record = decode_fire_service_casualty(bytes);
    EXPECT_EQ(record.injury_date, c.date) << c.stored;
    const std::string rewritten = encode_fire_service_casualty(record);
    EXPECT_EQ(rewritten.substr(22, 6), std::string(6 - std::to_string(c.date).size(), '0') + std::to_string(c.date));
    EXPECT_EQ(rewritten.substr(52, 7), "000 000") << "codes and age read as zeros";
  }
}

TEST(CasualtyRecords, RefuseRecordsOfAnyOtherLength) {
  for (std::size_t length : {0, 99, 101, 109, 111}) {
    if (length != CIVILIAN_CASUALTY_RECORD_LENGTH) {
      EXPECT_THROW(decode_civilian_casualty(std::string(length, ' ')), std::invalid_argument) << length;
    }
    if (length != FIRE_SERVICE_CASUALTY_RECORD_LENGTH) {
      EXPECT_THROW(decode_fire_service_casualty(std::string(length, ' ')), std::invalid_argument) << length;
    }
  }
  EXPECT_THROW(decode_civilian_casualty(std::string(100, ' ')), std::invalid_argument);
  EXPECT_THROW(decode_fire_service_casualty(std::string(110, ' ')), std::invalid_argument);
}

TEST(CasualtyRecords, DefaultRecordsEncodeAndDecodeToThemselves) {
  const CivilianCasualtyRecord civilian;
  const FireServiceCasualtyRecord fire_service;
  EXPECT_EQ(decode_civilian_casualty(encode_civilian_casualty(civilian)), civilian);
  EXPECT_EQ(decode_fire_service_casualty(encode_fire_service_casualty(fire_service)), fire_service);
  EXPECT_EQ(encode_civilian_casualty(civilian).substr(0, 22), std::string(19, ' ') + "000");
  EXPECT_EQ(encode_fire_service_casualty(fire_service).substr(19, 13), "0000000000000");
}

TEST(CasualtyKey, IsTheReportNumberAndThreeDigits) {
  const struct {
    std::string report_number;
    int casualty;
    const char* key;
  } cases[] = {
      {make_report_number(123, 0), 7, "123   00007"},
      {make_report_number(123, 0), 2, "123   00002"},
      {make_report_number(999999, 99), 999, "99999999999"},
      {"12", 0, "12      000"},         // a short report number is blank-padded
      {"123456789", 1, "12345678001"},  // a long one cut
  };
  for (const auto& c : cases) {
    EXPECT_EQ(make_casualty_key(c.report_number, c.casualty), c.key);
    EXPECT_EQ(std::string(c.key).size(), CASUALTY_INDEX_KEY_LENGTH);
  }
  EXPECT_THROW(make_casualty_key("123   00", -1), std::out_of_range);
  EXPECT_THROW(make_casualty_key("123   00", 1000), std::out_of_range);
}

}  // namespace
}  // namespace firedesk
