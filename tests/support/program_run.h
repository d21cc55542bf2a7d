#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "foundation/console.h"
#include "foundation/printer.h"
#include "foundation/program.h"
#include "platform/headless_terminal.h"

namespace firedesk::testing {

// A clock that keeps the pauses asked of it and takes no time. `on_pause`,
// when set, runs at each pause: a test sees the screen that stands for it.
class PauseRecordingClock : public Clock {
 public:
  void pause(std::chrono::milliseconds duration) override {
    pauses.push_back(duration);
    if (on_pause) on_pause();
  }
  std::vector<std::chrono::milliseconds> pauses;
  std::function<void()> on_pause;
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
