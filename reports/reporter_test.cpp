#include "reports/reporter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/field_editors_test.h"
#include "foundation/platform_error.h"
#include "foundation/sort_handoff.h"
#include "tests/support/program_run.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_directory.h"
#include "tools/installation.h"

namespace firedesk {
namespace {

using testing::ProgramRun;
using testing::read_file;
using testing::TempDirectory;

// A data directory on a disk of its own, to fill.
struct SmallDataDisk : testing::SmallDisk {
  SmallDataDisk() : SmallDisk(512 * 1024) {}
};

// One REPORTER run over a key script in a fresh installation.
template <typename Directory = TempDirectory>
struct ReporterRig {
  explicit ReporterRig(std::string_view keys) : terminal(parse_key_script(keys), drives, dir.path()) {
    run_init(dir.path(), parse_init_arguments({"--id", "17001", "--name", "SPRINGFIELD FIRE DEPARTMENT"}));
  }
  NextProgram run() {
    run_ = std::make_unique<ProgramRun>(terminal, drives, dir.path(), Edition::reports);
    return run_reporter(run_->context);
  }
  const std::vector<std::chrono::milliseconds>& pauses() const { return run_->clock.pauses; }
  std::string screen_id_at_key(std::size_t n) const { return terminal.before_key(n).row_text(1).substr(0, 10); }

  Directory dir;
  Drives drives;
  testing::RecordingTerminal terminal;

 private:
  std::unique_ptr<ProgramRun> run_;
};

TEST(Reporter, ShowsTheNoticeOnlyWhenNoProgramHandedBack) {
  for (const std::optional<char> restart_point : {std::optional<char>(), std::optional<char>('X')}) {
    ReporterRig rig("<F1>");
    if (restart_point) write_sort_handoff(rig.dir.path(), SortHandoffRecord{"XXXXXXXX", 'X', "XXXXXXXX", 0});
    EXPECT_EQ(rig.run(), hand_over("FRONTDSK"));
    EXPECT_EQ(rig.screen_id_at_key(0), "  ZKS05001");
    const std::vector<std::chrono::milliseconds> notice_pause{std::chrono::seconds(3)};
    EXPECT_EQ(rig.pauses(), restart_point ? std::vector<std::chrono::milliseconds>{} : notice_pause);
    EXPECT_FALSE(std::filesystem::exists(rig.dir / SORT_HANDOFF_FILE));
  }
}

TEST(Reporter, HandsOverToTheProgramOfEachFunction) {
  const struct {
    std::string_view keys;
    std::string_view program;
  } cases[] = {
      {"<F1>", "FRONTDSK"},
      {"<ENTER>6<BS><F3><F1>", "FRONTDSK"},  // no choice yet, outside 1 to 5, another function key
      {"1<F1><F1>", "FRONTDSK"},             // F1 at a date part: the menu
      {"3021087<F1>N<F1><F1>", "FRONTDSK"},  // F1 at DATA CORRECT asks again; F1 at the month
      {"1030186033186Y", "ZKSORT"},
      {"3021087Y", "SUMBUILD"},
      {"4021088Y", "MONSUMRY"},
  };
  for (const auto& c : cases) {
    ReporterRig rig(c.keys);
    write_sort_handoff(rig.dir.path(), SortHandoffRecord{"XXXXXXXX", 'X', "XXXXXXXX", 0});
    EXPECT_EQ(rig.run(), hand_over(c.program)) << c.keys;
    EXPECT_TRUE(rig.terminal.script_finished()) << c.keys;
    EXPECT_EQ(std::filesystem::exists(rig.dir / SORT_HANDOFF_FILE), c.program == "ZKSORT") << c.keys;
  }
}

TEST(Reporter, TheIncidentListAsksZksortToSortItsIndexForCalllist) {
  // "N" at DATA CORRECT offers the dates just typed again.
  ReporterRig rig("11215850131 86N<ENTER><ENTER><ENTER><ENTER>01<ENTER>Y");
  EXPECT_EQ(rig.run(), hand_over("ZKSORT"));
  EXPECT_EQ(read_file(rig.dir / "RPTDAT.DAT"), "\"12\",\"15\",\"85\",\"01\",\"01\",\"86\"\r\n");
  EXPECT_EQ(read_sort_handoff(rig.dir.path()), (SortHandoffRecord{"CALLLIST", '0', "ZKR04001.RDX", 18}));
  EXPECT_EQ(read_file(rig.dir / "ZKR04001.RDX"), "");
}

TEST(Reporter, AFullDiskLeavesTheFilesOfAnEarlierIncidentListAsTheyWere) {
  // With no page free the date range fails; with one, the hand-off (the
  // index of an empty month takes no page); with two, the commit journal.
  for (const std::size_t pages_free : {0, 1, 2}) {
    ReporterRig<SmallDataDisk> rig("1030186033186Y");
    if (!rig.dir.mounted()) GTEST_SKIP() << rig.dir.why_not();
    testing::write_file(rig.dir / "RPTDAT.DAT", "\"02\",\"01\",\"86\",\"02\",\"28\",\"86\"\r\n");
    testing::write_file(rig.dir / "ZKR04001.RDX", "8602010800000001  ");
    rig.dir.fill(pages_free * 4096);
    const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
    try {
      rig.run();
      ADD_FAILURE() << "the incident list was handed to the sort with " << pages_free << " pages free";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(testing::snapshot(rig.dir.path()) == before) << pages_free << " pages free";
  }
}

TEST(Reporter, TheMonthEndDateOfTheEditListIsOfferedForTheMonthlyReports) {
  // The trial edit of an empty month finds nothing; Enter at each date part
  // then takes the date typed for it.
  ReporterRig rig("2021087Y<ENTER>3<ENTER><ENTER><ENTER>Y");
  EXPECT_EQ(rig.run(), hand_over("SUMBUILD"));
  EXPECT_EQ(read_file(rig.dir / "TESTDATE.DAT"), "\"02\",\"28\",\"87\"\r\n");
  EXPECT_EQ(rig.terminal.before_key(8).row_text(12).substr(14, 46), "NO ERRORS DETECTED.  PRESS 'ENTER' TO CONTINUE");
}

}  // namespace
}  // namespace firedesk
