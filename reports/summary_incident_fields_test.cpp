/*
 * Compares the partial incident decode with the full one by what the summaries make of each
 * result. One sample incident and its variants are encoded to stored bytes, decoded both ways, and
 * then passed through the same counting rule and the same work record build. The other tests hold
 * the decode to leaving unlisted fields alone and to refusing a wrong length.
 */
#include "reports/summary_incident_fields.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "reports/summary_work_build.h"

namespace firedesk {
namespace {

// Sets every field the partial decode reads except `exposure_number` and `status_mark`, which the
// variants change. The in-service time 10 is lower than the alarm time 2350, so the incident runs
// past midnight.
IncidentMasterRecord counted_fire() {
  IncidentMasterRecord incident;
  incident.report_number = "123   00";
  incident.incident_month = "03";
  incident.incident_day = "17";
  incident.incident_year = "86";
  incident.alarm_time = 2350;
  incident.arrival_time = 2358;
  incident.in_service_time = 10;
  incident.situation_found = CodeDigits<2>::of(11);
  incident.mutual_aid = 'G';
  incident.fixed_property_use = CodeDigits<3>::of(419);
  incident.ignition_factor = CodeDigits<2>::of(21);
  incident.inspection_district = "D4 ";
  incident.shift = "B    ";
  incident.mobile_property_type = CodeDigits<2>::of(12);
  incident.area_of_origin = CodeDigits<2>::of(24);
  incident.equipment_involved = CodeDigits<2>::of(31);
  incident.extinguishment_method = CodeDigits<1>::of(5);
  incident.level_of_origin = CodeDigits<1>::of(2);
  incident.estimated_dollar_loss = "   125000";
  incident.incident_address = "1200 MAIN STREET";
  return incident;
}

// Stored bytes that the summaries read differently: a change report, an
// exposure, a later date, mutual aid received, blanks and letters where
// digits belong.
std::vector<std::string> stored_incidents() {
  std::vector<std::string> stored;
  const IncidentMasterRecord fire = counted_fire();
  stored.push_back(encode_incident_record(fire));
  IncidentMasterRecord other = fire;
  other.situation_found = CodeDigits<2>::of(52);
  other.mutual_aid = 'R';
  stored.push_back(encode_incident_record(other));
  // `other` keeps its earlier changes, so this record has situation 52 and mutual aid R as well as
  // the changed status.
  other.status_mark = STATUS_CHANGE;
  stored.push_back(encode_incident_record(other));
  IncidentMasterRecord exposure = fire;
  exposure.exposure_number = 1;
  stored.push_back(encode_incident_record(exposure));
  IncidentMasterRecord later = fire;
  later.incident_month = "04";
  stored.push_back(encode_incident_record(later));
  // The damage is done to the encoded bytes, counted from 0, to put in text that a valid record
  // would not encode to. Each replacement is as long as what it replaces, so the length stays at
  // the 450 bytes the decode demands.
  std::string damaged = encode_incident_record(fire);
  damaged.replace(17, 4, "  9 ");  // alarm time
  damaged.replace(29, 2, "1A");    // situation found
  damaged.replace(10, 2, " 3");    // incident month
  stored.push_back(damaged);
  return stored;
}

// Year, month and day in one number: the incident of March 17 (860317) lies before it, the one
// moved to April (860417) after it.
constexpr int MONTH_END = 860331;

// The summary build reads the same from the chosen fields as from the whole
// decode: whether the incident counts, and every work record it gives.
TEST(IncidentSummaryFields, GiveTheSameWorkRecordsAsTheFullDecode) {
  // One record serves all the inputs, so a summary field missing from the partial decode would
  // still hold its value from the incident before and could show as a difference.
  IncidentMasterRecord reused;
  for (const std::string& bytes : stored_incidents()) {
    const IncidentMasterRecord full = decode_incident_record(bytes);
    decode_incident_summary_fields(bytes, reused);
    EXPECT_EQ(counts_in_summaries(reused, MONTH_END), counts_in_summaries(full, MONTH_END));
    std::vector<SummaryWorkRecord> expected, chosen;
    incident_work_records(full, expected);
    incident_work_records(reused, chosen);
    EXPECT_EQ(chosen, expected);
    // Two empty lists would be equal and prove nothing. Work records are compared even for an
    // incident that does not count.
    EXPECT_FALSE(expected.empty());
  }
}

TEST(IncidentSummaryFields, LeaveEveryOtherFieldAsItWas) {
  IncidentMasterRecord record;
  record.incident_address = "KEPT ADDRESS";
  record.zip_code = 61701;
  decode_incident_summary_fields(encode_incident_record(counted_fire()), record);
  EXPECT_EQ(record.incident_address, "KEPT ADDRESS");
  EXPECT_EQ(record.zip_code, 61701);
  // The stored bytes do carry a report number, but it is not among the chosen fields, so the
  // record must keep its default.
  EXPECT_EQ(record.report_number, IncidentMasterRecord{}.report_number);
  EXPECT_EQ(record.shift, "B    ");
}

TEST(IncidentSummaryFields, BytesOfAnotherLengthAreRefused) {
  IncidentMasterRecord record;
  EXPECT_THROW(decode_incident_summary_fields(std::string(449, ' '), record), std::invalid_argument);
}

}  // namespace
}  // namespace firedesk
