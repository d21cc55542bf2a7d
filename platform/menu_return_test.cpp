// A missing control record, met by each program that reads one, run through
// the launcher as `firedesk` runs it: the screen names the file and the
// record, Enter goes back to the menu the program was called from, and the
// data directory is as it was (the menu has taken the hand-off record).

#include "platform/menu_return.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/sort_handoff.h"
#include "platform/clocks.h"
#include "platform/headless_terminal.h"
#include "platform/launcher.h"
#include "records/date_files.h"
#include "tests/support/program_run.h"
#include "tests/support/sample_month_suite.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

namespace fs = std::filesystem;

// The month of 03/86 that every case damages a copy of.
using MissingControlRecords = testing::SampleMonthSuite<12>;

enum class Damage { fdmast_removed, fdmast_empty, eod04_cut_short };

struct Route {
  std::string_view step;
  std::string_view program;  // the program started
  std::string_view keys;     // up to the screen, then the key that leaves it
  Damage damage;
  std::string_view missing;  // the screen's first line
  std::string_view menu;     // the program waiting at the end
  std::string_view menu_line;
  bool date_range = false;  // RPTDAT.DAT there, as REPORTER leaves it for CALLLIST
  bool history = false;     // EODH04.DAT there, as HISTLOAD leaves it for HISTPRNT
};

constexpr std::string_view NO_MASTER = "FDMAST.DAT HAS NO RECORD 1 (THE MASTER INFORMATION)";
constexpr std::string_view NO_COUNTS = "EOD04.DAT HAS NO RECORD 1 (THE COUNTS OF THE INCIDENT FILES)";
constexpr std::string_view REPORTS_MENU = "ZKS05001";
constexpr std::string_view MONTH_END_MENU = "1 - INCIDENT EDIT LIST";
constexpr std::string_view UTILITIES_MENU = "1 - MASTER INFORMATION";

void damage(const fs::path& directory, Damage how) {
  switch (how) {
    case Damage::fdmast_removed:
      fs::remove(directory / "FDMAST.DAT");
      break;
    case Damage::fdmast_empty:
      fs::resize_file(directory / "FDMAST.DAT", 0);
      break;
    case Damage::eod04_cut_short:
      fs::resize_file(directory / "EOD04.DAT", 74);
      break;
  }
}

TEST_F(MissingControlRecords, EachProgramShowsTheRecordAndGoesBackToItsCallingMenu) {
  // clang-format off
  const Route routes[] = {
      {"trial edit", "REPORTER", "2<ENTER>", Damage::fdmast_removed, NO_MASTER, "REPORTER", REPORTS_MENU},
      {"trial edit", "REPORTER", "2<ENTER>", Damage::fdmast_empty, NO_MASTER, "REPORTER", REPORTS_MENU},
      {"trial edit", "REPORTER", "2<ENTER>", Damage::eod04_cut_short, NO_COUNTS, "REPORTER", REPORTS_MENU},
      {"incident list", "REPORTER", "1030186033186Y<ENTER>", Damage::eod04_cut_short, NO_COUNTS, "REPORTER",
       REPORTS_MENU},
      {"monthly report file", "REPORTER", "3<ENTER>", Damage::eod04_cut_short, NO_COUNTS, "REPORTER", REPORTS_MENU},
      {"monthly reports", "REPORTER", "4<ENTER>", Damage::eod04_cut_short, NO_COUNTS, "REPORTER", REPORTS_MENU},
      {"incident list printed", "CALLLIST", "<ENTER>", Damage::eod04_cut_short, NO_COUNTS, "REPORTER", REPORTS_MENU,
       true},
      {"summary work file", "SUMBUILD", "<ENTER>", Damage::eod04_cut_short, NO_COUNTS, "REPORTER", REPORTS_MENU},
      {"monthly reports printed", "MONSUMRY", "<ENTER>", Damage::eod04_cut_short, NO_COUNTS, "REPORTER",
       REPORTS_MENU},
      {"month-end edit", "TOOLMENU", "31<ENTER>", Damage::fdmast_empty, NO_MASTER, "TOOLMENU", MONTH_END_MENU},
      {"month-end edit", "EDTMONTH", "<F1>", Damage::eod04_cut_short, NO_COUNTS, "TOOLMENU", MONTH_END_MENU},
      {"restore", "BACKREST", "2A<ENTER><ENTER><ENTER>", Damage::eod04_cut_short, NO_COUNTS, "TOOLMENU",
       UTILITIES_MENU},
      {"delete a report", "DELREPRT", "<ENTER>", Damage::eod04_cut_short, NO_COUNTS, "TOOLMENU", UTILITIES_MENU},
      {"delete a report", "DELREPRT", "<ENTER>", Damage::fdmast_empty, NO_MASTER, "TOOLMENU", UTILITIES_MENU},
      {"history diskette", "MONTHEND", "A1200<ENTER>033186Y<ENTER><ENTER>", Damage::eod04_cut_short, NO_COUNTS,
       "TOOLMENU", UTILITIES_MENU},
      {"print from history", "HISTPRNT", "<ENTER>", Damage::fdmast_empty, NO_MASTER, "TOOLMENU", UTILITIES_MENU,
       false, true},
  };
  // clang-format on
  for (const Route& route : routes) {
    const std::string what = std::string(route.program) + " " + std::string(route.step);
    testing::TempDirectory dir;
    testing::TempDirectory diskette;
    testing::TempDirectory screens;
    fs::copy(month(), dir.path(), fs::copy_options::recursive);
    if (route.date_range) write_report_date_range(dir.path(), ReportDateRange{"03", "01", "86", "03", "31", "86"});
    if (route.history) fs::copy_file(dir / "EOD04.DAT", dir / "EODH04.DAT");
    damage(dir.path(), route.damage);
    const testing::DirectorySnapshot before = testing::snapshot(dir.path());

    Drives drives;
    drives.insert('A', diskette.path());
    HeadlessTerminal terminal(parse_key_script(route.keys), drives, dir.path());
    terminal.write_screens_to(screens / "screens.txt");
    StringPrintSink sink;
    InstantClock clock;
    Platform platform{terminal, sink, drives, clock, dir.path()};
    // The script runs out at the menu, which waits for a choice.
    EXPECT_THROW(run_suite(route.program, platform), KeyScriptExhausted) << what;

    const std::string shown = testing::read_file(screens / "screens.txt");
    EXPECT_NE(shown.find(route.missing), std::string::npos) << what;
    EXPECT_NE(shown.find("PRESS 'ENTER' TO RETURN TO THE MENU"), std::string::npos) << what;
    const std::string last = terminal.snapshot();
    EXPECT_EQ(last.substr(0, 4 + route.menu.size()), "--- " + std::string(route.menu)) << what << "\n" << last;
    EXPECT_NE(last.find(route.menu_line), std::string::npos) << what << "\n" << last;
    EXPECT_EQ(testing::snapshot(dir.path()), before) << what;
    EXPECT_TRUE(testing::snapshot(diskette.path()).empty()) << what;
    EXPECT_EQ(sink.output, "") << what;
  }
}

TEST(ReturnToMenu, LeavesTheMenusRecordOrNoneAndHandsOver) {
  testing::TempDirectory dir;
  Drives drives;
  HeadlessTerminal terminal({}, drives, dir.path());
  testing::ProgramRun run(terminal, drives, dir.path(), Edition::reports);
  Console& console = run.console;
  ProgramContext& context = run.context;

  constexpr MenuReturn TO_MONTH_END{.menu = "TOOLMENU",
                                    .leaves_record = true,
                                    .next_program = "TOOLMENU",
                                    .restart_point = '2',
                                    .sort_file_name = "TOOLMENU"};
  console.screen().write_at(5, 5, "LEFT FROM BEFORE");
  EXPECT_EQ(return_to_menu(context, TO_MONTH_END), hand_over("TOOLMENU"));
  EXPECT_EQ(console.screen().row_text(5), std::string(Screen::COLUMNS, ' '));
  EXPECT_EQ(peek_sort_handoff(dir.path()), (SortHandoffRecord{"TOOLMENU", '2', "TOOLMENU", 0}));

  fs::remove(dir / "ZKSORTK.DAT");
  EXPECT_EQ(return_to_menu(context, MenuReturn{.menu = "FRONTDSK"}), hand_over("FRONTDSK"));
  EXPECT_TRUE(testing::snapshot(dir.path()).empty());
}

TEST(ReturnToMenu, OtherFailuresGoOnToTheLauncher) {
  testing::TempDirectory dir;
  Drives drives;
  HeadlessTerminal terminal({}, drives, dir.path());
  testing::ProgramRun run(terminal, drives, dir.path(), Edition::reports);
  ProgramContext& context = run.context;
  const ProgramEntry failing = [](ProgramContext&) -> NextProgram {
    throw PlatformError("ZKR04001.DAT", "Input/output error");
  };
  EXPECT_THROW(run_returning_to_menu(failing, MenuReturn{.menu = "FRONTDSK"}, context), PlatformError);
  EXPECT_EQ(terminal.key_reads(), 0);
  EXPECT_TRUE(testing::snapshot(dir.path()).empty());
}

}  // namespace
}  // namespace firedesk
