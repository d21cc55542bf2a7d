#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/clock.h"
#include "foundation/drives.h"
#include "foundation/printer.h"
#include "foundation/terminal.h"
#include "platform/program_registry.h"

namespace firedesk {

// The machine the suite runs on: one of each device, for the whole run.
struct Platform {
  Terminal& terminal;
  PrintSink& print_sink;
  Drives& drives;
  Clock& clock;
  std::filesystem::path data_directory;
};

// A hand-over named a program that the suite does not have (exit status 2).
class UnknownProgram : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A hand-over reached a program that this build does not have yet (exit
// status 2).
class ProgramNotBuilt : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A program ended with an unforeseen failure; `program` names it and what()
// says what failed and why.
class ProgramFailure : public std::runtime_error {
 public:
  ProgramFailure(std::string program_name, const std::string& message)
      : std::runtime_error(message), program(std::move(program_name)) {}
  std::string program;
};

// Runs `first` and every program it hands over to, in turn, until one ends
// the suite. Each program gets a console of its own edition and a printer;
// what it prints is handed over as a job before each of its key reads and
// when it ends, and a printer failure is shown on the screen before the key
// read that follows it (or, after the last program, ends the run as a
// ProgramFailure). Failures other than UnknownProgram and
// ProgramNotBuilt come out as ProgramFailure; a key script that runs out
// comes out as it is (KeyScriptExhausted).
void run_suite(std::string_view first, Platform& platform);

// Runs one program entry once as the launcher would; for tools that are not
// part of the hand-over chain (the key check).
NextProgram run_program(std::string_view name, Edition edition, ProgramEntry entry, Platform& platform);

}  // namespace firedesk
