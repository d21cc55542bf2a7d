#include "platform/launcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/platform_error.h"
#include "platform/clocks.h"
#include "platform/headless_terminal.h"
#include "platform/print_sinks.h"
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

// A terminal that records, at each key read, what the printer file holds then.
class PrinterWatchingTerminal : public HeadlessTerminal {
 public:
  PrinterWatchingTerminal(std::string_view keys, Drives& drives, const testing::TempDirectory& dir)
      : HeadlessTerminal(parse_key_script(keys), drives, dir.path()), printer_file_(dir / "PRINTER.TXT") {}
  Key read_key() override {
    printed_at_key_reads.push_back(std::filesystem::exists(printer_file_) ? testing::read_file(printer_file_) : "");
    std::string rows;
    for (int row = 1; row <= 25; ++row) rows += screen().row_text(row) + "\n";
    screens_at_key_reads.push_back(rows);
    return HeadlessTerminal::read_key();
  }
  std::vector<std::string> printed_at_key_reads;
  std::vector<std::string> screens_at_key_reads;

 private:
  std::filesystem::path printer_file_;
};

// Prints a report, asks whether to print another, as CALLLIST does.
NextProgram print_and_ask(ProgramContext& context) {
  start_program(context.console);
  do {
    context.printer.print("REPORT LINE 1\nREPORT LINE 2\n\f");
    context.console.screen().write_at(12, 28, "PRINT ANOTHER REPORT (Y/N) _");
  } while (context.console.read_key() == Key::plain('Y'));
  return end_suite();
}

TEST(Launcher, WhatAProgramPrintedIsInTheFileByItsNextKeyRead) {
  testing::TempDirectory dir;
  Drives drives;
  PrinterWatchingTerminal terminal("YN", drives, dir);
  FilePrintSink sink(dir / "PRINTER.TXT");
  InstantClock clock;
  Platform platform{terminal, sink, drives, clock, dir.path()};
  run_program("CALLLIST", Edition::reports, print_and_ask, platform);
  const std::string report = "REPORT LINE 1\nREPORT LINE 2\n\f";
  EXPECT_EQ(terminal.printed_at_key_reads, (std::vector<std::string>{report, report + report}));
}

TEST(Launcher, APrinterFailureIsShownBeforeTheKeyReadAndTheProgramsScreenComesBack) {
  testing::TempDirectory dir;
  Drives drives;
  // Enter for the failure screen, then the program's own N.
  PrinterWatchingTerminal terminal("<ENTER>N", drives, dir);
  StringPrintSink sink;
  sink.fail_next_job({"PRINTER COMMAND FAILED", "lp -d front", "lp: The printer or class does not exist."});
  InstantClock clock;
  Platform platform{terminal, sink, drives, clock, dir.path()};
  EXPECT_EQ(run_program("CALLLIST", Edition::reports, print_and_ask, platform), end_suite());
  ASSERT_EQ(terminal.screens_at_key_reads.size(), 2u);
  EXPECT_NE(terminal.screens_at_key_reads[0].find("lp: The printer or class does not exist."), std::string::npos);
  EXPECT_NE(terminal.screens_at_key_reads[0].find("PRINTER COMMAND FAILED"), std::string::npos);
  EXPECT_NE(terminal.screens_at_key_reads[0].find("PRESS 'ENTER' TO GO ON"), std::string::npos);
  EXPECT_EQ(terminal.screens_at_key_reads[1].find("PRINTER COMMAND FAILED"), std::string::npos);
  EXPECT_NE(terminal.screens_at_key_reads[1].find("PRINT ANOTHER REPORT (Y/N) _"), std::string::npos);
}

}  // namespace
}  // namespace firedesk
