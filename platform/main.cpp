// firedesk: the fire incident reporting suite. Sets up the machine the suite
// runs on (terminal, printer, drives, clock), runs the programs through the
// launcher, and turns the way the run ended into the exit status.

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "foundation/commit_journal.h"
#include "foundation/data_file_names.h"
#include "foundation/escaped_text.h"
#include "foundation/platform_error.h"
#include "foundation/regular_file.h"
#include "platform/clocks.h"
#include "platform/command_line.h"
#include "platform/data_directory.h"
#include "platform/data_directory_lock.h"
#include "platform/headless_terminal.h"
#include "platform/interrupted_step.h"
#include "platform/key_check.h"
#include "platform/key_script.h"
#include "platform/launcher.h"
#include "platform/ncurses_terminal.h"
#include "platform/print_sinks.h"
#include "tools/export_tool.h"
#include "tools/import_tool.h"
#include "tools/installation.h"
#include "tools/installation_presence.h"
#include "tools/sample_tool.h"
#include "tools/tool_errors.h"

namespace firedesk {
namespace {

constexpr int EXIT_LEFT_SUITE = 0;
constexpr int EXIT_PLATFORM_ERROR = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_SCRIPT_RAN_OUT = 3;

constexpr std::string_view HEADLESS_USAGE =
    "usage: firedesk [--data DIR] [--keys FILE] [--screens FILE] [PROGRAM] (firedesk --help says more)";

// Every error line goes out here. A message can quote a file (a name read
// from ZKSORTK.DAT, a key script's line), so its control characters are
// escaped; `usage`, our own text, follows on lines of its own.
int report(const std::string& message, int status, std::string_view usage = {}) {
  std::cerr << "firedesk: " << escape_control_characters(message) << '\n';
  if (!usage.empty()) std::cerr << usage << '\n';
  return status;
}

// The files a headless run names, checked before anything runs: the key
// script read whole, the screens file a regular file or one to create.
KeyScript read_headless_files(const CommandLine& command) {
  KeyScript keys;
  try {
    if (command.keys_file) keys = read_key_script(*command.keys_file);
    if (command.screens_file) require_regular_file_or_none(*command.screens_file, "screens file");
  } catch (const KeyScriptError& error) {
    throw UsageError(error.what());
  } catch (const PlatformError& error) {
    throw UsageError(error.what());
  }
  return keys;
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
void run(const CommandLine& command, KeyScript keys, Drives& drives, const std::filesystem::path& data_directory) {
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

// The command that makes an installation where this one found none, as the
// operator would type it.
std::string init_command(const CommandLine& command) {
  if (!command.data_directory) return "firedesk init";
  const std::string& directory = *command.data_directory;
  const bool plain = std::all_of(directory.begin(), directory.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-';
  });
  return "firedesk --data " + (plain ? directory : "'" + directory + "'") + " init";
}

// The suite, its programs and the tools that work on an installation start
// only in one: anywhere else a start would leave a printer file, drives,
// sort requests and empty data files behind in a directory that was never
// meant to hold them, or carry out a sort request found there. The refusal,
// for the operator, or nothing when there is an installation. A commit
// journal without the control file is an init stopped in its commit: where
// the start may finish a step (`may_finish_step`), it is finished (the
// journal checked as at every start) and the directory looked at again.
std::optional<std::string> missing_installation(const CommandLine& command, const std::filesystem::path& data_directory,
                                                bool may_finish_step) {
  if (holds_installation(data_directory)) return std::nullopt;
  std::error_code error;
  if (may_finish_step && std::filesystem::exists(data_file_path(data_directory, COMMIT_JOURNAL_FILE), error)) {
    finish_interrupted_step(data_directory, drives_from_settings(data_directory), InterruptedSort::sorted_again,
                            std::cerr);
    if (holds_installation(data_directory)) return std::nullopt;
  }
  const std::string message = no_installation_message(data_directory, init_command(command));
  if (command.action == CommandLine::Action::run_tool) return command.tool + ": " + message;
  return command.program == "FRONTDSK" ? message : command.program + ": " + message;
}

// A tool's work with its arguments understood (ToolUsageError when they are
// not), to be done once the data directory is known to be fit for it; empty
// for a tool that does not exist.
std::function<std::string()> tool_work(const CommandLine& command, const std::filesystem::path& data_directory) {
  if (command.tool == "init") {
    return [data_directory, request = parse_init_arguments(command.tool_arguments)] {
      return run_init(data_directory, request);
    };
  }
  if (command.tool == "sample") {
    return [data_directory, request = parse_sample_arguments(command.tool_arguments)] {
      return run_sample(data_directory, request);
    };
  }
  if (command.tool == "export") {
    return [data_directory, request = parse_export_arguments(command.tool_arguments)] {
      return run_export(data_directory, request);
    };
  }
  if (command.tool == "import") {
    return [data_directory, request = parse_import_arguments(command.tool_arguments)] {
      // The edit list of the imported reports goes to the printer, as the
      // trial edit's does.
      std::unique_ptr<PrintSink> print_sink = make_print_sink(std::getenv("FIREDESK_PRINTER"), data_directory);
      print_sink->set_program_name("IMPORT");
      Printer printer(*print_sink);
      std::string done = run_import(data_directory, request, printer);
      // A tool has no screen to show a printer failure on: it is its error.
      if (const std::optional<PrintFailure> failure = print_sink->take_failure()) {
        throw PlatformError(
            "the reports are imported, but not the edit list printed: " + failure->heading + ": " + failure->device,
            failure->reason);
      }
      return done;
    };
  }
  return {};
}

// The tools that stand in for the package's installation and data entry:
// they work on the data directory's files and print what they did.
int run_data_tool(const CommandLine& command, const std::filesystem::path& data_directory) {
  try {
    const std::function<std::string()> work = tool_work(command, data_directory);
    if (!work) return report("there is no tool " + command.tool, EXIT_USAGE);
    // Export only reads the data directory; it refuses a step left
    // interrupted rather than finish it, and reads beside other readers.
    const bool finishes_steps = command.tool != "export";
    const DirectoryLock lock =
        lock_data_directory(data_directory, finishes_steps ? LockMode::exclusive : LockMode::shared);
    if (command.tool != "init") {
      if (const std::optional<std::string> refusal = missing_installation(command, data_directory, finishes_steps)) {
        return report(*refusal, EXIT_PLATFORM_ERROR);
      }
    }
    if (finishes_steps) {
      finish_interrupted_step(data_directory, drives_from_settings(data_directory), InterruptedSort::sorted_again,
                              std::cerr);
    }
    std::cout << work() << '\n';
    return EXIT_LEFT_SUITE;
  } catch (const ToolUsageError& error) {
    return report(command.tool + ": " + error.what(), EXIT_USAGE, tool_usage(command.tool));
  } catch (const std::exception& error) {  // ToolRefused, or a platform error
    return report(command.tool + ": " + error.what(), EXIT_PLATFORM_ERROR);
  }
}

int main_with(const std::vector<std::string>& arguments) {
  std::filesystem::path data_directory;
  CommandLine command;
  KeyScript keys;
  try {
    command = parse_command_line(arguments);
    if (command.action == CommandLine::Action::show_help) {
      std::cout << usage_text();
      return EXIT_LEFT_SUITE;
    }
    if (command.action == CommandLine::Action::show_version) {
      std::cout << version_text() << '\n';
      return EXIT_LEFT_SUITE;
    }
    data_directory = resolve_data_directory(command.data_directory, std::getenv("FIREDESK_DATA"));
    if (command.action == CommandLine::Action::run_tool && command.tool != "keys") {
      return run_data_tool(command, data_directory);
    }
    if (command.action == CommandLine::Action::run_program && find_program(command.program) == nullptr) {
      throw UsageError("there is no program " + command.program + " (firedesk --help lists them)");
    }
    keys = read_headless_files(command);
  } catch (const UsageError& error) {
    return report(error.what(), EXIT_USAGE, HEADLESS_USAGE);
  } catch (const std::exception& error) {
    return report(error.what(), EXIT_PLATFORM_ERROR);
  }

  Drives drives = drives_from_settings(data_directory);
  try {
    // The key check (the one tool that comes this far) shows the terminal's
    // keys and touches no data file: it takes no lock, so it runs beside the
    // suite, and leaves an interrupted step to the next run that holds one.
    const bool suite_starts = command.action == CommandLine::Action::run_program;
    DirectoryLock lock;
    if (suite_starts) {
      lock = lock_data_directory(data_directory, LockMode::exclusive);
      if (const std::optional<std::string> refusal = missing_installation(command, data_directory, true)) {
        return report(*refusal, EXIT_PLATFORM_ERROR);
      }
      const bool zksort_starts = command.program == "ZKSORT";
      finish_interrupted_step(data_directory, drives,
                              zksort_starts ? InterruptedSort::left_to_zksort : InterruptedSort::sorted_again,
                              std::cerr);
    }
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
