/*
 * Runs SUMBUILD over a generated sample month in a directory of its own and compares the files it
 * leaves, byte for byte where that matters. The rig's constructor lays down the installation, the
 * sample incidents and the month-end date; a test then alters those files before it calls run().
 * Tests of a successful run read back the work file, its index and the sort request. Tests of a
 * failed run first plant recognisable files of an earlier build, expect a PlatformError, and check
 * that those files are unchanged.
 */
#include "reports/sumbuild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "foundation/field_editors_test.h"
#include "foundation/platform_error.h"
#include "foundation/sort_handoff.h"
#include "records/date_files.h"
#include "records/report_indexes.h"
#include "records/summary_records.h"
#include "tests/support/program_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_directory.h"
#include "tools/installation.h"
#include "tools/sample_tool.h"

namespace firedesk {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::TempDirectory;

// A sample month of March 1986 with its casualties, and REPORTER's
// month-end date of it.
template <typename Directory = TempDirectory>
struct SumbuildRig {
  // The key script is empty because SUMBUILD asks for no key.
  SumbuildRig() : terminal(parse_key_script(""), drives, dir.path()) {
    run_init(dir.path(), parse_init_arguments({"--id", "17001", "--name", "SPRINGFIELD FIRE DEPARTMENT"}));
    run_sample(dir.path(), parse_sample_arguments({"--month", "03/86", "--incidents", "40", "--seed", "4"}));
    write_report_month_end(dir.path(), ReportMonthEnd{"03", "31", "86"});
  }
  NextProgram run() {
    // Kept in the rig so that the context outlives the call and the screen can still be examined.
    // A second run() builds its new ProgramRun before the old one is destroyed.
    run_ = std::make_unique<ProgramRun>(terminal, drives, dir.path(), Edition::reports);
    return run_sumbuild(run_->context);
  }
  std::string file(std::string_view name) const { return testing::read_file(dir / std::string(name)); }

  // The directory and the drives stand before the terminal because members are initialised in the
  // order declared and the terminal is constructed from both.
  Directory dir;
  Drives drives;
  testing::RecordingTerminal terminal;

 private:
  std::unique_ptr<ProgramRun> run_;
};

TEST(Sumbuild, BuildsTheWorkFileAndItsIndexAndAsksForTheSort) {
  SumbuildRig<> rig;
  EXPECT_EQ(rig.run(), hand_over("ZKSORT"));

  const std::string work = rig.file(SUMMARY_WORK_FILE);
  const std::string index = rig.file(SUMMARY_WORK_INDEX_FILE);
  ASSERT_EQ(work.size() % SUMMARY_WORK_RECORD_LENGTH, 0U);
  // Exact, since the assertion above has ruled out a partial record at the end.
  const std::size_t records = work.size() / SUMMARY_WORK_RECORD_LENGTH;
  // At least the five records of every counted incident.
  EXPECT_GE(records, 5U * 30);
  // One index entry for each work record. This has to hold before the loop, which cuts both files
  // by the same n.
  ASSERT_EQ(index.size(), records * SUMMARY_WORK_INDEX_RECORD_LENGTH);
  for (std::size_t n = 1; n <= records; ++n) {
    const SummaryWorkRecord record =
        decode_summary_work(std::string_view(work).substr((n - 1) * SUMMARY_WORK_RECORD_LENGTH, 55));
    const IndexEntry entry =
        decode_index_entry(std::string_view(index).substr((n - 1) * SUMMARY_WORK_INDEX_RECORD_LENGTH, 17), 9);
    // The index is not sorted yet: entry n names record n, counted from 1, under that record's own
    // key. Putting the entries in key order is left to the sort.
    ASSERT_EQ(entry, (IndexEntry{record.summary_key, static_cast<std::uint32_t>(n)})) << "entry " << n;
  }
  EXPECT_EQ(peek_sort_handoff(rig.dir.path()), (SortHandoffRecord{"SUMUPDAT", '0', "ZKR04007.RDX", 17}));

  // Its whole run under "PLEASE WAIT", and no key asked for.
  EXPECT_EQ(rig.terminal.reads(), 0U);
  const std::string screen = testing::screen_lines(rig.terminal.screen());
  // Eleven line ends put the text on row 12 and 35 blanks put it at column 36; with the 14 after
  // it there are 25 line ends in all.
  EXPECT_EQ(screen, std::string(11, '\n') + std::string(35, ' ') + "PLEASE WAIT" + std::string(14, '\n'));
}

TEST(Sumbuild, ARunAgainGivesTheSameFilesAndLeavesTheWorkingFilesAlone) {
  SumbuildRig<> rig;
  // Taken before the first run, so the comparison at the end covers both runs.
  const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
  rig.run();
  const std::string work = rig.file(SUMMARY_WORK_FILE);
  const std::string index = rig.file(SUMMARY_WORK_INDEX_FILE);
  // Whatever the sort and the update made of the first run's files.
  testing::write_file(rig.dir / "ZKR04007.RDX", std::string(17, 'I'));
  testing::write_file(rig.dir / "ZKR04007.DAT", std::string(55, 'W'));
  fs::remove(rig.dir / "ZKSORTK.DAT");
  rig.run();
  EXPECT_EQ(rig.file(SUMMARY_WORK_FILE), work);
  EXPECT_EQ(rig.file(SUMMARY_WORK_INDEX_FILE), index);

  testing::DirectorySnapshot after = testing::snapshot(rig.dir.path());
  // The three files that a build writes are taken out. What is left must equal the first snapshot,
  // which shows that no other file changed and that no temporary file or journal stayed behind.
  after.erase("ZKR04007.DAT");
  after.erase("ZKR04007.RDX");
  after.erase("ZKSORTK.DAT");
  EXPECT_EQ(after, before);
}

TEST(Sumbuild, AMonthEndDateBeforeEveryIncidentGivesEmptyFiles) {
  SumbuildRig<> rig;
  // Dates are compared as yymmdd numbers: this one becomes 860228, below 860301, the earliest date
  // that March 1986 can hold.
  write_report_month_end(rig.dir.path(), ReportMonthEnd{"02", "28", "86"});
  rig.run();
  EXPECT_EQ(rig.file(SUMMARY_WORK_FILE), "");
  EXPECT_EQ(rig.file(SUMMARY_WORK_INDEX_FILE), "");
  // An empty month is still handed to the sort, so the update runs for it as for any other.
  EXPECT_EQ(peek_sort_handoff(rig.dir.path()), (SortHandoffRecord{"SUMUPDAT", '0', "ZKR04007.RDX", 17}));
}

TEST(Sumbuild, WhatItCannotBuildFromStopsItBeforeItChangesAnyFile) {
  // The sizes cut each file at a record boundary. An index of 480 bytes holds 30 entries of 16
  // bytes against the 40 incidents counted, and 39 * 450 bytes leave 39 incident records, so the
  // entry for record 40 points past the end.
  const struct {
    std::string_view what;
    std::function<void(const fs::path&)> apply;
    std::string_view message;
  } cases[] = {
      {"no month-end date", [](const fs::path& dir) { fs::remove(dir / "TESTDATE.DAT"); },
       "the monthly report file has no month-end date: TESTDATE.DAT is missing"},
      {"the incident index cut to 30 entries", [](const fs::path& dir) { fs::resize_file(dir / "ZKR04001.IDX", 480); },
       "ZKR04001.IDX: holds 30 entries, but EOD04.DAT counts 40"},
      {"an incident index entry beyond its data file",
       [](const fs::path& dir) { fs::resize_file(dir / "ZKR04001.DAT", 39 * 450); }, "ZKR04001.IDX entry"},
      {"a civilian casualty index entry beyond its data file",
       [](const fs::path& dir) { fs::resize_file(dir / "ZKR04002.DAT", 0); }, "ZKR04002.IDX entry"},
      {"no entry counts", [](const fs::path& dir) { fs::remove(dir / "EOD04.DAT"); }, "EOD04.DAT"},
      {"prior summaries of a zeroed record",
       [](const fs::path& dir) { testing::write_file(dir / "ZKR04010.DAT", std::string(90, '\0')); },
       "ZKR04010.DAT record 1: its key"},
  };
  for (const auto& c : cases) {
    SumbuildRig<> rig;
    // The files of an earlier build stay as they were.
    testing::write_file(rig.dir / "ZKR04007.DAT", std::string(55, 'W'));
    testing::write_file(rig.dir / "ZKR04007.RDX", std::string(17, 'I'));
    c.apply(rig.dir.path());
    // Taken after the damage is done, so the damage itself does not count as a change made by the
    // run.
    const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
    try {
      rig.run();
      // Reached only if run() returned. It records the failure without throwing, so the comparison
      // below still takes place.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
    }
    EXPECT_EQ(testing::snapshot(rig.dir.path()), before) << c.what;
  }
}

// A directory where the update empties the month's summaries or stages a
// report would stop the update once the sort request is in place.
TEST(Sumbuild, ADirectoryWhereTheUpdateEmptiesAFileStopsItBeforeItChangesAnyFile) {
  for (const std::string_view name : {"ZKR04008.DAT", "ZKR04009.DAT"}) {
    SumbuildRig<> rig;
    testing::write_file(rig.dir / "ZKR04007.DAT", std::string(55, 'W'));
    testing::write_file(rig.dir / "ZKR04007.RDX", std::string(17, 'I'));
    // The name is taken by a directory, which SUMBUILD has to notice before it prepares its first
    // file.
    fs::create_directory(rig.dir / std::string(name));
    try {
      rig.run();
      ADD_FAILURE() << name << ": no error";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(std::string(name) + ": it is a directory, not a regular file"),
                std::string::npos)
          << error.what();
    }
    EXPECT_EQ(rig.file(SUMMARY_WORK_FILE), std::string(55, 'W')) << name;
    EXPECT_EQ(rig.file(SUMMARY_WORK_INDEX_FILE), std::string(17, 'I')) << name;
    // The request must not exist at all, since nothing planted one beforehand.
    EXPECT_FALSE(fs::exists(rig.dir / "ZKSORTK.DAT")) << name;
  }
}

// A data directory on a disk of its own, to fill.
struct SmallDataDisk : testing::SmallDisk {
  // 1 MiB is 256 pages of 4096 bytes, which must hold the installation and the sample month before
  // the rest is filled.
  SmallDataDisk() : SmallDisk(1024 * 1024) {}
};

TEST(Sumbuild, AFullDiskLeavesTheFilesOfTheEarlierBuildAndNoSortRequest) {
  // The work file of the month takes 4 pages, its index 2 and the sort
  // request 1: with no page free the work file fails, with 4 its index, with
  // 6 the request, with 7 the commit journal.
  for (const std::size_t pages_free : {0, 4, 6, 7}) {
    SumbuildRig<SmallDataDisk> rig;
    // Where the disk cannot be mounted the whole test is skipped, not failed.
    if (!rig.dir.mounted()) GTEST_SKIP() << rig.dir.why_not();
    testing::write_file(rig.dir / "ZKR04007.DAT", std::string(55, 'W'));
    testing::write_file(rig.dir / "ZKR04007.RDX", std::string(17, 'I'));
    // Filled last, once the sample and the planted files have their pages, so the free pages
    // counted above are left for the run alone.
    rig.dir.fill(pages_free * 4096);
    const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
    try {
      rig.run();
      ADD_FAILURE() << "the work file was handed to the sort with " << pages_free << " pages free";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
    }
    // Equal snapshots also show that replacement files already written when the space ran out were
    // removed again.
    EXPECT_EQ(testing::snapshot(rig.dir.path()), before) << pages_free << " pages free";
  }
}

}  // namespace
}  // namespace firedesk
