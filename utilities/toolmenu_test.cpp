#include "utilities/toolmenu.h"

#include <gtest/gtest.h>

#include "foundation/field_editors_test.h"
#include "foundation/sort_handoff.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::ProgramRun;
using testing::TempDirectory;

// One TOOLMENU run over a key script in a fresh data directory.
struct ToolmenuRig {
  explicit ToolmenuRig(std::string_view keys) : terminal(parse_key_script(keys), drives, dir.path()) {}
  NextProgram run() {
    run_ = std::make_unique<ProgramRun>(terminal, drives, dir.path());
    return run_toolmenu(run_->context);
  }
  const std::vector<std::chrono::milliseconds>& pauses() const { return run_->clock.pauses; }
  // The screen id shown when key n (from 0) was read.
  std::string screen_id_at_key(std::size_t n) const { return terminal.before_key(n).row_text(1).substr(0, 8); }

  TempDirectory dir;
  Drives drives;
  testing::RecordingTerminal terminal;

 private:
  std::unique_ptr<ProgramRun> run_;
};

TEST(Toolmenu, StartsWhereTheHandOffRecordSaysAndNoticesOnlyWithoutOne) {
  const struct {
    std::optional<char> restart_point;  // nullopt: no ZKSORTK.DAT
    std::string_view first_screen;
    std::string_view next_program = "TOOLMENU";
  } cases[] = {
      {std::nullopt, "ZKS06002"}, {'1', "ZKS06002"}, {'X', "ZKS06002"},
      {' ', "ZKS06002"},          {'2', "ZKS06007"},
      // Another program's record, left by a stopped run, is no place to resume.
      {'2', "ZKS06002", "BACKREST"},
  };
  for (const auto& c : cases) {
    const std::string label = c.restart_point ? std::string("restart \"") + *c.restart_point + "\"" : "no record";
    // F1 at the month-end menu leads to the utilities menu, F1 there to
    // FRONTDSK.
    ToolmenuRig rig(c.first_screen == "ZKS06007" ? "<F1><F1>" : "<F1>");
    if (c.restart_point) {
      write_sort_handoff(rig.dir.path(),
                         SortHandoffRecord{std::string(c.next_program), *c.restart_point, "TOOLMENU", 0});
    }
    EXPECT_EQ(rig.run(), hand_over("FRONTDSK")) << label;
    EXPECT_EQ(rig.screen_id_at_key(0), c.first_screen) << label;
    EXPECT_EQ(rig.pauses(), c.restart_point ? std::vector<std::chrono::milliseconds>{}
                                            : std::vector<std::chrono::milliseconds>{std::chrono::seconds(3)})
        << label;
    EXPECT_FALSE(std::filesystem::exists(rig.dir / SORT_HANDOFF_FILE)) << label;
    EXPECT_TRUE(std::filesystem::exists(rig.dir / "FDMAST.DAT")) << label;
  }
}

TEST(Toolmenu, EveryWayOutHandsOverOnAClearedScreen) {
  const struct {
    std::string_view keys;
    std::string_view program;
  } cases[] = {
      {"<F1>", "FRONTDSK"},
      {"2", "BACKREST"},
      {"4", "DELREPRT"},
      {"5", "HISTLOAD"},
      {"6", "HISTPRNT"},
      {"7", "YTDPURGE"},
      {"8<BS>0<F1>", "FRONTDSK"},  // outside 1 to 7: asked again
      {"31", "EDTMONTH"},
      {"3<ENTER>1", "EDTMONTH"},                  // Enter alone before any month-end choice asks again
      {"33<ENTER>", "MONTHEND"},                  // through the caution screen
      {"33x<F3><F1><ENTER><ENTER>", "MONTHEND"},  // typed text waits again; F1 back, Enter repeats 3
      {"3<F1><F1>", "FRONTDSK"},
  };
  for (const auto& c : cases) {
    ToolmenuRig rig(c.keys);
    write_sort_handoff(rig.dir.path(), SortHandoffRecord{"TOOLMENU", '1', "TOOLMENU", 0});
    EXPECT_EQ(rig.run(), hand_over(c.program)) << c.keys;
    EXPECT_TRUE(rig.terminal.script_finished()) << c.keys;
    for (int row = 1; row <= Screen::ROWS; ++row) {
      EXPECT_EQ(rig.terminal.screen().row_text(row), std::string(Screen::COLUMNS, ' ')) << c.keys << " row " << row;
    }
  }
}

TEST(Toolmenu, F1AtAnUnansweredAmbulanceQuestionLeavesMasterInformation) {
  // A new installation: no record 1, so the question has no answer yet.
  ToolmenuRig rig("1<ENTER><ENTER><ENTER><F1><F1>");
  write_sort_handoff(rig.dir.path(), SortHandoffRecord{"TOOLMENU", '1', "TOOLMENU", 0});
  EXPECT_EQ(rig.run(), hand_over("FRONTDSK"));
  EXPECT_EQ(rig.screen_id_at_key(5), "ZKS06002");  // back at the utilities menu
  EXPECT_EQ(testing::read_file(rig.dir / "FDMAST.DAT"), "");
}

}  // namespace
}  // namespace firedesk
