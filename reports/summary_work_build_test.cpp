#include "reports/summary_work_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "records/report_indexes.h"

namespace firedesk {
namespace {

constexpr int MARCH_END = 860331;

// A non-fire incident of 15 March 1986: a false alarm (situation 32) in
// district 12 on shift "A", alarm 14:05, arrival 14:11, back in service
// 15:30; its fire fields hold codes that only a fire may count.
IncidentMasterRecord non_fire(int incident_number = 1) {
  IncidentMasterRecord incident;
  incident.report_number = make_report_number(incident_number, 0);
  incident.incident_year = "86";
  incident.incident_month = "03";
  incident.incident_day = "15";
  incident.alarm_time = 1405;
  incident.arrival_time = 1411;
  incident.in_service_time = 1530;
  incident.situation_found = CodeDigits<2>::of(32);
  incident.inspection_district = "12 ";
  incident.shift = "A    ";
  incident.fixed_property_use = CodeDigits<3>::of(419);
  incident.area_of_origin = CodeDigits<2>::of(14);
  incident.level_of_origin = CodeDigits<1>::of(1);
  incident.equipment_involved = CodeDigits<2>::of(21);
  incident.ignition_factor = CodeDigits<2>::of(31);
  incident.extinguishment_method = CodeDigits<1>::of(3);
  incident.mobile_property_type = CodeDigits<2>::of(5);
  incident.estimated_dollar_loss = "000012500";
  return incident;
}

IncidentMasterRecord fire(int incident_number = 1) {
  IncidentMasterRecord incident = non_fire(incident_number);
  incident.situation_found = CodeDigits<2>::of(11);
  return incident;
}

// A work record on one line as it is written: key, table keys and the six
// figures.
std::string describe(const SummaryWorkRecord& record) {
  const SummaryWorkRecord r = decode_summary_work(encode_summary_work(record));
  std::ostringstream out;
  out << std::setprecision(12) << '[' << r.summary_key << "][" << r.table_key << "][" << r.second_table_key << "] "
      << static_cast<double>(r.work_amount) << ' ' << r.work_value_1 << ' ' << r.work_value_2 << ' ' << r.work_value_3
      << ' ' << r.work_value_4 << ' ' << r.work_value_5;
  return out.str();
}

std::vector<std::string> describe_all(const std::vector<SummaryWorkRecord>& records) {
  std::vector<std::string> lines;
  for (const SummaryWorkRecord& record : records) lines.push_back(describe(record));
  return lines;
}

std::vector<std::string> incident_records(const IncidentMasterRecord& incident) {
  std::vector<SummaryWorkRecord> records;
  incident_work_records(incident, records);
  return describe_all(records);
}

const std::vector<std::string> NON_FIRE_RECORDS = {
    "[0132     ][1052100][       ] 0 0 0 0 0 0",     //
    "[02A      ][       ][       ] 1530 1405 0 0 0 0",  //
    "[0312     ][       ][       ] 1411 1405 0 0 0 0",  //
    "[0412 32  ][1052100][       ] 0 0 0 0 0 0",     //
    "[0512     ][       ][       ] 1530 1405 0 0 0 0",
};

std::vector<std::string> with(std::vector<std::string> lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

std::vector<std::string> fire_records(std::string_view situation, std::string_view loss) {
  const std::string s(situation);
  const std::string l(loss);
  return {
      "[01" + s + "     ][1052100][       ] 0 0 0 0 0 0",
      "[02A      ][       ][       ] 1530 1405 0 0 0 0",
      "[0312     ][       ][       ] 1411 1405 0 0 0 0",
      "[0412 " + s + "  ][1052100][       ] 0 0 0 0 0 0",
      "[0512     ][       ][       ] 1530 1405 0 0 0 0",
      "[08419    ][1091000][       ] 0 0 0 0 0 0",
      "[0941914  ][1091000][1101100] 0 0 0 0 0 0",
      "[101      ][1102100][       ] 0 0 0 0 0 0",
      "[1121     ][1111100][       ] 0 0 0 0 0 0",
      "[1231     ][1123100][       ] 0 0 0 0 0 0",
      "[133      ][1181100][       ] 0 0 0 0 0 0",
      "[14" + s + "     ][1052100][       ] " + l + " 0 0 0 0 0",
      "[15419    ][1091000][       ] " + l + " 0 0 0 0 0",
      "[1614     ][1101100][       ] " + l + " 0 0 0 0 0",
      "[1705     ][1092100][       ] " + l + " 0 0 0 0 0",
  };
}

TEST(SummaryWorkBuild, AnIncidentCountsWhenItIsAPrimaryReportOfTheMonthNotChangedOrDeleted) {
  const struct {
    std::string_view what;
    std::function<void(IncidentMasterRecord&)> change;
    bool counts;
  } cases[] = {
      {"an ordinary report of the month", [](IncidentMasterRecord&) {}, true},
      {"on the month-end date", [](IncidentMasterRecord& r) { r.incident_day = "31"; }, true},
      {"a day after it, keyed for the next month",
       [](IncidentMasterRecord& r) {
         r.incident_month = "04";
         r.incident_day = "01";
       },
       false},
      {"of a later year", [](IncidentMasterRecord& r) { r.incident_year = "87"; }, false},
      {"of the month before", [](IncidentMasterRecord& r) { r.incident_month = "02"; }, true},
      {"exposure 01", [](IncidentMasterRecord& r) { r.exposure_number = 1; }, false},
      {"a change report", [](IncidentMasterRecord& r) { r.status_mark = STATUS_CHANGE; }, false},
      {"a delete report", [](IncidentMasterRecord& r) { r.status_mark = STATUS_DELETE; }, false},
      {"deleted", [](IncidentMasterRecord& r) { r.status_mark = STATUS_DELETED; }, false},
      {"another mark", [](IncidentMasterRecord& r) { r.status_mark = 'x'; }, true},
  };
  for (const auto& c : cases) {
    IncidentMasterRecord incident = non_fire();
    c.change(incident);
    EXPECT_EQ(counts_in_summaries(incident, MARCH_END), c.counts) << c.what;
  }
}

TEST(SummaryWorkBuild, EachKindOfIncidentGivesItsRecordsInReportOrder) {
  const struct {
    std::string_view what;
    std::function<void(IncidentMasterRecord&)> change;
    std::vector<std::string> records;
  } cases[] = {
      {"a non-fire gives reports 01 to 05 only", [](IncidentMasterRecord&) {}, NON_FIRE_RECORDS},
      {"mutual aid given adds report 06 with its flag", [](IncidentMasterRecord& r) { r.mutual_aid = 'G'; },
       with(NON_FIRE_RECORDS, {"[0612     ][G      ][       ] 1530 1405 0 0 0 0"})},
      {"mutual aid received adds report 06 with its flag", [](IncidentMasterRecord& r) { r.mutual_aid = 'R'; },
       with(NON_FIRE_RECORDS, {"[0612     ][R      ][       ] 1530 1405 0 0 0 0"})},
      {"a lower-case g is no mutual aid", [](IncidentMasterRecord& r) { r.mutual_aid = 'g'; }, NON_FIRE_RECORDS},
      {"a shift and district as stored",
       [](IncidentMasterRecord& r) {
         r.shift = "NIGHT";
         r.inspection_district = "7  ";
       },
       {"[0132     ][1052100][       ] 0 0 0 0 0 0", "[02NIGHT  ][       ][       ] 1530 1405 0 0 0 0",
        "[037      ][       ][       ] 1411 1405 0 0 0 0", "[047  32  ][1052100][       ] 0 0 0 0 0 0",
        "[057      ][       ][       ] 1530 1405 0 0 0 0"}},
      {"a fire gives ten more, with its loss", [](IncidentMasterRecord& r) { r.situation_found = CodeDigits<2>::of(11); },
       fire_records("11", "12500")},
      {"a fire with a blank loss gives loss records of 0",
       [](IncidentMasterRecord& r) {
         r.situation_found = CodeDigits<2>::of(11);
         r.estimated_dollar_loss = "         ";
       },
       fire_records("11", "0")},
      {"a fire of the largest loss keeps every dollar",
       [](IncidentMasterRecord& r) {
         r.situation_found = CodeDigits<2>::of(19);
         r.estimated_dollar_loss = "999999999";
       },
       fire_records("19", "999999999")},
  };
  for (const auto& c : cases) {
    IncidentMasterRecord incident = non_fire();
    c.change(incident);
    EXPECT_EQ(incident_records(incident), c.records) << c.what;
  }
}

TEST(SummaryWorkBuild, BlankCodeDigitsAreWrittenAsZeros) {
  IncidentMasterRecord incident = fire();
  std::string bytes = encode_incident_record(incident);
  // Situation found, stored "1 ": a fire, grouped under 10.
  bytes[30] = ' ';
  std::vector<SummaryWorkRecord> records;
  incident_work_records(decode_incident_record(bytes), records);
  ASSERT_EQ(records.size(), 15U);
  EXPECT_EQ(records[0].summary_key, "0110     ");
  EXPECT_EQ(records[3].summary_key, "0412 10  ");
  EXPECT_EQ(records[11].summary_key, "1410     ");
}

TEST(SummaryWorkBuild, ACasualtySetsTheOneFigureOfItsAffiliationAndSeverity) {
  const struct {
    int affiliation;
    int severity;
    std::string record;
  } civilians[] = {
      {3, 1, "[07       ][       ][       ] 1 0 0 0 0 0"},  // civilian injury
      {3, 2, "[07       ][       ][       ] 0 1 0 0 0 0"},  // civilian death
      {2, 1, "[07       ][       ][       ] 0 0 0 0 1 0"},  // other injury
      {2, 2, "[07       ][       ][       ] 0 0 0 0 0 1"},  // other death
      {1, 1, "[07       ][       ][       ] 0 0 0 0 0 0"},  // affiliation 1 still gives a record
      {3, 0, "[07       ][       ][       ] 0 0 0 0 0 0"},
      {3, 3, "[07       ][       ][       ] 0 0 0 0 0 0"},
      {0, 2, "[07       ][       ][       ] 0 0 0 0 0 0"},
  };
  for (const auto& c : civilians) {
    CivilianCasualtyRecord casualty;
    casualty.affiliation = c.affiliation;
    casualty.severity = c.severity;
    EXPECT_EQ(describe(civilian_casualty_work_record(casualty)), c.record)
        << "affiliation " << c.affiliation << ", severity " << c.severity;
  }

  const std::string injury = "[07       ][       ][       ] 0 0 1 0 0 0";
  const std::string death = "[07       ][       ][       ] 0 0 0 1 0 0";
  const std::string by_case_severity[] = {injury, injury, injury, injury, injury, death, death, death, death, death};
  for (int severity = 0; severity <= 9; ++severity) {
    FireServiceCasualtyRecord casualty;
    casualty.case_severity = CodeDigits<1>::of(severity);
    EXPECT_EQ(describe(fire_service_casualty_work_record(casualty)), by_case_severity[severity])
        << "case severity " << severity;
  }
  // A blank case severity reads 0: an injury.
  FireServiceCasualtyRecord blank;
  std::string bytes = encode_fire_service_casualty(blank);
  EXPECT_EQ(describe(fire_service_casualty_work_record(decode_fire_service_casualty(bytes))), injury);
}

// The working files of a month in memory, each index sorted by key as the
// data entry leaves it.
class MonthImages {
 public:
  void add(const IncidentMasterRecord& incident) { incidents_.push_back(encode_incident_record(incident)); }
  void add(const CivilianCasualtyRecord& casualty) { civilians_.push_back(encode_civilian_casualty(casualty)); }
  void add(const FireServiceCasualtyRecord& casualty) {
    fire_service_.push_back(encode_fire_service_casualty(casualty));
  }
  // An incident index entry that names no incident of the file.
  void drop_from_incident_index(std::string_view report_number) { dropped_.emplace_back(report_number); }

  WorkingFileImages images() const {
    WorkingFileImages files;
    files.incidents = image(incidents_, INCIDENT_RECORD_LENGTH, INCIDENT_INDEX_KEY_LENGTH, 0, "ZKR04001");
    files.civilian_casualties =
        image(civilians_, CIVILIAN_CASUALTY_RECORD_LENGTH, CASUALTY_INDEX_KEY_LENGTH, 0, "ZKR04002");
    files.comments = image({}, COMMENT_PAGE_RECORD_LENGTH, COMMENT_INDEX_KEY_LENGTH, 0, "ZKR04003");
    files.fire_service_casualties =
        image(fire_service_, FIRE_SERVICE_CASUALTY_RECORD_LENGTH, CASUALTY_INDEX_KEY_LENGTH, 0, "ZKR04004");
    return files;
  }

 private:
  WorkingFileImage image(const std::vector<std::string>& records, std::size_t record_length, std::size_t key_length,
                         std::size_t key_offset, const std::string& name) const {
    std::vector<std::pair<std::string, std::uint32_t>> keys;
    std::string data;
    for (std::uint32_t n = 1; n <= records.size(); ++n) {
      const std::string& record = records[n - 1];
      data += record;
      const std::string key = record.substr(key_offset, key_length);
      if (std::find(dropped_.begin(), dropped_.end(), key) == dropped_.end()) keys.emplace_back(key, n);
    }
    std::sort(keys.begin(), keys.end());
    std::string entries;
    for (const auto& [key, n] : keys) append_index_entry(entries, key, n, key_length);
    return WorkingFileImage{RecordImage(data, record_length, name + ".DAT"),
                            IndexImage(RecordImage(entries, index_record_length(key_length), name + ".IDX"), key_length),
                            static_cast<std::uint32_t>(keys.size()), 0};
  }

  std::vector<std::string> incidents_, civilians_, fire_service_, dropped_;
};

CivilianCasualtyRecord civilian_of(const IncidentMasterRecord& incident, int casualty_number, int severity) {
  CivilianCasualtyRecord casualty;
  casualty.report_number = incident.report_number;
  casualty.casualty_number = casualty_number;
  casualty.casualty_key = make_casualty_key(incident.report_number, casualty_number);
  casualty.affiliation = 3;
  casualty.severity = severity;
  return casualty;
}

FireServiceCasualtyRecord firefighter_of(const IncidentMasterRecord& incident, int casualty_number, int severity) {
  FireServiceCasualtyRecord casualty;
  casualty.report_number = incident.report_number;
  casualty.casualty_number = casualty_number;
  casualty.casualty_key = make_casualty_key(incident.report_number, casualty_number);
  casualty.case_severity = CodeDigits<1>::of(severity);
  return casualty;
}

std::vector<std::string> work_keys(const SummaryWork& work) {
  std::vector<std::string> keys;
  for (std::uint32_t n = 0; n < work.record_count; ++n) {
    keys.push_back(decode_summary_work(std::string_view(work.work_records)
                                           .substr(n * SUMMARY_WORK_RECORD_LENGTH, SUMMARY_WORK_RECORD_LENGTH))
                       .summary_key);
  }
  return keys;
}

TEST(SummaryWorkBuild, TheMonthTakesIncidentsInIndexOrderThenTheirCasualties) {
  MonthImages month;
  IncidentMasterRecord later = non_fire(40);
  later.situation_found = CodeDigits<2>::of(41);
  IncidentMasterRecord next_month = non_fire(15);
  next_month.incident_month = "04";
  IncidentMasterRecord exposure = fire(3);
  exposure.report_number = make_report_number(3, 1);
  exposure.exposure_number = 1;
  // Record order differs from report number order.
  month.add(later);
  month.add(fire(3));
  month.add(next_month);
  month.add(exposure);
  month.add(civilian_of(later, 1, 2));
  month.add(civilian_of(next_month, 1, 1));
  month.add(civilian_of(exposure, 1, 1));
  month.add(civilian_of(fire(3), 2, 1));
  month.add(firefighter_of(fire(3), 1, 7));
  month.add(firefighter_of(exposure, 2, 1));

  const SummaryWork work = build_summary_work(month.images(), MARCH_END);

  std::vector<std::string> expected;
  for (const std::string& line : fire_records("11", "12500")) expected.push_back(line.substr(1, 9));
  for (const std::string& line : NON_FIRE_RECORDS) expected.push_back(line.substr(1, 9));
  expected[15] = "0141     ";
  expected[18] = "0412 41  ";
  // Civilians in casualty key order, incident 3's before incident 40's; the
  // next month's and the exposure's count nothing.
  expected.insert(expected.end(), {"07       ", "07       ", "07       "});
  ASSERT_EQ(work_keys(work), expected);
  EXPECT_EQ(work.record_count, 23U);
  const SummaryWorkRecord civilian_injury = decode_summary_work(work.work_records.substr(20 * 55, 55));
  const SummaryWorkRecord civilian_death = decode_summary_work(work.work_records.substr(21 * 55, 55));
  const SummaryWorkRecord firefighter_death = decode_summary_work(work.work_records.substr(22 * 55, 55));
  EXPECT_EQ(civilian_injury.work_amount, 1);
  EXPECT_EQ(civilian_death.work_value_1, 1);
  EXPECT_EQ(firefighter_death.work_value_3, 1);
}

TEST(SummaryWorkBuild, IndexEntryNIsTheKeyOfRecordNAndN) {
  MonthImages month;
  month.add(non_fire(1));
  month.add(civilian_of(non_fire(1), 1, 1));
  const SummaryWork work = build_summary_work(month.images(), MARCH_END);
  ASSERT_EQ(work.record_count, 6U);
  ASSERT_EQ(work.work_records.size(), 6 * SUMMARY_WORK_RECORD_LENGTH);
  EXPECT_EQ(work.index_entries,
            "0132     000001  "
            "02A      000002  "
            "0312     000003  "
            "0412 32  000004  "
            "0512     000005  "
            "07       000006  ");
}

TEST(SummaryWorkBuild, ACasualtyWhoseReportIsNotInTheIncidentIndexIsSkipped) {
  MonthImages month;
  month.add(non_fire(1));
  month.add(non_fire(2));
  month.add(civilian_of(non_fire(1), 1, 1));
  month.add(civilian_of(non_fire(2), 1, 1));
  month.add(firefighter_of(non_fire(2), 2, 1));
  month.add(civilian_of(non_fire(9), 1, 1));  // no incident 9 at all
  month.drop_from_incident_index(make_report_number(2, 0));
  const SummaryWork work = build_summary_work(month.images(), MARCH_END);
  EXPECT_EQ(work_keys(work), with(std::vector<std::string>(), {"0132     ", "02A      ", "0312     ", "0412 32  ",
                                                               "0512     ", "07       "}));
}

TEST(SummaryWorkBuild, AWorkFileTakesNoMoreRecordsThanAnIndexEntryCanNumber) {
  SummaryWorkRecord record;
  record.summary_key = summary_key(REPORT_CASUALTIES, "");
  // As a month of 999,998 work records leaves it.
  SummaryWork work;
  work.record_count = 999'998;
  append_work_record(work, record);
  EXPECT_EQ(work.record_count, 999'999U);
  EXPECT_EQ(work.index_entries, "07       999999  ");
  try {
    append_work_record(work, record);
    ADD_FAILURE() << "a work record numbered 1000000 was appended";
  } catch (const PlatformError& error) {
    EXPECT_STREQ(error.what(),
                 "ZKR04007.DAT: the month gives more than 999999 work records, more than its index can number");
  }
  EXPECT_EQ(work.record_count, 999'999U);
  EXPECT_EQ(work.work_records.size(), SUMMARY_WORK_RECORD_LENGTH);
  EXPECT_EQ(work.index_entries, "07       999999  ");
}

TEST(SummaryWorkBuild, AnEmptyMonthGivesEmptyFiles) {
  const SummaryWork work = build_summary_work(MonthImages().images(), MARCH_END);
  EXPECT_EQ(work.record_count, 0U);
  EXPECT_EQ(work.work_records, "");
  EXPECT_EQ(work.index_entries, "");
}

}  // namespace
}  // namespace firedesk
