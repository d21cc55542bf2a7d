#pragma once

#include <string>
#include <string_view>

namespace firedesk {

// How one run of a printer command went. `failure` is empty when the command
// read the whole job and exited with status 0; otherwise it says why, in the
// command's own words where it gave any (its standard error), else its exit
// status or signal, one or more lines.
struct PrinterCommandRun {
  std::string failure;
  bool succeeded() const { return failure.empty(); }
};

// Runs COMMAND through /bin/sh with INPUT on its standard input and waits for
// it to end. The command's standard output is discarded and its standard
// error kept for the failure (up to a few thousand bytes), so that neither
// is written over the terminal's screen. A command that stops reading before
// the end of INPUT has failed. Never throws for the command's own failure.
PrinterCommandRun run_printer_command(const std::string& command, std::string_view input);

}  // namespace firedesk
