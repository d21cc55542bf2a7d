#include "platform/launcher.h"

#include <gtest/gtest.h>

#include "foundation/platform_error.h"
#include "platform/clocks.h"
#include "platform/headless_terminal.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

struct Rig {
  testing::TempDirectory dir;
  Drives drives;
  HeadlessTerminal terminal{parse_key_script("<F1>"), drives, dir.path()};
  StringPrintSink sink;
  InstantClock clock;
  Platform platform{terminal, sink, drives, clock, dir.path()};
};

TEST(Launcher, AFailingProgramIsNamedAndItsPrintJobEnded) {
  Rig rig;
  const ProgramEntry failing = [](ProgramContext& context) -> NextProgram {
    context.printer.print("HALF A PAGE");
    throw PlatformError("ZKR04001.DAT", "Input/output error");
  };
  try {
    run_program("EDTMONTH", Edition::reports, failing, rig.platform);
    FAIL() << "the failure did not come out";
  } catch (const ProgramFailure& failure) {
    EXPECT_EQ(failure.program, "EDTMONTH");
    EXPECT_STREQ(failure.what(), "ZKR04001.DAT: Input/output error");
  }
  EXPECT_EQ(rig.sink.output, "HALF A PAGE");
  EXPECT_EQ(rig.sink.jobs_ended, 1);
}

TEST(Launcher, EachProgramGetsItsOwnEditionAndAFreshConsole) {
  Rig rig;
  const ProgramEntry utilities = [](ProgramContext& context) -> NextProgram {
    EXPECT_EQ(context.console.edition(), Edition::utilities);
    EXPECT_EQ(context.console.field_index, 0);
    context.console.field_index = 5;
    return hand_over("TOOLMENU");
  };
  EXPECT_EQ(run_program("TOOLMENU", Edition::utilities, utilities, rig.platform), hand_over("TOOLMENU"));
  EXPECT_EQ(run_program("TOOLMENU", Edition::utilities, utilities, rig.platform), hand_over("TOOLMENU"));
  EXPECT_EQ(rig.sink.jobs_ended, 2);
}

TEST(Launcher, HandOversFollowTheChainAndStopAtProgramsNotThere) {
  Rig rig;
  // FRONTDSK ends the suite on the script's F1.
  EXPECT_NO_THROW(run_suite("FRONTDSK", rig.platform));
  EXPECT_THROW(run_suite("NOSUCH", rig.platform), UnknownProgram);
}

}  // namespace
}  // namespace firedesk
