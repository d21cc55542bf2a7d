#include "utilities/monthend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/platform_error.h"
#include "foundation/sort_handoff.h"
#include "platform/headless_terminal.h"
#include "platform/key_script.h"
#include "records/entry_counts_record.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::DirectorySnapshot;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

std::string counts(double incidents) {
  EntryCountsRecord record;
  record.values[incident_count] = incidents;
  return encode_entry_counts(record);
}

// Incident records that are the right length and begin with their report
// numbers, which is all the month-end check reads of them here.
const std::string MONTH_INCIDENTS = "86030100" + std::string(442, 'M') + "86030200" + std::string(442, 'M');
const std::string CARRIED_INCIDENT = "86040100" + std::string(442, 'C');

// A month of two incidents, one carried to next month, and a blank
// diskette in drive A (a directory beside the data directory, so that the
// data directory can be compared whole).
struct MonthendRig {
  explicit MonthendRig(std::string_view keys, std::string eod04 = counts(3) + counts(2) + counts(1)) {
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(diskette);
    write_file(data / "EOD04.DAT", eod04);
    for (const char* kind : {"1", "2", "3", "4"}) {
      for (const char* extension : {".DAT", ".IDX"}) {
        write_file(data / (std::string("ZKR0400") + kind + extension), "");
        write_file(data / (std::string("ZKR0640") + kind + extension), "");
        write_file(data / (std::string("ZKR0650") + kind + extension), "");
      }
    }
    write_file(data / "ZKR06401.DAT", MONTH_INCIDENTS);
    write_file(data / "ZKR06401.IDX", "86030100000001  86030200000002  ");
    write_file(data / "ZKR06501.DAT", CARRIED_INCIDENT);
    write_file(data / "ZKR06501.IDX", "86040100000001  ");
    write_file(data / "ZKR04901.DAT", std::string(82, 'T'));
    drives.insert('A', diskette);
    terminal = std::make_unique<HeadlessTerminal>(parse_key_script(keys), drives, data);
    run = std::make_unique<testing::ProgramRun>(*terminal, drives, data);
  }

  TempDirectory dir;
  std::filesystem::path data = dir / "data";
  std::filesystem::path diskette = dir / "diskette";
  Drives drives;
  std::unique_ptr<HeadlessTerminal> terminal;
  std::unique_ptr<testing::ProgramRun> run;
};

TEST(Monthend, EveryWayOutBeforeTheResetChangesNoFileAndReturnsToTheUtilitiesMenu) {
  const struct {
    std::string_view keys;
    bool set_written;
  } cases[] = {
      {"<F1>", false},                                        // F1 at the drive
      {"<F3>", false},                                        // F3 at the drive
      {"A100<ENTER><F3>", false},                             // F3 after the estimate
      {"A100<ENTER><ENTER><F1><F1>", false},                  // F1 at the date: the drive screen again
      {"A100<ENTER><ENTER>033186Y<F1><F1>", false},           // F1 waiting for the diskette
      {"A100<ENTER><ENTER>033186Y<ENTER><ENTER>N", true},     // the set written, not reset
      {"A100<ENTER><ENTER>033186Y<ENTER><ENTER><F1>", true},  // F1 at "RESET FILES"
  };
  for (const auto& c : cases) {
    MonthendRig rig(c.keys);
    const DirectorySnapshot before = snapshot(rig.data);
    EXPECT_EQ(run_monthend(rig.run->context), hand_over("TOOLMENU")) << c.keys;

    DirectorySnapshot after = snapshot(rig.data);
    const std::optional<SortHandoffRecord> handoff = read_sort_handoff(rig.data);
    ASSERT_TRUE(handoff) << c.keys;
    EXPECT_EQ(*handoff, (SortHandoffRecord{"TOOLMENU", '1', "TOOLMENU", 0})) << c.keys;
    after.erase(std::string(SORT_HANDOFF_FILE));
    EXPECT_EQ(after, before) << c.keys;
    EXPECT_EQ(std::filesystem::exists(rig.diskette / "HST04001.DAT"), c.set_written) << c.keys;
    EXPECT_EQ(std::filesystem::exists(rig.diskette / "EODH04.DAT"), c.set_written) << c.keys;

    const Screen& screen = rig.terminal->screen();
    EXPECT_EQ(screen.row_text(1), std::string(80, ' ')) << c.keys;
    EXPECT_EQ(screen.cursor_state(), CursorState::hidden) << c.keys;
    EXPECT_EQ(screen.cursor_row(), 1) << c.keys;
    EXPECT_EQ(screen.cursor_column(), 1) << c.keys;
  }
}

TEST(Monthend, WithoutTheMonthsCountsNothingIsWrittenToTheDiskette) {
  // An installation that has never closed a month: EOD04.DAT holds only
  // record 1, and the transfer would have no EODH04.DAT to end with.
  MonthendRig rig("A100<ENTER><ENTER>033186Y<ENTER>", counts(3));
  const DirectorySnapshot before = snapshot(rig.data);
  EXPECT_THROW(run_monthend(rig.run->context), PlatformError);
  EXPECT_EQ(snapshot(rig.data), before);
  EXPECT_TRUE(std::filesystem::is_empty(rig.diskette));
}

TEST(Monthend, TheResetMakesTheCarriedFilesTheWorkingFiles) {
  MonthendRig rig("A100<ENTER><ENTER>033186Y<ENTER><ENTER>YN");
  EXPECT_EQ(run_monthend(rig.run->context), hand_over("TOOLMENU"));
  EXPECT_EQ(testing::read_file(rig.data / "ZKR04001.DAT"), CARRIED_INCIDENT);
  EXPECT_FALSE(std::filesystem::exists(rig.data / "ZKR06501.DAT"));
  EXPECT_FALSE(std::filesystem::exists(rig.data / "ZKR04901.DAT"));
  EXPECT_FALSE(std::filesystem::exists(rig.data / "HSTY4001.DAT"));
  EXPECT_EQ(testing::read_file(rig.data / "EOD04.DAT").substr(0, 75), counts(1));
  EXPECT_EQ(testing::read_file(rig.diskette / "EODH04.DAT"), counts(2));
}

}  // namespace
}  // namespace firedesk
