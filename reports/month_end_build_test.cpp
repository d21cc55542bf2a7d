/*
 * Runs the month-end edit with a MonthEndBuild over small made-up months and reads back the files
 * it leaves. run_month_end ties the pieces together: the output is kept only when the edit reports
 * no problem, so a test first asserts that result and then looks at the copies, index keys,
 * transfer lines and counts. The last test covers the deletion of month-end files by itself.
 */
#include "reports/month_end_build.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/month_end_files.h"
#include "records/transfer_line_file.h"
#include "reports/edit_test_month.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::test_civilian;
using testing::test_comment;
using testing::test_fire_fighter;
using testing::test_incident;
using testing::TestMonth;

// The four nines are there to be replaced by a run's own record counts; the values from 5 on must
// come through unchanged. The bytes are returned because keep() needs them and the tests compare
// against them.
std::string write_record1(const TempDirectory& directory) {
  EntryCountsRecord record1;
  record1.values = {9, 9, 9, 9, 5, 66, 7, 8, 9, 10};
  const std::string bytes = encode_entry_counts(record1);
  testing::write_file(directory / "EOD04.DAT", bytes);
  return bytes;
}

// Runs the month-end edit over the month and keeps its files when it found
// no problem; returns whether it found one.
bool run_month_end(const TempDirectory& directory, const TestMonth& month, const std::string& record1) {
  // A named local, because build keeps a reference to it for the whole edit.
  const WorkingFileImages files = month.images();
  StringPrintSink sink;
  Printer printer(sink);
  MonthEndOutput output(directory.path());
  MonthEndBuild build(files, output, "123");
  const bool errors =
      run_incident_edit(files, EditRun{EditMode::month_end, 860331, "DEPARTMENT", 'Y'}, printer, &build);
  // Without this call nothing the build wrote reaches the directory's files, as
  // NothingIsKeptAfterAProblem checks.
  if (!errors) output.keep(record1);
  return errors;
}

std::vector<std::string> records_of(const TempDirectory& directory, std::string_view name, std::size_t length) {
  const std::string bytes = read_file(directory / name);
  std::vector<std::string> records;
  // Stops at the last whole record; a leftover piece is not returned but fails the length check
  // below.
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) records.push_back(bytes.substr(at, length));
  EXPECT_EQ(bytes.size() % length, 0U) << name;
  return records;
}

// The kind and the transaction code of each transfer line.
std::vector<std::string> line_kinds(const TempDirectory& directory) {
  std::vector<std::string> kinds;
  for (const std::string& record : records_of(directory, TRANSFER_LINE_FILE, TRANSFER_LINE_RECORD_LENGTH)) {
    kinds.push_back(record.substr(0, 2) + record.substr(79, 1));
  }
  return kinds;
}

EntryCountsRecord counts_record(const TempDirectory& directory, std::uint32_t number) {
  // Record numbers start at 1. A record that isn't there makes at() throw, so the test fails
  // instead of reading past the end.
  return decode_entry_counts(records_of(directory, "EOD04.DAT", ENTRY_COUNTS_RECORD_LENGTH).at(number - 1));
}

using Texts = std::vector<std::string>;

// One month with three fates: report 100 is copied and sent, report 90 is a delete that only sends
// a line, and report 200, dated the day after the run's 860331, is carried forward.
TEST(MonthEndBuild, CopiesTheMonthCarriesTheNextAndWritesTheLines) {
  TempDirectory directory;
  const std::string record1 = write_record1(directory);
  TestMonth month;
  IncidentMasterRecord fire = test_incident(100);
  fire.situation_found = CodeDigits<2>::of(11);
  fire.civilian_report_count = 2;
  fire.other_injuries = 2;
  fire.comment_page_count = 1;
  month.add(fire);
  // Casualty 2 is added before casualty 1 so that the order of the copies shows whether the index
  // was followed.
  CivilianCasualtyRecord unborn = test_civilian(fire, 2);
  unborn.birth_month = "00";
  month.add(unborn);
  month.add(test_civilian(fire, 1));
  month.add(test_comment(fire, 1, 1));
  IncidentMasterRecord deletion = test_incident(90);
  deletion.status_mark = STATUS_DELETE;
  // No such casualty is added to the month: a delete must send its one line without searching for
  // it.
  deletion.civilian_report_count = 1;
  month.add(deletion);
  IncidentMasterRecord april = test_incident(200, 0, "860401");
  april.fire_service_report_count = 1;
  april.comment_page_count = 2;
  month.add(april);
  month.add(test_fire_fighter(april, 1));
  // Page 2 goes in first, yet the carried index must show page 1 as record 000001.
  month.add(test_comment(april, 1, 2));
  month.add(test_comment(april, 1, 1));

  ASSERT_FALSE(run_month_end(directory, month, record1));

  // Report "100   00" sorts before "90    00".
  EXPECT_EQ(line_kinds(directory), (Texts{"10 ", "13 ", "20 ", "50 ", "51 ", "50 ", "51 ", "101"}));
  const auto copies = [&](const WorkingFile& file) {
    return records_of(directory, file.data_file, file.record_length);
  };
  const auto keys = [&](const WorkingFile& file) {
    Texts result;
    for (const std::string& entry : records_of(directory, file.index_file, index_record_length(file.key_length))) {
      // Keeps the key and the six digits of the record number after it: "100   00" and "000001"
      // for the first incident.
      result.push_back(entry.substr(0, file.key_length + 6));
    }
    return result;
  };
  EXPECT_EQ(copies(MONTH_FILES[0]), (Texts{encode_incident_record(fire)}));
  EXPECT_EQ(keys(MONTH_FILES[0]), (Texts{"100   00000001"}));
  ASSERT_EQ(copies(MONTH_FILES[1]).size(), 2U);
  EXPECT_EQ(keys(MONTH_FILES[1]), (Texts{"100   00001000001", "100   00002000002"}));
  // The casualty born in month "00" is copied with the blanks its line got.
  EXPECT_EQ(decode_civilian_casualty(copies(MONTH_FILES[1])[1]).birth_month, "  ");
  EXPECT_EQ(keys(MONTH_FILES[2]), (Texts{"100   00011000001"}));
  EXPECT_TRUE(copies(MONTH_FILES[3]).empty());

  EXPECT_EQ(copies(CARRIED_FILES[0]), (Texts{encode_incident_record(april)}));
  EXPECT_EQ(keys(CARRIED_FILES[2]), (Texts{"200   00011000001", "200   00012000002"}));
  EXPECT_EQ(keys(CARRIED_FILES[3]), (Texts{"200   00001000001"}));

  const EntryCountsRecord month_counts = counts_record(directory, MONTH_COUNTS_RECORD);
  const EntryCountsRecord carried_counts = counts_record(directory, CARRIED_COUNTS_RECORD);
  using Values = std::array<double, ENTRY_COUNT_VALUES>;
  // One incident, two civilian casualties, one comment page and no fire service casualty, followed
  // by record 1's own values from 5 on. The carried counts below read the same way: one incident,
  // no civilian, two pages, one fire service casualty.
  EXPECT_EQ(month_counts.values, (Values{1, 2, 1, 0, 5, 66, 7, 8, 9, 10}));
  EXPECT_EQ(carried_counts.values, (Values{1, 0, 2, 1, 5, 66, 7, 8, 9, 10}));
  EXPECT_EQ(counts_record(directory, 1), decode_entry_counts(record1));
}

TEST(MonthEndBuild, ChangeReportSendsTheCasualtiesItFinds) {
  TempDirectory directory;
  const std::string record1 = write_record1(directory);
  TestMonth month;
  IncidentMasterRecord change = test_incident(70);
  change.status_mark = STATUS_CHANGE;
  change.civilian_report_count = 1;
  change.fire_service_report_count = 2;  // 002 is missing: passed over
  change.fire_service_injuries = 1;
  month.add(change);
  month.add(test_civilian(change, 1));
  month.add(test_fire_fighter(change, 3));
  ASSERT_FALSE(run_month_end(directory, month, record1));
  EXPECT_EQ(line_kinds(directory), (Texts{"102", "132", "202", "502", "512", "522", "532"}));
  // A change report is not a report of the month: nothing is copied.
  EXPECT_TRUE(read_file(directory / "ZKR06401.DAT").empty());
}

TEST(MonthEndBuild, NothingIsKeptAfterAProblem) {
  TempDirectory directory;
  const std::string record1 = write_record1(directory);
  // Puts the month-end files in place beforehand, so that the checks below see whether the run
  // filled them.
  empty_month_end_files(directory.path());
  TestMonth month;
  month.add(test_incident(1));
  month.add(test_incident(2, 1, "860315"));
  // Dated after the month's end, so the carried files too would have something to hold if the run
  // were kept.
  month.add(test_incident(3, 0, "860402"));
  // Asserted, because empty files prove nothing unless the edit really found a problem.
  ASSERT_TRUE(run_month_end(directory, month, record1));
  for (const auto* files : {&MONTH_FILES, &CARRIED_FILES}) {
    for (const WorkingFile& file : *files) EXPECT_TRUE(read_file(directory / file.data_file).empty()) << file.data_file;
  }
  EXPECT_TRUE(read_file(directory / TRANSFER_LINE_FILE).empty());
  EXPECT_EQ(read_file(directory / "EOD04.DAT"), record1);
  delete_month_end_files(directory.path());
  EXPECT_EQ(testing::snapshot(directory.path()).size(), 1U);  // EOD04.DAT alone
}

// The start of a run deletes what an earlier run left, and only that: a
// directory without month-end files is not touched at all.
TEST(MonthEndFiles, DeletedAreOnlyThoseThere) {
  TempDirectory directory;
  write_record1(directory);
  const testing::DirectorySnapshot without = testing::snapshot(directory.path());
  delete_month_end_files(directory.path());
  EXPECT_EQ(testing::snapshot(directory.path()), without);

  testing::write_file(directory / TRANSFER_LINE_FILE, std::string(82, 'E'));
  testing::write_file(directory / CARRIED_FILES[0].data_file, std::string(450, 'C'));
  // A working file, which has to survive the deletion together with EOD04.DAT.
  testing::write_file(directory / "ZKR04001.DAT", std::string(450, 'W'));
  const testing::DirectorySnapshot working = testing::snapshot(directory.path());
  delete_month_end_files(directory.path());
  // Built from the full snapshot minus the two month-end files, so a change to one of the files
  // that stay also fails the comparison.
  testing::DirectorySnapshot expected = working;
  expected.erase(std::string(TRANSFER_LINE_FILE));
  expected.erase(std::string(CARRIED_FILES[0].data_file));
  EXPECT_EQ(testing::snapshot(directory.path()), expected);
}

}  // namespace
}  // namespace firedesk
