/*
 * Builds the index in a temporary directory and compares the bytes of the file written. The
 * fixture collects encoded incident records, and build writes them out, runs the builder and reads
 * the index back.
 */
#include "reports/incident_list_index.h"

#include <gtest/gtest.h>

#include <string>

#include "records/incident_master_record.h"
#include "records/report_indexes.h"
#include "records/working_file_images.h"
#include "reports/edit_test_month.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::test_incident;
using testing::write_file;

class IncidentListIndex : public ::testing::Test {
 protected:
  void add(int number, std::string_view yymmdd, int alarm_time, char status_mark = STATUS_ORDINARY) {
    IncidentMasterRecord incident = test_incident(number, 0, yymmdd);
    incident.alarm_time = alarm_time;
    incident.status_mark = status_mark;
    incidents_ += encode_incident_record(incident);
  }
  // May be called several times in one test, each time with another range over the same incidents.
  std::string build(int from_date, int thru_date) {
    write_file(dir_ / "ZKR04001.DAT", incidents_);
    // An older index lies in place first, so a result of "" shows that the file was really
    // replaced.
    write_file(dir_ / "ZKR04001.RDX", "an index of an earlier list");
    build_incident_list_index(dir_.path(), RecordImage(incidents_, INCIDENT_RECORD_LENGTH, "ZKR04001.DAT"), from_date,
                              thru_date);
    return read_file(dir_ / "ZKR04001.RDX");
  }

  TempDirectory dir_;
  std::string incidents_;
};

TEST_F(IncidentListIndex, TakesTheUnmarkedIncidentsOfTheRangeInRecordOrder) {
  add(1001, "851231", 2359);
  add(1002, "860131", 905);
  add(1003, "860101", 30);
  add(1004, "860115", 1200, STATUS_DELETED);
  add(1005, "860201", 0);
  add(1006, "860115", 1200, STATUS_CHANGE);
  // An entry is the date, the alarm time in four digits, the record number in six and two blanks:
  // record 2 gives 860131, 0905, 000002. Record order stays, although 860131 comes before 860101.
  EXPECT_EQ(build(860101, 860131),
            "8601310905000002  "
            "8601010030000003  "
            "8601151200000006  ");
}

TEST_F(IncidentListIndex, SelectsNothingForARangeWithoutIncidentsOrOneBackToFront) {
  add(1001, "860115", 800);
  EXPECT_EQ(build(860201, 860228), "");
  EXPECT_EQ(build(860131, 860101), "");
  // A range of one day takes that day, since both ends are included.
  EXPECT_EQ(build(860115, 860115), "8601150800000001  ");
}

TEST_F(IncidentListIndex, AMissingIncidentFileIsAMonthWithoutIncidents) {
  // The directory is empty here, so the images come from files that do not exist.
  const WorkingFileImages files = read_working_files(dir_.path(), EntryCountsRecord{});
  EXPECT_EQ(build_incident_list_index(dir_.path(), files.incidents.records, 860101, 860131), 0U);
  EXPECT_EQ(read_file(dir_ / "ZKR04001.RDX"), "");
}

}  // namespace
}  // namespace firedesk
