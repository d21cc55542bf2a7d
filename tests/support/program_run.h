#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

#include "foundation/console.h"
#include "foundation/printer.h"
#include "foundation/program.h"
#include "platform/headless_terminal.h"

namespace firedesk::testing {

// A clock that keeps the pauses asked of it and takes no time.
class PauseRecordingClock : public Clock {
 public:
  void pause(std::chrono::milliseconds duration) override { pauses.push_back(duration); }
  std::vector<std::chrono::milliseconds> pauses;
};

// What the launcher gives one program run: a fresh console of the program's
// edition on the terminal, a printer, the clock and the drives.
struct ProgramRun {
  ProgramRun(HeadlessTerminal& terminal, Drives& drives, const std::filesystem::path& data_directory,
             Edition edition = Edition::utilities)
      : console(terminal, edition), printer(sink), context{console, printer, drives, clock, data_directory} {}
  Console console;
  StringPrintSink sink;
  Printer printer;
  PauseRecordingClock clock;
  ProgramContext context;
};

}  // namespace firedesk::testing
