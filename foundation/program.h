#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/clock.h"
#include "foundation/console.h"
#include "foundation/data_file_names.h"
#include "foundation/drives.h"
#include "foundation/printer.h"

namespace firedesk {

// How a program ends: the program that starts in its place, or the end of
// the suite (FRONTDSK's F1).
struct NextProgram {
  std::string name;  // empty: the suite ends
  bool ends_suite() const { return name.empty(); }
  bool operator==(const NextProgram&) const = default;
};

// A program ends by handing over: every file it opened is closed by the time
// it returns (its files are objects that close themselves), and the named
// program starts from its beginning with nothing of this one's memory.
inline NextProgram hand_over(std::string_view program) { return NextProgram{std::string(program)}; }
inline NextProgram end_suite() { return NextProgram{}; }

// Everything a running program has of the machine. The launcher makes a new
// one for each program run.
struct ProgramContext {
  Console& console;
  Printer& printer;
  Drives& drives;
  Clock& clock;
  std::filesystem::path data_directory;

  // A data file of the suite: NAME in the data directory, whatever its case.
  std::filesystem::path data_file(std::string_view name) const { return data_file_path(data_directory, name); }

  // Shows the screen as it stands and waits, as the notices do.
  void pause(std::chrono::milliseconds duration) {
    console.terminal().present();
    clock.pause(duration);
  }
};

using ProgramEntry = NextProgram (*)(ProgramContext&);

}  // namespace firedesk
