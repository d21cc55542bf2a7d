#include "records/stable_record_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "records/casualty_records.h"
#include "records/incident_master_record.h"

namespace firedesk {
namespace {

// A record type's stability check beside its codec's own round trip, which
// the check must agree with byte for byte.
struct RecordType {
  const char* name;
  std::function<bool(std::string_view)> is_stable;
  std::function<std::string(std::string_view)> recoded;
  std::string sample;  // stable bytes with texts and numbers in them
};

std::string incident_sample() {
  IncidentMasterRecord incident;
  incident.report_number = "123   00";
  incident.incident_month = "03";
  incident.incident_day = "17";
  incident.incident_year = "86";
  incident.day_of_week = 4;
  incident.alarm_time = 1415;
  incident.census_tract = 250;
  incident.situation_found = CodeDigits<2>::of(11);
  incident.incident_address = "1200 MAIN STREET";
  incident.estimated_dollar_loss = "   250000";
  incident.status_mark = 'C';
  return encode_incident_record(incident);
}

std::string civilian_sample() {
  CivilianCasualtyRecord casualty;
  casualty.casualty_key = "123   00001";
  casualty.report_number = "123   00";
  casualty.casualty_number = 1;
  casualty.last_name = "JOHNSON   ";
  casualty.age = 37;
  casualty.severity = 2;
  casualty.disposition = CodeDigits<1>::of(3);
  return encode_civilian_casualty(casualty);
}

std::string fire_service_sample() {
  FireServiceCasualtyRecord casualty;
  casualty.casualty_key = "123   00002";
  casualty.report_number = "123   00";
  casualty.casualty_number = 2;
  casualty.injury_date = 70488;
  casualty.injury_cause = CodeDigits<3>::of(512);
  casualty.sex = 'M';
  return encode_fire_service_casualty(casualty);
}

std::vector<RecordType> record_types() {
  return {
      {"incident", incident_bytes_are_stable,
       [](std::string_view bytes) { return encode_incident_record(decode_incident_record(bytes)); },
       incident_sample()},
      {"civilian casualty", civilian_casualty_bytes_are_stable,
       [](std::string_view bytes) { return encode_civilian_casualty(decode_civilian_casualty(bytes)); },
       civilian_sample()},
      {"fire service casualty", fire_service_casualty_bytes_are_stable,
       [](std::string_view bytes) { return encode_fire_service_casualty(decode_fire_service_casualty(bytes)); },
       fire_service_sample()},
  };
}

TEST(StableRecordBytes, EncodedRecordsAreStable) {
  for (const RecordType& type : record_types()) {
    SCOPED_TRACE(type.name);
    EXPECT_TRUE(type.is_stable(type.sample));
    EXPECT_EQ(type.recoded(type.sample), type.sample);
  }
}

// Every byte of each record type replaced in turn by characters that a
// field may or may not keep: the check says stable exactly when the round
// trip gives the same bytes, whatever field the byte belongs to.
TEST(StableRecordBytes, AgreesWithTheRoundTripForEveryByteChanged) {
  constexpr char REPLACEMENTS[] = {' ', '0', '9', 'A', '-', '+', '.', '\0', '\xff'};
  for (const RecordType& type : record_types()) {
    SCOPED_TRACE(type.name);
    int unstable = 0;
    for (std::size_t at = 0; at < type.sample.size(); ++at) {
      for (const char replacement : REPLACEMENTS) {
        std::string bytes = type.sample;
        bytes[at] = replacement;
        const bool round_trip_keeps = type.recoded(bytes) == bytes;
        ASSERT_EQ(type.is_stable(bytes), round_trip_keeps)
            << "byte " << at << " set to code " << static_cast<int>(static_cast<unsigned char>(replacement));
        if (!round_trip_keeps) ++unstable;
      }
    }
    // The changes reach digits fields and code digits, not only texts.
    EXPECT_GT(unstable, 0);
  }
}

TEST(StableRecordBytes, BytesOfAnotherLengthAreNeverStable) {
  for (const RecordType& type : record_types()) {
    SCOPED_TRACE(type.name);
    EXPECT_FALSE(type.is_stable(std::string_view(type.sample).substr(1)));
    EXPECT_FALSE(type.is_stable(type.sample + "0"));
    EXPECT_FALSE(type.is_stable(""));
  }
}

}  // namespace
}  // namespace firedesk
