/*
 * Runs find_current_report and delete_report against real files in a temporary directory and
 * compares the results byte for byte. Each test writes the month that small_month gives, looks a
 * report up by number and, except where the look-up itself must fail, deletes it and checks data
 * files, counts or flags. Together the tests cover a full deletion, a repeated one, a look-up
 * after several deletions and index entries that name a wrong record.
 */
#include "maintenance/report_deletion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/platform_error.h"
#include "maintenance/delreprt_test_files.h"

namespace firedesk {
namespace {

using namespace firedesk::testing;

// Looks up a report that the test expects to exist. A function that returns a value cannot use
// ASSERT_TRUE, so a miss is recorded as a failure and an empty CurrentReport goes back instead of
// dereferencing nullopt.
CurrentReport found(const TempDirectory& directory, int incident) {
  std::optional<CurrentReport> report = find_current_report(directory.path(), make_report_number(incident, 0));
  EXPECT_TRUE(report) << "report " << incident;
  return report.value_or(CurrentReport{});
}

// Report 2 has records in all four files, so every flag is set and every data file is rewritten.
TEST(ReportDeletion, MarksTheReportAndEveryRecordWithItsReportNumberInOneStep) {
  TempDirectory directory;
  TestMonth month = small_month();
  month.write(directory);

  const DeletionFlags flags = delete_report(directory.path(), found(directory, 2));

  EXPECT_EQ(flags, (DeletionFlags{{true, true, true, true}}));
  // Built from a fresh month with only the records of report 2 replaced, so comparing whole files
  // also shows that the neighbouring records keep their bytes.
  TestMonth expected = small_month();
  expected.incidents[1] = incident_bytes(2, 'X');
  expected.civilians[0] = civilian_bytes(2, 1, 'D');
  expected.civilians[1] = civilian_bytes(2, 2, 'D');
  expected.comments[0] = comment_bytes(2, 0, 1, 'D');
  expected.comments[1] = comment_bytes(2, 1, 2, 'D');
  expected.fire_service[0] = fire_service_bytes(2, 3, 'D');
  EXPECT_EQ(read_file(directory / "ZKR04001.DAT"), joined(expected.incidents));
  EXPECT_EQ(read_file(directory / "ZKR04002.DAT"), joined(expected.civilians));
  EXPECT_EQ(read_file(directory / "ZKR04003.DAT"), joined(expected.comments));
  EXPECT_EQ(read_file(directory / "ZKR04004.DAT"), joined(expected.fire_service));
  // The indexes keep every entry until the compaction.
  EXPECT_EQ(read_file(directory / "ZKR04001.IDX"), index_of(month.incidents, 8));
  const EntryCountsRecord counts = entry_counts_of(directory);
  // Each count falls by the records marked in its file: one incident (5 to 4), two casualties (4
  // to 2), two comment pages (3 to 1) and one fire service casualty (1 to 0).
  EXPECT_EQ(counts.values[incident_count], 4);
  EXPECT_EQ(counts.values[civilian_casualty_count], 2);
  EXPECT_EQ(counts.values[comment_count], 1);
  EXPECT_EQ(counts.values[fire_service_casualty_count], 0);
  // A finished commit leaves no journal behind.
  EXPECT_FALSE(std::filesystem::exists(directory / "COMMIT.JNL"));
}

// Deletes each report twice. The first pass checks which files are flagged, the second that the
// flags come out the same while files and counts stay as they were.
TEST(ReportDeletion, MarksOnlyWhatIsNotMarkedAlready) {
  const struct {
    const char* what;
    int incident;
    DeletionFlags expected;
    // Starts at 4: report 3 has one unmarked casualty and lowers it to 3, while the casualty of
    // report 4 was marked beforehand and leaves it at 4.
    double civilian_count;  // after the second deletion
  } cases[] = {
      // A report without dependents: the incident alone.
      {"report 1", 1, DeletionFlags{{true, false, false, false}}, 4},
      // The casualty that came marked "D" is neither marked nor counted
      // again, but its file is compacted with the report.
      {"report 4", 4, DeletionFlags{{true, true, false, false}}, 4},
      {"report 3", 3, DeletionFlags{{true, true, false, false}}, 3},
  };
  for (const auto& c : cases) {
    TempDirectory directory;
    small_month().write(directory);
    EXPECT_EQ(delete_report(directory.path(), found(directory, c.incident)), c.expected) << c.what;
    // Taken between the two deletions, so that any write by the second one shows as a difference.
    const std::string files_after_first[] = {read_file(directory / "ZKR04001.DAT"),
                                             read_file(directory / "ZKR04002.DAT"), read_file(directory / "EOD04.DAT")};

    // The same report again: found, marked "X", nothing left to mark, and
    // its files still to be compacted.
    const CurrentReport again = found(directory, c.incident);
    EXPECT_EQ(again.incident.status_mark, 'X') << c.what;
    // Nothing is left to mark, so delete_report returns its flags before it builds a replacement;
    // the flags now come from marked_before alone.
    EXPECT_EQ(delete_report(directory.path(), again), c.expected) << c.what;
    EXPECT_EQ(read_file(directory / "ZKR04001.DAT"), files_after_first[0]) << c.what;
    EXPECT_EQ(read_file(directory / "ZKR04002.DAT"), files_after_first[1]) << c.what;
    EXPECT_EQ(read_file(directory / "EOD04.DAT"), files_after_first[2]) << c.what;
    // One less than the 5 of the month, not two: the second deletion must not count the incident
    // again.
    EXPECT_EQ(entry_counts_of(directory).values[incident_count], 4) << c.what;
    EXPECT_EQ(entry_counts_of(directory).values[civilian_casualty_count], c.civilian_count) << c.what;
  }
}

TEST(ReportDeletion, ALookUpAfterSeveralDeletionsStillFindsTheLastReportOfTheIndex) {
  TempDirectory directory;
  small_month().write(directory);
  for (int incident : {1, 2, 3, 4}) delete_report(directory.path(), found(directory, incident));
  // The incident count is down to 1 while the index still holds 5 entries.
  ASSERT_EQ(entry_counts_of(directory).values[incident_count], 1);

  const std::optional<CurrentReport> last = find_current_report(directory.path(), make_report_number(5, 0));
  ASSERT_TRUE(last);
  // Report 5 sits in the fifth index entry; a search limited to the incident count of 1 would
  // never reach it.
  EXPECT_EQ(last->record_number, 5u);
  EXPECT_EQ(last->incident.status_mark, ' ');
  EXPECT_FALSE(find_current_report(directory.path(), make_report_number(6, 0)));
  // The number must match as a whole: report 2 is in the index, but not with 1 as the second part.
  EXPECT_FALSE(find_current_report(directory.path(), make_report_number(2, 1)));
}

// Covers both checks of find_current_report: record 9 does not exist among five incidents, and
// record 2 exists but holds report 2 rather than report 1.
TEST(ReportDeletion, AnIndexEntryThatNamesAnotherRecordIsAnErrorNamingTheEntry) {
  const struct {
    const char* what;
    std::string index;
  } cases[] = {
      {"beyond the file", "1     00000009  "},
      {"another report", "1     00000002  "},
  };
  for (const auto& c : cases) {
    TempDirectory directory;
    small_month().write(directory);
    write_file(directory / "ZKR04001.IDX", c.index);
    try {
      find_current_report(directory.path(), make_report_number(1, 0));
      // Reached only when the look-up returns normally, which would mean that the bad entry was
      // accepted.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find("ZKR04001.IDX"), std::string::npos) << c.what << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace firedesk
