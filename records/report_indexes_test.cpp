#include "records/report_indexes.h"

#include <gtest/gtest.h>

#include <string>

namespace firedesk {
namespace {

TEST(IncidentListKey, IsTheStoredDateThenTheAlarmTimeInFourDigits) {
  const struct {
    const char* year;
    const char* month;
    const char* day;
    int alarm_time;
    const char* key;
  } cases[] = {
      {"86", "01", "15", 5, "8601150005"},     {"86", "12", "31", 2359, "8612312359"},
      {"86", "1", "5", 930, "861 5 0930"},     {"1986", "011", "15", 0, "1901150000"},
      {"86", "01", "15", 12345, "8601152345"}, {"86", "01", "15", -5, "8601150005"},
  };
  for (const auto& c : cases) EXPECT_EQ(incident_list_key(c.year, c.month, c.day, c.alarm_time), c.key);
}

TEST(ReportIndexes, EntriesSortByKeyThenRecordNumber) {
  const std::string first =
      encode_index_entry({incident_list_key("86", "01", "15", 930), 12}, INCIDENT_LIST_KEY_LENGTH);
  const std::string second =
      encode_index_entry({incident_list_key("86", "01", "15", 930), 120}, INCIDENT_LIST_KEY_LENGTH);
  EXPECT_EQ(first, "8601150930000012  ");
  EXPECT_EQ(first.size(), INCIDENT_LIST_INDEX_RECORD_LENGTH);
  EXPECT_LT(first, second);

  const std::string work = encode_index_entry({summary_key(REPORT_CASUALTIES, ""), 7}, SUMMARY_WORK_INDEX_KEY_LENGTH);
  EXPECT_EQ(work, "07       000007  ");
  EXPECT_EQ(work.size(), SUMMARY_WORK_INDEX_RECORD_LENGTH);
  EXPECT_EQ(decode_index_entry(work, SUMMARY_WORK_INDEX_KEY_LENGTH), (IndexEntry{"07       ", 7}));
}

}  // namespace
}  // namespace firedesk
