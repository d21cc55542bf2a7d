/*
 * Runs the sample command on installations made in temporary directories and checks the bytes it
 * leaves there. The fixture sets up a new installation for each of its tests, and
 * expect_consistent_installation compares data files, indexes and entry counts with one another
 * afterwards. Refusals are checked by taking a snapshot of the directory before and after. The
 * problem tests run the incident edit over the finished month and count what it lists, while the
 * argument tests call only the parser.
 */
#include "tools/sample_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "foundation/index_file.h"
#include "foundation/printer.h"
#include "records/entry_counts_record.h"
#include "records/working_file_images.h"
#include "records/working_files.h"
#include "reports/edit_test_month.h"
#include "reports/incident_edit.h"
#include "tests/support/temp_directory.h"
#include "tools/installation.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

// Reads record 1, which holds the counts of the working files. A failed read fails the test but
// does not stop it; the caller then goes on with whatever the record holds.
EntryCountsRecord working_counts(const std::filesystem::path& directory) {
  RecordFile eod04(directory / std::string(EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
  EntryCountsRecord record;
  EXPECT_EQ(read_entry_counts(eod04, 1, record), RecordStatus::ok);
  return record;
}

// Every index is in ascending order with one entry per record, each naming
// the record that carries its key, and EOD04.DAT counts them.
void expect_consistent_installation(const std::filesystem::path& directory) {
  const EntryCountsRecord counts = working_counts(directory);
  for (const WorkingFile& working : WORKING_FILES) {
    // Names the data file in any failure of this round of the loop. An ASSERT below leaves only
    // this helper, not the test that called it.
    SCOPED_TRACE(std::string(working.data_file));
    const std::string data = read_file(directory / std::string(working.data_file));
    const std::string index = read_file(directory / std::string(working.index_file));
    const std::size_t entry_length = index_record_length(working.key_length);
    // The divisions and offsets below hold only for whole records, so these two checks come first.
    ASSERT_EQ(data.size() % working.record_length, 0u);
    ASSERT_EQ(index.size() % entry_length, 0u);
    const std::size_t records = data.size() / working.record_length;
    ASSERT_EQ(index.size() / entry_length, records);
    EXPECT_EQ(counts.values[working.count_value], static_cast<double>(records));
    // The record numbers met so far. With as many entries as records, each number in range and
    // none repeated, every record is named exactly once: for three records 1, 3, 2 passes and 1,
    // 3, 3 fails at the second 3.
    std::set<std::uint32_t> named;
    // Starts empty, which sorts before any key, so the first entry passes. The comparison is
    // strict, so a duplicate key fails as well as one out of order.
    std::string previous_key;
    for (std::size_t i = 0; i < records; ++i) {
      const IndexEntry entry = decode_index_entry(std::string_view(index).substr(i * entry_length), working.key_length);
      EXPECT_LT(previous_key, entry.key);
      previous_key = entry.key;
      // Records are counted from 1, so in a file of 110-byte records number 3 starts at byte 220.
      // The range is asserted rather than expected because substr throws for an offset past the
      // end of the data.
      ASSERT_GE(entry.record_number, 1u);
      ASSERT_LE(entry.record_number, records);
      EXPECT_TRUE(named.insert(entry.record_number).second);
      // Every record type starts with its key.
      EXPECT_EQ(data.substr((entry.record_number - 1) * working.record_length, working.key_length), entry.key);
    }
  }
}

// GoogleTest builds a new fixture object for each test, so each starts from an installation
// without incidents and sees nothing of the others.
class SampleTool : public ::testing::Test {
 protected:
  void SetUp() override { run_init(dir_.path(), InitRequest{}); }

  // Goes through the argument parser, as the command does. The seed is the same unless a test
  // gives another.
  std::string sample(const std::string& month, int incidents, int seed = 1) {
    return run_sample(dir_.path(), parse_sample_arguments({"--month", month, "--incidents", std::to_string(incidents),
                                                           "--seed", std::to_string(seed)}));
  }

  TempDirectory dir_;
};

// How many casualties and comment pages a month has depends on the seed, so the expected summary
// is worked out from the file sizes, each divided by its record length. The incident count is
// fixed by the request.
TEST_F(SampleTool, AppendsAMonthAsDataEntryWould) {
  // Value 5 is carried, not interpreted: a zero with stray mantissa bits
  // must come back byte for byte.
  std::string eod04 = read_file(dir_.path() / "EOD04.DAT");
  // Four-byte values put value 5 at bytes 16 to 19. The length is given to std::string because the
  // text holds a zero byte, where the constructor would otherwise stop after three.
  eod04.replace(16, 4, std::string("\x12\x34\x56\x00", 4));
  write_file(dir_.path() / "EOD04.DAT", eod04);
  const EntryCountsRecord before = working_counts(dir_.path());
  const std::string done = sample("03/86", 400);
  const auto records = [&](const char* file, std::size_t length) {
    return std::to_string(read_file(dir_.path() / file).size() / length);
  };
  EXPECT_EQ(done, "added 400 incident reports for 03/86 (incidents from 1001), " + records("ZKR04002.DAT", 110) +
                      " civilian and " + records("ZKR04004.DAT", 100) + " fire service casualty reports, " +
                      records("ZKR04003.DAT", 1430) + " comment pages");
  expect_consistent_installation(dir_.path());
  const EntryCountsRecord after = working_counts(dir_.path());
  EXPECT_EQ(after.values[EntryCountValue::incident_count], 400);
  // Index 4 is value 5, the first one after the four entry counts.
  for (std::size_t value = 4; value < ENTRY_COUNT_VALUES; ++value) EXPECT_EQ(after.values[value], before.values[value]);
  EXPECT_EQ(after.unused, before.unused);
  // Compared as bytes too, since two different encodings of zero can be equal once they are read
  // as numbers.
  EXPECT_EQ(read_file(dir_.path() / "EOD04.DAT").substr(16, 60), eod04.substr(16, 60));
  // The new files are written under temporary names, none of which may be left over after a
  // successful run.
  for (const auto& [name, bytes] : snapshot(dir_.path())) {
    EXPECT_EQ(name.find(".NEW"), std::string::npos) << name;
  }
}

TEST_F(SampleTool, ASecondMonthRunsOnFromTheHighestNumber) {
  sample("03/86", 300);
  const std::string first_month = read_file(dir_.path() / "ZKR04001.DAT");
  // Taken from the data file and not from the index that the tool itself reads, so the expected
  // number is found independently.
  int highest = 0;
  for (std::size_t i = 0; i < first_month.size(); i += INCIDENT_RECORD_LENGTH) {
    highest = std::max(highest, incident_number_of(first_month.substr(i, 8)));
  }
  EXPECT_NE(sample("04/86", 300, 2).find("(incidents from " + std::to_string(highest + 1) + ")"), std::string::npos);
  const std::string both = read_file(dir_.path() / "ZKR04001.DAT");
  // Appending must leave the first month's records byte for byte at the front of the file.
  EXPECT_EQ(both.substr(0, first_month.size()), first_month);
  EXPECT_EQ(both.size(), 600 * INCIDENT_RECORD_LENGTH);
  expect_consistent_installation(dir_.path());
}

// Two separate installations are compared as whole directories, so indexes and entry counts have
// to agree as well as the records.
TEST_F(SampleTool, TheSameArgumentsGiveTheSameBytes) {
  sample("02/88", 250, 9);
  TempDirectory other;
  run_init(other.path(), InitRequest{});
  run_sample(other.path(), parse_sample_arguments({"--month", "02/88", "--incidents", "250", "--seed", "9"}));
  EXPECT_EQ(snapshot(dir_.path()), snapshot(other.path()));
}

// The seven bytes of "partial" leave the comment file with a remainder. The first month is there
// so that the files hold records that a failed run could disturb.
TEST_F(SampleTool, RefusesWorkingFilesThatAreNotWholeRecordsAndChangesNothing) {
  sample("03/86", 20);
  write_file(dir_.path() / "ZKR04003.DAT", read_file(dir_.path() / "ZKR04003.DAT") + "partial");
  const auto before = snapshot(dir_.path());
  EXPECT_THROW(sample("04/86", 20), ToolRefused);
  EXPECT_EQ(snapshot(dir_.path()), before);
}

// A report takes one problem at most, so two reports cannot hold five.
TEST_F(SampleTool, RefusesMoreProblemsThanReportsAndChangesNothing) {
  const auto before = snapshot(dir_.path());
  EXPECT_THROW(
      run_sample(dir_.path(), parse_sample_arguments({"--month", "03/86", "--incidents", "2", "--problems", "5"})),
      ToolRefused);
  EXPECT_EQ(snapshot(dir_.path()), before);
}

// The problems each edit lists in an installation's month, counted as the
// operator reads them off the listing.
std::size_t listed_problem_count(const std::filesystem::path& directory, EditMode mode, char submit_ambulance_reports) {
  const WorkingFileImages files = read_working_files(directory, working_counts(directory));
  StringPrintSink sink;
  Printer printer(sink);
  // The date is the last day of 03/86, the month that the problem tests sample, written yymmdd.
  run_incident_edit(files, EditRun{mode, 860331, "SPRINGFIELD", submit_ambulance_reports}, printer, nullptr);
  return testing::listed_problems(sink.output).size();
}

// An installation whose FDMAST.DAT sends ambulance reports to the state
// ('Y'), does not ('N'), or that has no master information yet (0; the
// month-end edit is then taken to pass ambulance calls over).
struct ProblemsCase {
  char ambulance;
  int problems;
};

// There are five kinds of problem, given in turn: 1 uses only the first, 5 uses each once, and 12
// goes round twice and begins a third round with two more.
constexpr ProblemsCase PROBLEMS_CASES[] = {{'Y', 1}, {'Y', 5},  {'Y', 12}, {'N', 1},
                                           {'N', 5}, {'N', 12}, {0, 1},    {0, 12}};

// The counts must match exactly, so the test also fails if an edit finds problems in the sample
// month that nobody asked for.
TEST(SampleToolProblems, TheTrialEditAndTheMonthEndEditBothFindEveryProblemAskedFor) {
  for (const ProblemsCase& test : PROBLEMS_CASES) {
    // A zero character would end up inside the trace text, so a dash stands for the case without
    // master information.
    SCOPED_TRACE(std::string("ambulance ") + (test.ambulance ? test.ambulance : '-') + ", " +
                 std::to_string(test.problems) + " problems");
    TempDirectory dir;
    InitRequest init;
    if (test.ambulance != 0) {
      init.master.emplace();
      init.master->fire_department_id = "12345";
      init.master->fire_department_name = "SPRINGFIELD";
      init.master->submit_ambulance_reports = test.ambulance;
    }
    run_init(dir.path(), init);
    // Most of a department's calls are ambulance calls: of 60, the problems
    // would land on them more often than not.
    run_sample(dir.path(), parse_sample_arguments({"--month", "03/86", "--incidents", "60", "--seed", "4", "--problems",
                                                   std::to_string(test.problems)}));
    // Without master information the edit is run as for 'N', matching how the tool takes a missing
    // record.
    const char setting = test.ambulance != 0 ? test.ambulance : 'N';
    const auto wanted = static_cast<std::size_t>(test.problems);
    EXPECT_EQ(listed_problem_count(dir.path(), EditMode::trial, setting), wanted);
    EXPECT_EQ(listed_problem_count(dir.path(), EditMode::month_end, setting), wanted);
  }
}

// The setting may only steer where problems go. With none asked for, it must not change the random
// draws either, or the two months would differ.
TEST(SampleToolProblems, WithoutProblemsTheMonthIsTheSameWhateverTheAmbulanceSetting) {
  const auto month_with = [](char ambulance) {
    TempDirectory dir;
    InitRequest init;
    // The setting is part of the master information, so that has to exist before it can be set.
    init.master.emplace();
    init.master->submit_ambulance_reports = ambulance;
    run_init(dir.path(), init);
    run_sample(dir.path(), parse_sample_arguments({"--month", "03/86", "--incidents", "200", "--seed", "4"}));
    return read_file(dir / "ZKR04001.DAT");
  };
  EXPECT_EQ(month_with('Y'), month_with('N'));
}

// Without run_init there is no EOD04.DAT, so the first check refuses. The empty snapshot shows
// that no file was created on the way, not even a temporary one.
TEST(SampleToolWithoutInstallation, IsRefusedAndLeavesTheDirectoryEmpty) {
  TempDirectory dir;
  EXPECT_THROW(run_sample(dir.path(), parse_sample_arguments({"--month", "03/86"})), ToolRefused);
  EXPECT_TRUE(snapshot(dir.path()).empty());
}

TEST(SampleArguments, TakesTheMonthAndTheCounts) {
  const SampleRequest request =
      parse_sample_arguments({"--month", "12/89", "--incidents", "100000", "--seed", "17", "--problems", "3"});
  EXPECT_EQ(request.month, 12);
  EXPECT_EQ(request.year, 89);
  EXPECT_EQ(request.incidents, 100000);
  EXPECT_EQ(request.seed, 17u);
  EXPECT_EQ(request.problems, 3);
  // Shows the default number of incidents, and that year 00 is accepted.
  EXPECT_EQ(parse_sample_arguments({"--month", "01/00"}).incidents, 200);

  // Each list fails for one reason: no month, a value missing, a month text of the wrong length, a
  // month outside 1 to 12, a wrong separator, a number below its lowest value, text after the
  // digits, or an unknown option.
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"--month"},
      {"--month", "3/86"},
      {"--month", "13/86"},
      {"--month", "00/86"},
      {"--month", "03-86"},
      {"--month", "03/86", "--incidents", "0"},
      {"--month", "03/86", "--incidents", "12x"},
      {"--month", "03/86", "--problems", "-1"},
      {"--month", "03/86", "--seed"},
      {"--month", "03/86", "--other"},
  };
  for (const auto& arguments : refused) {
    EXPECT_THROW(parse_sample_arguments(arguments), ToolUsageError) << ::testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace firedesk
