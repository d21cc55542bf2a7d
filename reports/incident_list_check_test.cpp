/*
 * Checks the date range and the index check by the exact text of their errors, since the message
 * is what tells the user which file, entry and item disagree. The incidents are encoded in memory
 * and the index is given as literal text, so no files are needed. A helper turns each check into
 * its message or "no error", which lets the cases stand in tables of input and expected text.
 */
#include "reports/incident_list_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/platform_error.h"
#include "records/incident_master_record.h"
#include "records/report_indexes.h"
#include "reports/edit_test_month.h"

namespace firedesk {
namespace {

using testing::test_incident;

// Catches PlatformError alone; an exception of another type escapes and fails the test.
std::string failure_of(const std::function<void()>& check) {
  try {
    check();
  } catch (const PlatformError& error) {
    return error.what();
  }
  return "no error";
}

// The items stand as month, day, year, while the numbers made from them are yymmdd.
const ReportDateRange JANUARY{"01", "01", "86", "01", "31", "86"};

// The last expectation shows that a year 00 leaves no leading digits: 0 * 10000 + 2 * 100 + 1 is
// 201.
TEST(ReportDatesCheck, GivesTheRangeAsTheNumbersThatSelectedTheIncidents) {
  const ReportDateNumbers dates = checked_report_dates(JANUARY);
  EXPECT_EQ(dates.from_date, 860101);
  EXPECT_EQ(dates.thru_date, 860131);
  // A range back to front is a range of nothing, as the date entry takes it.
  EXPECT_EQ(checked_report_dates({"02", "01", "00", "01", "31", "99"}).from_date, 201);
}

TEST(ReportDatesCheck, RefusesAnItemTheDateEntryCannotHaveGiven) {
  struct Case {
    ReportDateRange range;
    const char* message;
  };
  // Each range has a single bad item, so the message to expect is certain. The item "0p" has the
  // right length but a wrong second character. The year with a zero byte is built with an explicit
  // length, because a plain literal would end at that byte and test a one-character item instead.
  const std::vector<Case> cases = {
      {{"13", "01", "86", "01", "31", "86"}, "RPTDAT.DAT: its from month \"13\" is not two digits from 1 to 12"},
      {{"01", "00", "86", "01", "31", "86"}, "RPTDAT.DAT: its from day \"00\" is not two digits from 1 to 31"},
      {{"01", "01", "86", "01", "32", "86"}, "RPTDAT.DAT: its to day \"32\" is not two digits from 1 to 31"},
      {{"01", "01", "8", "01", "31", "86"}, "RPTDAT.DAT: its from year \"8\" is not two digits from 0 to 99"},
      {{"01", "01", "86", "0p", "31", "86"}, "RPTDAT.DAT: its to month \"0p\" is not two digits from 1 to 12"},
      {{"01", "01", "86", "01", "31", std::string("8\0", 2)},
       "RPTDAT.DAT: its to year \"8\\x00\" is not two digits from 0 to 99"},
  };
  for (const Case& c : cases) EXPECT_EQ(failure_of([&] { checked_report_dates(c.range); }), c.message);
}

// Four incidents: three of January (one of them marked deleted) and one of
// February. Sorted for January, the list is records 3, 1.
class IncidentListCheck : public ::testing::Test {
 protected:
  // Record numbers follow the order of these calls, from 1 to 4. The two incidents to be listed
  // lie on the last and the first day of January, which tests both ends of the range; 1002 is one
  // day past it, and 1004 is in the range but deleted.
  IncidentListCheck() {
    add(1001, "860131", 905);
    add(1002, "860201", 0);
    add(1003, "860101", 30);
    add(1004, "860115", 1200, STATUS_DELETED);
  }
  // Sets the fields that decide selection and order on top of a ready-made incident, then appends
  // the encoded record, so that its position in the string gives its number.
  void add(int number, std::string_view yymmdd, int alarm_time, char status_mark = STATUS_ORDINARY) {
    IncidentMasterRecord incident = test_incident(number, 0, yymmdd);
    incident.alarm_time = alarm_time;
    incident.status_mark = status_mark;
    incidents_ += encode_incident_record(incident);
  }
  std::string failure(const std::string& index) const {
    const RecordImage incidents(incidents_, INCIDENT_RECORD_LENGTH, "ZKR04001.DAT");
    // The image gets whole entries only, while the check below is given the full length. An index
    // of 35 bytes becomes an image of one entry and a length of 35, from which the check finds the
    // 17 extra bytes.
    const RecordImage image(index.substr(0, index.size() - index.size() % INCIDENT_LIST_INDEX_RECORD_LENGTH),
                            INCIDENT_LIST_INDEX_RECORD_LENGTH, "ZKR04001.RDX");
    return failure_of([&] { check_incident_list_index(image, index.size(), incidents, {860101, 860131}); });
  }
  std::string incidents_;
};

// An entry is the date 860101, the alarm time 0030, the record number 000003 and two unused
// characters, 18 in all. The date puts record 3 ahead of record 1.
const std::string FIRST = "8601010030000003  ";
const std::string SECOND = "8601310905000001  ";

// Also shows that the comparison ends after the record number: the last two characters may hold
// anything.
TEST_F(IncidentListCheck, TakesTheIndexTheSortLeaves) {
  EXPECT_EQ(failure(FIRST + SECOND), "no error");
  // The unused bytes are not read.
  EXPECT_EQ(failure(FIRST + "8601310905000001XX"), "no error");
}

TEST_F(IncidentListCheck, NamesTheEntryAndWhatDisagrees) {
  struct Case {
    const char* name;
    std::string index;
    const char* message;
  };
  // Where an entry is to fail a late test, it is made to pass the earlier ones. The entry for the
  // deleted record carries that record's own key, 8601151200, so the key agrees and the status is
  // reached; the February entry likewise agrees in its key and fails by its date. An entry missing
  // from the end or added there shows up in the count alone, because the places before it match.
  const std::vector<Case> cases = {
      {"missing or empty", "",
       "ZKR04001.RDX: holds 0 entries, but ZKR04001.DAT holds 2 incidents not marked "
       "deleted in the dates of RPTDAT.DAT"},
      {"cut by a byte", FIRST + SECOND.substr(0, 17),
       "ZKR04001.RDX: its last 17 bytes make no whole entry (the file is cut short or has a piece added)"},
      {"cut by an entry", FIRST,
       "ZKR04001.RDX: holds 1 entries, but ZKR04001.DAT holds 2 incidents not marked "
       "deleted in the dates of RPTDAT.DAT"},
      {"an entry added", FIRST + SECOND + SECOND,
       "ZKR04001.RDX: holds 3 entries, but ZKR04001.DAT holds 2 incidents not marked deleted in the dates of "
       "RPTDAT.DAT"},
      {"two entries swapped", SECOND + FIRST,
       "ZKR04001.RDX entry 1: names record 1 of ZKR04001.DAT where the sorted list has record 3 (\"8601010030\"): "
       "the index is out of order, leaves an incident out or names one twice"},
      {"the first entry lost", SECOND,
       "ZKR04001.RDX entry 1: names record 1 of ZKR04001.DAT where the sorted list has record 3 (\"8601010030\"): "
       "the index is out of order, leaves an incident out or names one twice"},
      {"an entry named twice", FIRST + FIRST,
       "ZKR04001.RDX entry 2: names record 3 of ZKR04001.DAT where the sorted list has record 1 (\"8601310905\"): "
       "the index is out of order, leaves an incident out or names one twice"},
      {"one past the end", FIRST + "8601310905000005  ",
       "ZKR04001.RDX entry 2: names record 5 of ZKR04001.DAT, which holds 4 records"},
      {"record 000000", "8601010030000000  " + SECOND,
       "ZKR04001.RDX entry 1: names record 0 of ZKR04001.DAT, which holds 4 records"},
      {"another record's number", FIRST + "8601310905000003  ",
       "ZKR04001.RDX entry 2: names record 3 of ZKR04001.DAT, whose date and alarm time are \"8601010030\", not "
       "\"8601310905\""},
      {"a record marked deleted", FIRST + "8601151200000004  ",
       "ZKR04001.RDX entry 2: names record 4 of ZKR04001.DAT, which is marked deleted"},
      {"a record of another month", FIRST + "8602010000000002  ",
       "ZKR04001.RDX entry 2: names record 2 of ZKR04001.DAT, which is dated outside the list's range"},
      {"an entry zeroed", std::string(18, '\0') + SECOND,
       "ZKR04001.RDX entry 1: names record 0 of ZKR04001.DAT, which holds 4 records"},
  };
  // The case name is added to a failure, since several cases expect almost the same message.
  for (const Case& c : cases) EXPECT_EQ(failure(c.index), c.message) << c.name;
}

}  // namespace
}  // namespace firedesk
