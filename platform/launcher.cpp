#include "platform/launcher.h"

#include "platform/headless_terminal.h"

namespace firedesk {

NextProgram run_program(std::string_view name, Edition edition, ProgramEntry entry, Platform& platform) {
  platform.terminal.set_program_name(name);
  Console console(platform.terminal, edition);
  Printer printer(platform.print_sink);
  ProgramContext context{console, printer, platform.drives, platform.clock, platform.data_directory};
  NextProgram next;
  try {
    next = entry(context);
  } catch (const KeyScriptExhausted&) {
    printer.end_job();
    throw;
  } catch (const std::exception& failure) {
    // The output printed so far is still this run's job; a failure to end it
    // is not the failure being reported.
    try {
      printer.end_job();
    } catch (const std::exception&) {
    }
    throw ProgramFailure(std::string(name), failure.what());
  }
  try {
    printer.end_job();
  } catch (const std::exception& failure) {
    throw ProgramFailure(std::string(name), failure.what());
  }
  return next;
}

void run_suite(std::string_view first, Platform& platform) {
  std::string name(first);
  while (true) {
    const ProgramInfo* program = find_program(name);
    if (program == nullptr) throw UnknownProgram("there is no program " + name);
    if (program->entry == nullptr) {
      throw ProgramNotBuilt(name + " is not part of this build yet");
    }
    const NextProgram next = run_program(program->name, program->edition, program->entry, platform);
    if (next.ends_suite()) return;
    name = next.name;
  }
}

}  // namespace firedesk
