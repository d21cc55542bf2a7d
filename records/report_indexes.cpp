#include "records/report_indexes.h"

#include "records/fixed_fields.h"

namespace firedesk {

namespace {

constexpr std::size_t YEAR_OFFSET = 0, MONTH_OFFSET = 2, DAY_OFFSET = 4, DATE_PART_WIDTH = 2;
constexpr std::size_t ALARM_TIME_OFFSET = 6, ALARM_TIME_WIDTH = 4;
static_assert(ALARM_TIME_OFFSET + ALARM_TIME_WIDTH == INCIDENT_LIST_KEY_LENGTH);
static_assert(INCIDENT_LIST_INDEX_RECORD_LENGTH == 18 && SUMMARY_WORK_INDEX_RECORD_LENGTH == 17);

}  // namespace

std::string incident_list_key(std::string_view year, std::string_view month, std::string_view day, int alarm_time) {
  std::string key(INCIDENT_LIST_KEY_LENGTH, ' ');
  write_text(key, YEAR_OFFSET, DATE_PART_WIDTH, year);
  write_text(key, MONTH_OFFSET, DATE_PART_WIDTH, month);
  write_text(key, DAY_OFFSET, DATE_PART_WIDTH, day);
  write_digits(key, ALARM_TIME_OFFSET, ALARM_TIME_WIDTH, alarm_time);
  return key;
}

}  // namespace firedesk
