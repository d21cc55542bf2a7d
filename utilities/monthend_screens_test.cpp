#include "utilities/monthend_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/field_editors_test.h"
#include "platform/headless_terminal.h"

namespace firedesk {
namespace {

using testing::EditorRig;

TEST(MonthendQuestions, ResetFilesTakesYOrNAndLeavesOnF1) {
  const struct {
    std::string_view keys;
    bool reset;
    std::size_t reads;
  } cases[] = {
      {"Y", true, 1},
      {"N", false, 1},
      {"<F1>", false, 1},
      // Enter alone and other answers clear the screen and ask again; other
      // function keys ask again.
      {"<ENTER>x<F2><BS>y<ENTER>N", false, 7},
      {"<F3>Y", true, 2},
  };
  for (const auto& c : cases) {
    EditorRig rig(c.keys, Edition::utilities);
    EXPECT_EQ(ask_reset_files(rig.console), c.reset) << c.keys;
    EXPECT_EQ(rig.terminal.reads(), c.reads) << c.keys;
    EXPECT_EQ(rig.terminal.before_key(0).row_text(11).substr(30, 20), "RESET FILES? (Y/N) _") << c.keys;
  }
}

TEST(MonthendQuestions, YearToDateHasNoWayOutButAnAnswer) {
  const struct {
    std::string_view keys;
    bool append;
    std::size_t reads;
  } cases[] = {
      {"Y", true, 1},
      {"N", false, 1},
      {"<F1><F3><ENTER>xY", true, 5},
      {"<BS>n<ENTER>N", false, 4},
  };
  for (const auto& c : cases) {
    EditorRig rig(c.keys, Edition::utilities);
    EXPECT_EQ(ask_add_to_year_to_date(rig.console), c.append) << c.keys;
    EXPECT_EQ(rig.terminal.reads(), c.reads) << c.keys;
  }
  // A wrong answer stays on the screen only until the "_" is written over it.
  EditorRig rig("x<ENTER>Y", Edition::utilities);
  EXPECT_TRUE(ask_add_to_year_to_date(rig.console));
  EXPECT_EQ(rig.terminal.before_key(0).row_text(11).substr(17, 46), "ADD TO Y-T-D HISTORY FOR QUERY SYSTEM? (Y/N) _");
  EXPECT_EQ(rig.terminal.before_key(1).row_text(11).substr(62, 1), "_");
}

TEST(MonthendNotices, WaitForEnterAloneAfterSayingWhatHappened) {
  EditorRig complete("x<F1><ENTER>", Edition::utilities);
  show_transfer_complete(complete.console);
  EXPECT_EQ(complete.terminal.reads(), 3u);
  EXPECT_NE(complete.terminal.before_key(0).row_text(12).find("ALL FILES SUCCESSFULLY TRANSFERRED.  THANK YOU."),
            std::string::npos);

  EditorRig missing("<F1><ENTER>", Edition::utilities);
  show_carried_files_missing(missing.console);
  EXPECT_EQ(missing.terminal.reads(), 2u);
  const Screen& shown = missing.terminal.before_key(0);
  EXPECT_NE(shown.row_text(9).find("THE FILES FOR NEXT MONTH ARE NOT THERE"), std::string::npos);
  EXPECT_NE(shown.row_text(14).find("NOTHING HAS BEEN RESET"), std::string::npos);
}

}  // namespace
}  // namespace firedesk
