// firedesk: the fire incident reporting suite. Sets up the machine the suite
// runs on (terminal, printer, drives, clock), runs the programs through the
// launcher, and turns the way the run ended into the exit status.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/platform_error.h"
#include "platform/clocks.h"
#include "platform/command_line.h"
#include "platform/headless_terminal.h"
#include "platform/installation.h"
#include "platform/interrupted_step.h"
#include "platform/key_check.h"
#include "platform/key_script.h"
#include "platform/launcher.h"
#include "platform/ncurses_terminal.h"
#include "platform/print_sinks.h"
#include "platform/sample_tool.h"
#include "platform/tool_errors.h"

namespace firedesk {
namespace {

constexpr int EXIT_LEFT_SUITE = 0;
constexpr int EXIT_PLATFORM_ERROR = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_SCRIPT_RAN_OUT = 3;

int report(const std::string& message, int status) {
  std::cerr << "firedesk: " << message << '\n';
  return status;
}

std::vector<ScriptStep> read_key_script(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw UsageError("cannot read the key script " + file);
  const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    return parse_key_script(script);
  } catch (const KeyScriptError& error) {
    throw UsageError(file + ": " + error.what());
  }
}

Drives drives_from_settings(const std::filesystem::path& data_directory) {
  Drives drives;
  for (char letter = 'A'; letter <= 'P'; ++letter) {
    const std::string variable = std::string("FIREDESK_DRIVE_") + letter;
    const char* setting = std::getenv(variable.c_str());
    drives.insert(letter, setting != nullptr && *setting != '\0' ? std::filesystem::path(setting)
                                                                 : data_directory / "drives" / std::string(1, letter));
  }
  return drives;
}

// Runs what the command line asks for on a terminal of its own; the terminal
// is gone (restored) by the time an exception leaves this function.
void run(const CommandLine& command, std::vector<ScriptStep> keys, Drives& drives,
         const std::filesystem::path& data_directory) {
  std::unique_ptr<PrintSink> print_sink = make_print_sink(std::getenv("FIREDESK_PRINTER"), data_directory);
  SystemClock system_clock;
  InstantClock instant_clock;
  std::unique_ptr<Terminal> terminal;
  if (command.headless()) {
    auto headless = std::make_unique<HeadlessTerminal>(std::move(keys), drives, data_directory);
    if (command.screens_file) headless->write_screens_to(*command.screens_file);
    terminal = std::move(headless);
  } else {
    terminal = std::make_unique<NcursesTerminal>();
  }
  Platform platform{*terminal, *print_sink, drives,
                    command.headless() ? static_cast<Clock&>(instant_clock) : system_clock, data_directory};
  if (command.action == CommandLine::Action::run_tool) {
    run_program("KEYCHECK", Edition::utilities, run_key_check, platform);
  } else {
    run_suite(command.program, platform);
  }
}

// The tools that stand in for the package's installation and data entry:
// they work on the data directory's files and print what they did.
int run_data_tool(const CommandLine& command, const std::filesystem::path& data_directory) {
  try {
    finish_interrupted_step(data_directory, std::cerr);
    std::string done;
    if (command.tool == "init") {
      done = run_init(data_directory, parse_init_arguments(command.tool_arguments));
    } else if (command.tool == "sample") {
      done = run_sample(data_directory, parse_sample_arguments(command.tool_arguments));
    } else {
      return report("there is no tool " + command.tool, EXIT_USAGE);
    }
    std::cout << done << '\n';
    return EXIT_LEFT_SUITE;
  } catch (const ToolUsageError& error) {
    return report(command.tool + ": " + error.what() + "\n" + tool_usage(command.tool), EXIT_USAGE);
  } catch (const std::exception& error) {  // ToolRefused, or a platform error
    return report(command.tool + ": " + error.what(), EXIT_PLATFORM_ERROR);
  }
}

int main_with(const std::vector<std::string>& arguments) {
  const std::filesystem::path data_directory = ".";
  CommandLine command;
  std::vector<ScriptStep> keys;
  try {
    command = parse_command_line(arguments);
    if (command.action == CommandLine::Action::show_help) {
      std::cout << usage_text();
      return EXIT_LEFT_SUITE;
    }
    if (command.action == CommandLine::Action::run_tool && command.tool != "keys") {
      return run_data_tool(command, data_directory);
    }
    if (command.action == CommandLine::Action::run_program && find_program(command.program) == nullptr) {
      throw UsageError("there is no program " + command.program + " (firedesk --help lists them)");
    }
    if (command.keys_file) keys = read_key_script(*command.keys_file);
  } catch (const UsageError& error) {
    return report(error.what() + std::string("\n") + "usage: firedesk [--keys FILE] [--screens FILE] [PROGRAM]",
                  EXIT_USAGE);
  }

  Drives drives = drives_from_settings(data_directory);
  try {
    finish_interrupted_step(data_directory, std::cerr);
    run(command, std::move(keys), drives, data_directory);
    return EXIT_LEFT_SUITE;
  } catch (const KeyScriptExhausted& error) {
    return report(error.what(), EXIT_SCRIPT_RAN_OUT);
  } catch (const UnknownProgram& error) {
    return report(error.what(), EXIT_USAGE);
  } catch (const ProgramNotBuilt& error) {
    return report(error.what(), EXIT_USAGE);
  } catch (const ProgramFailure& failure) {
    return report(failure.program + ": " + failure.what(), EXIT_PLATFORM_ERROR);
  } catch (const std::exception& error) {
    return report(error.what(), EXIT_PLATFORM_ERROR);
  }
}

}  // namespace
}  // namespace firedesk

int main(int argc, char** argv) {
  // A printer command that stops reading must show up as a write error, not
  // end the suite without a word.
  std::signal(SIGPIPE, SIG_IGN);
  return firedesk::main_with(std::vector<std::string>(argv + 1, argv + argc));
}
