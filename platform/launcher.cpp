#include "platform/launcher.h"

#include <optional>

#include "platform/headless_terminal.h"
#include "platform/printer_failure_notice.h"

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

// Before the program waits for a key, whatever it printed is handed to the
// printer, so that a report is complete on paper while the operator is asked
// about the next one; a printer that failed is reported there.
void hand_over_print_job(Console& console, PrintSink& sink) {
  sink.end_job();
  if (const std::optional<PrintFailure> failure = sink.take_failure()) show_printer_failure(console, *failure);
}

std::string one_line(const PrintFailure& failure) {
  std::string reason = failure.reason;
  for (char& c : reason) {
    if (c == '\n') c = ' ';
  }
  return failure.heading + ": " + failure.device + ": " + reason;
}

}  // namespace

NextProgram run_program(std::string_view name, Edition edition, ProgramEntry entry, Platform& platform) {
  platform.terminal.set_program_name(name);
  Console console(platform.terminal, edition);
  platform.print_sink.set_program_name(name);
  console.set_key_read_hook([&sink = platform.print_sink](Console& c) { hand_over_print_job(c, sink); });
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
    if (next.ends_suite()) {
      // A job that failed after the last key read has no screen left to be
      // reported on: the run does not end as a success.
      if (const std::optional<PrintFailure> failure = platform.print_sink.take_failure()) {
        throw ProgramFailure(name, one_line(*failure));
      }
      return;
    }
    name = next.name;
  }
}

}  // namespace firedesk
