/*
 * Runs the month-end edit over a generated installation in a temporary directory and checks how it
 * ends. A damaged data file must stop it with a PlatformError before a file changes, a line prints
 * or a key is read; an intact month must leave its built files in place. Each damage gets a rig of
 * its own, so no damage carries over into the next case.
 */
#include "reports/edtmonth.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "foundation/field_editors_test.h"
#include "foundation/platform_error.h"
#include "records/incident_master_record.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_directory.h"
#include "tools/installation.h"
#include "tools/sample_tool.h"

namespace firedesk {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::TempDirectory;

// A month of 60 incidents with four casualty reports and two comment pages,
// whose month-end edit would find nothing, and the transfer lines of an
// earlier run still in place.
struct EdtmonthRig {
  // The script holds keys for a run that finds no problem: a date, a Y and one ENTER. The damage
  // cases must leave it unread.
  EdtmonthRig() : terminal(parse_key_script("033186Y<ENTER>"), drives, dir.path()) {
    // With Y for ambulance reports the month-end run does not pass over incidents of situation
    // found 32.
    run_init(dir.path(),
             parse_init_arguments({"--id", "17001", "--name", "SPRINGFIELD FIRE DEPARTMENT", "--ambulance", "Y"}));
    // The fixed month, count and seed keep the data the same from run to run; the entry counts and
    // file sizes expected below depend on them.
    run_sample(dir.path(), parse_sample_arguments({"--month", "03/86", "--incidents", "60", "--seed", "4"}));
    // A recognisable old content: it must survive a run that stops early and be gone after one
    // that succeeds.
    testing::write_file(dir / "ZKR04901.DAT", std::string(82, 'E'));
  }
  NextProgram run() {
    // Stored in the member before the program starts, so that the printout can still be read when
    // the program throws.
    run_ = std::make_unique<ProgramRun>(terminal, drives, dir.path());
    return run_edtmonth(run_->context);
  }
  // Needs an earlier call of run(); until then there is no run to read from.
  const std::string& printout() const { return run_->sink.output; }

  // The order of these members matters: the terminal is constructed from the drives and the
  // directory, and run_, declared last, is destroyed before all three.
  TempDirectory dir;
  Drives drives;
  testing::RecordingTerminal terminal;

 private:
  std::unique_ptr<ProgramRun> run_;
};

TEST(Edtmonth, ADamagedMonthStopsBeforeItChangesAnyFile) {
  // The cut sizes follow from the entry lengths: 480 bytes are 30 incident entries of 16, and 37
  // bytes are one comment entry of 19 with 18 left over, one byte short of two entries.
  const struct {
    std::string_view damage;
    std::function<void(const fs::path&)> apply;
    std::string_view message;
  } cases[] = {
      {"the incident index cut to 30 entries", [](const fs::path& dir) { fs::resize_file(dir / "ZKR04001.IDX", 480); },
       "ZKR04001.IDX: holds 30 entries, but EOD04.DAT counts 60"},
      {"the incident index missing", [](const fs::path& dir) { fs::remove(dir / "ZKR04001.IDX"); },
       "ZKR04001.IDX: holds 0 entries, but EOD04.DAT counts 60"},
      {"the comment index a byte short", [](const fs::path& dir) { fs::resize_file(dir / "ZKR04003.IDX", 37); },
       "ZKR04003.IDX: its last 18 bytes make no whole entry"},
      {"the fire service casualties blanked",
       [](const fs::path& dir) { testing::write_file(dir / "ZKR04004.DAT", std::string(100, ' ')); },
       "ZKR04004.IDX entry 1: names record 1 of ZKR04004.DAT, whose casualty key is \"           \""},
      {"the master information zeroed",
       [](const fs::path& dir) { testing::write_file(dir / "FDMAST.DAT", std::string(120, '\0')); },
       "FDMAST.DAT record 1: the fire department id \"\\x00\\x00\\x00\\x00\\x00\" holds byte 0x00"},
      {"the ambulance answer set to 0xFF",
       [](const fs::path& dir) {
         std::string master = testing::read_file(dir / "FDMAST.DAT");
         // Changing this one byte leaves the fire department id intact, so the check gets past it,
         // unlike in the zeroed case, and reaches the ambulance answer.
         master[86] = '\xff';
         testing::write_file(dir / "FDMAST.DAT", master);
       },
       "FDMAST.DAT record 1: the answer to SUBMIT AMBULANCE REPORTS TO STATE \"\\xff\" is neither Y nor N"},
      {"the counts with half a record added",
       [](const fs::path& dir) {
         testing::write_file(dir / "EOD04.DAT", testing::read_file(dir / "EOD04.DAT") + std::string(37, ' '));
       },
       "EOD04.DAT: its last 37 bytes make no whole record"},
  };
  for (const auto& c : cases) {
    EdtmonthRig rig;
    c.apply(rig.dir.path());
    // Taken after the damage, so that the comparison shows just what the run itself changed.
    const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
    try {
      rig.run();
      // Reached when the run returns normally; the failure is recorded and the checks below still
      // run.
      ADD_FAILURE() << c.damage << ": no error";
    } catch (const PlatformError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << c.damage << ": " << error.what();
    }
    // Equality also proves that the earlier transfer lines remain, since the program deletes
    // month-end files only after its input checks.
    EXPECT_EQ(testing::snapshot(rig.dir.path()), before) << c.damage;
    EXPECT_EQ(rig.printout(), "") << c.damage;
    EXPECT_EQ(rig.terminal.reads(), 0U) << c.damage;
  }
}

TEST(Edtmonth, TheIntactMonthIsKeptForTheNfirsDiskette) {
  EdtmonthRig rig;
  EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
  EXPECT_EQ(rig.printout(), "");
  EXPECT_NE(testing::read_file(rig.dir / "ZKR04901.DAT"), std::string(82, 'E'));
  // 54 reports of the month and 3 dated in April, carried to the next.
  EXPECT_EQ(fs::file_size(rig.dir / "ZKR06401.DAT"), 54U * INCIDENT_RECORD_LENGTH);
  // Comparing with whole multiples of the record length also catches a partly written record.
  EXPECT_EQ(fs::file_size(rig.dir / "ZKR06501.DAT"), 3U * INCIDENT_RECORD_LENGTH);
}

}  // namespace
}  // namespace firedesk
