#include "utilities/histload_entry_counts.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/field_editors_test.h"
#include "records/entry_counts_record.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::DirectorySnapshot;
using testing::ProgramRun;
using testing::read_file;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

const std::string RECORD_1 = "COUNTS OF APRIL" + std::string(60, '1');
const std::string RECORD_2 = "SOMETHING AFTER" + std::string(60, '2');
const std::string OLD_RECORD_1 = "COUNTS OF MARCH" + std::string(60, '0');

// The data directory beside two diskettes, `first_in_drive` in drive A to
// start with (a diskette change at the start of the script comes after it).
// A diskette's EODH04.DAT is nullopt when it is not there.
struct CountsRig {
  CountsRig(std::string_view keys, std::optional<std::string> on_disk1, std::optional<std::string> on_disk2,
            std::string_view first_in_drive = "disk1")
      : data(dir / "data"),
        drives(drive_a_holding(dir / first_in_drive)),
        terminal(parse_key_script(keys), drives, data) {
    for (const auto& [disk, contents] : {std::pair{"disk1", on_disk1}, std::pair{"disk2", on_disk2}}) {
      std::filesystem::create_directories(dir / disk);
      if (contents) write_file(dir / disk / EODH04_FILE, *contents);
    }
    std::filesystem::create_directories(data);
  }
  static Drives drive_a_holding(const std::filesystem::path& directory) {
    Drives drives;
    drives.insert('A', directory);
    return drives;
  }
  std::optional<ReplacementFile> read() {
    run_ = std::make_unique<ProgramRun>(terminal, drives, data);
    start_program(run_->console);
    return read_history_entry_counts(run_->context, 'A');
  }
  // Row `row` of the screen as each key was read.
  std::vector<std::string> rows_at_keys(int row) const {
    std::vector<std::string> rows;
    for (std::size_t n = 0; n < terminal.reads(); ++n) rows.push_back(terminal.before_key(n).row_text(row));
    return rows;
  }

  TempDirectory dir;
  std::filesystem::path data;
  Drives drives;
  testing::RecordingTerminal terminal;

 private:
  std::unique_ptr<ProgramRun> run_;
};

std::string centred(std::string_view text) {
  const std::size_t column = (80 - text.size()) / 2;
  return std::string(column, ' ') + std::string(text) + std::string(80 - column - text.size(), ' ');
}

TEST(HistloadEntryCounts, TakesRecordOneFromTheDisketteThatHoldsAWholeRecord) {
  const std::string not_there = centred("EODH04.DAT IS NOT ON THIS DISKETTE");
  const std::string cannot_read = centred("DISKETTE CANNOT BE READ");
  const struct {
    std::string_view label;
    std::optional<std::string> on_disk1;
    std::string_view keys;
    std::vector<std::string> row_9_at_keys;  // the screens that asked
    bool drive_ready = true;
  } cases[] = {
      {"one record there", RECORD_1, "", {}},
      {"more than one record there: the first", RECORD_1 + RECORD_2, "", {}},
      // Enter with the same diskette still in looks again; a diskette
      // change at the very start of a script would come before the first
      // look, so each script's change follows a key.
      {"not there: the last diskette asked for",
       std::nullopt,
       "<ENTER><DISK A=../disk2><ENTER>",
       {not_there, not_there}},
      {"a byte short of a record: asked for",
       RECORD_1.substr(0, 74),
       "<ENTER><DISK A=../disk2><ENTER>",
       {not_there, not_there}},
      {"typed keys and other function keys wait on",
       std::nullopt,
       "x<F2><BS><DISK A=../disk2><ENTER>",
       {not_there, not_there, not_there, not_there}},
      {"drive not ready: the fault screen",
       RECORD_2,
       "<ENTER><DISK A=../disk2><ENTER>",
       {cannot_read, cannot_read},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CountsRig rig(c.keys, c.on_disk1, RECORD_1, c.drive_ready ? "disk1" : "no diskette");
    write_file(rig.data / EODH04_FILE, OLD_RECORD_1 + RECORD_2);
    const DirectorySnapshot disk1_before = snapshot(rig.dir / "disk1");

    std::optional<ReplacementFile> counts = rig.read();
    ASSERT_TRUE(counts.has_value()) << c.label;
    EXPECT_EQ(rig.rows_at_keys(9), c.row_9_at_keys) << c.label;
    EXPECT_TRUE(rig.terminal.script_finished()) << c.label;
    // Nothing is created on a diskette, nor put in place before the commit.
    EXPECT_EQ(snapshot(rig.dir / "disk1"), disk1_before) << c.label;
    EXPECT_EQ(read_file(rig.data / EODH04_FILE), OLD_RECORD_1 + RECORD_2) << c.label;

    counts->commit();
    // Anything after record 1 stays as it was.
    EXPECT_EQ(read_file(rig.data / EODH04_FILE), RECORD_1 + RECORD_2) << c.label;
  }
}

TEST(HistloadEntryCounts, WithoutEODH04InTheDataDirectoryTheRestoredFileIsTheOneRecord) {
  CountsRig rig("", RECORD_1 + RECORD_2, std::nullopt);
  std::optional<ReplacementFile> counts = rig.read();
  ASSERT_TRUE(counts.has_value());
  counts->commit();
  EXPECT_EQ(read_file(rig.data / EODH04_FILE), RECORD_1);
}

TEST(HistloadEntryCounts, F1AtEitherScreenAbandonsWithNothingChanged) {
  const struct {
    std::string_view label;
    bool drive_ready;
    std::string row_11;
  } cases[] = {
      {"not on the diskette", true, "    PLEASE INSERT THE LAST DISKETTE OF THE SET AND PRESS 'ENTER' WHEN READY     "},
      {"drive not ready", false, centred("DRIVE A IS NOT READY")},
  };
  for (const auto& c : cases) {
    CountsRig rig("<F1>", std::nullopt, RECORD_1, c.drive_ready ? "disk1" : "no diskette");
    write_file(rig.data / EODH04_FILE, OLD_RECORD_1);
    const DirectorySnapshot before = snapshot(rig.data);

    EXPECT_FALSE(rig.read().has_value()) << c.label;
    EXPECT_EQ(rig.rows_at_keys(11), std::vector<std::string>{c.row_11}) << c.label;
    EXPECT_EQ(snapshot(rig.data), before) << c.label;
    EXPECT_FALSE(std::filesystem::exists(rig.dir / "disk1" / EODH04_FILE)) << c.label;
  }
}

}  // namespace
}  // namespace firedesk
