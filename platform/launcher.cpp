#include "platform/launcher.h"

#include "platform/headless_terminal.h"

namespace firedesk {
namespace {

// A program that failed still printed what it printed: that is its job. A
// failure to end the job is not the failure being reported.
void end_job_after_failure(Printer& printer) {
  try {
    printer.end_job();
  } catch (const std::exception&) {
  }
}

}  // namespace

NextProgram run_program(std::string_view name, Edition edition, ProgramEntry entry, Platform& platform) {
  platform.terminal.set_program_name(name);
  Console console(platform.terminal, edition);
  Printer printer(platform.print_sink);
  ProgramContext context{console, printer, platform.drives, platform.clock, platform.data_directory};
  NextProgram next;
  try {
    next = entry(context);
  } catch (const KeyScriptExhausted&) {
    end_job_after_failure(printer);
    throw;
  } catch (const std::exception& failure) {
    end_job_after_failure(printer);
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
