#include "utilities/backrest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/field_editors_test.h"
#include "foundation/platform_error.h"
#include "foundation/sort_handoff.h"
#include "records/drive_file.h"
#include "records/entry_counts_record.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::ProgramRun;
using testing::TempDirectory;

// One BACKREST run over a key script in a fresh data directory.
struct BackrestRig {
  explicit BackrestRig(std::string_view keys) : terminal(parse_key_script(keys), drives, dir.path()) {}
  NextProgram run() {
    run_ = std::make_unique<ProgramRun>(terminal, drives, dir.path());
    return run_backrest(run_->context);
  }
  std::string row_at_key(std::size_t n, int row) const { return terminal.before_key(n).row_text(row); }
  // An installation without incidents: a back-up checks its files against
  // the counts before it shows its drive screen.
  void install() const { testing::write_file(dir / EOD04_FILE, encode_entry_counts(EntryCountsRecord{})); }

  TempDirectory dir;
  Drives drives;
  testing::RecordingTerminal terminal;

 private:
  std::unique_ptr<ProgramRun> run_;
};

TEST(Backrest, StartsWhereItsOwnHandOffRecordSaysAndEndsAtToolmenuWithoutADriveFile) {
  const struct {
    std::optional<SortHandoffRecord> record;  // nullopt: no ZKSORTK.DAT
    std::string_view keys;
    std::string_view first_screen_text;
  } cases[] = {
      {std::nullopt, "<F1>", "ZKS06003"},
      // The restore is complete: only the final screen.
      {SortHandoffRecord{"BACKREST", '8', "HSTY4004.IDX", 19}, "x<F1><ENTER>", "ALL FILES SUCCESSFULLY RESTORED"},
      // No restore resumes here: the menu.
      {SortHandoffRecord{"BACKREST", '5', "ZKR04010.DAT", 90}, "<F1>", "ZKS06003"},
      {SortHandoffRecord{"BACKREST", '0', "ZKR04001.IDX", 16}, "<F1>", "ZKS06003"},
      {SortHandoffRecord{"BACKREST", 'X', "XXXXXXXX", 0}, "<F1>", "ZKS06003"},
      {SortHandoffRecord{"BACKREST", ' ', "", 0}, "<F1>", "ZKS06003"},
      // Another program's leftover, whatever its restart point.
      {SortHandoffRecord{"TOOLMENU", '3', "ZKR04901.RDX", 23}, "<F1>", "ZKS06003"},
      {SortHandoffRecord{"DELREPRT", '2', "ZKR04002.IDX", 19}, "<F1>", "ZKS06003"},
  };
  for (const auto& c : cases) {
    const std::string label = c.record ? c.record->next_program + " \"" + c.record->restart_point + "\"" : "none";
    BackrestRig rig(c.keys);
    if (c.record) write_sort_handoff(rig.dir.path(), *c.record);
    write_drive_file(rig.dir.path(), 'B');
    EXPECT_EQ(rig.run(), hand_over("TOOLMENU")) << label;
    const std::string shown = rig.row_at_key(0, 1) + rig.row_at_key(0, 12);
    EXPECT_NE(shown.find(c.first_screen_text), std::string::npos) << label << ": " << shown;
    EXPECT_EQ(read_sort_handoff(rig.dir.path()), (SortHandoffRecord{"TOOLMENU", '1', "TOOLMENU", 0})) << label;
    EXPECT_FALSE(std::filesystem::exists(rig.dir / DRIVE_FILE)) << label;
    const Screen& screen = rig.terminal.screen();
    EXPECT_EQ(screen.row_text(12), std::string(80, ' ')) << label;
    EXPECT_EQ(screen.cursor_row(), 1) << label;
    EXPECT_EQ(screen.cursor_column(), 1) << label;
    EXPECT_EQ(screen.cursor_state(), CursorState::hidden) << label;
  }
}

TEST(Backrest, MenuAsksAgainForFunctionKeysAndChoicesOutsideIt) {
  // F2, F10 and Ctrl+W keep the menu, and so do 3 and Enter alone before any
  // choice.
  BackrestRig rig("<F2><F10><CTRL-W>3<ENTER><F1>");
  EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
  for (std::size_t key = 0; key < 6; ++key) EXPECT_EQ(rig.row_at_key(key, 1).substr(0, 8), "ZKS06003") << key;
}

TEST(Backrest, DriveScreenKeysLeadToTheHelpTheMenuOrTheEnd) {
  const struct {
    std::string_view keys;
    std::vector<std::string_view> screens;  // the screen id at each key read
  } cases[] = {
      // F2: the help until F1, then the drive screen again; F1 there: the menu.
      {"1<F2><ENTER><F1><F1><F1>", {"ZKS06003", "ZKS06009", "ZKS06011", "ZKS06011", "ZKS06009", "ZKS06003"}},
      {"2<F2><F1><F1><F1>", {"ZKS06003", "ZKS06009", "ZKS06011", "ZKS06009", "ZKS06003"}},
      // F3 ends the program: at once at the drive, after the capacity at
      // "continue or abort".
      {"2<F3>", {"ZKS06003", "ZKS06009"}},
      {"1A<ENTER><F3>", {"ZKS06003", "ZKS06009", "ZKS06009", "ZKS06009"}},
  };
  for (const auto& c : cases) {
    BackrestRig rig(c.keys);
    rig.install();
    EXPECT_EQ(rig.run(), hand_over("TOOLMENU")) << c.keys;
    ASSERT_EQ(rig.terminal.reads(), c.screens.size()) << c.keys;
    for (std::size_t key = 0; key < c.screens.size(); ++key) {
      EXPECT_EQ(rig.row_at_key(key, 1).substr(0, 8), c.screens[key]) << c.keys << ", key " << key;
    }
  }
}

TEST(Backrest, AChoiceTurnedNegativeByTheMinusKeyIsAskedAgain) {
  // Back from the drive screen the menu offers 1; minus alone takes it as
  // -1, which is neither function.
  BackrestRig rig("1<F1>-<F1>");
  rig.install();
  EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
  EXPECT_EQ(rig.row_at_key(1, 1).substr(0, 8), "ZKS06009");
  EXPECT_EQ(rig.row_at_key(2, 1).substr(0, 8), "ZKS06003");
  EXPECT_EQ(rig.row_at_key(3, 1).substr(0, 8), "ZKS06003");
}

TEST(Backrest, AResumedRestoreWithoutAnInstallationStopsBeforeAnythingChanges) {
  BackrestRig rig("");
  write_sort_handoff(rig.dir.path(), SortHandoffRecord{"BACKREST", '1', "ZKR04001.IDX", 16});
  write_drive_file(rig.dir.path(), 'A');
  const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
  EXPECT_THROW(rig.run(), PlatformError);
  EXPECT_EQ(testing::snapshot(rig.dir.path()), before);
}

}  // namespace
}  // namespace firedesk
