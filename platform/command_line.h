#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace firedesk {

// What the command line asks for.
struct CommandLine {
  enum class Action { run_program, run_tool, show_help, show_version };
  Action action = Action::run_program;
  std::string program = "FRONTDSK";  // run_program: the program to start
  std::string tool;                  // run_tool: init, sample, export, import or keys
  std::vector<std::string> tool_arguments;
  std::optional<std::string> keys_file;       // --keys: headless, keys from this script
  std::optional<std::string> screens_file;    // --screens: headless, snapshots to this file
  std::optional<std::string> data_directory;  // --data: the data directory instead of the current one

  bool headless() const { return keys_file.has_value() || screens_file.has_value(); }
};

// A command line that cannot be understood (exit status 2).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The options --keys, --screens and --data may stand anywhere, before or
// after the program or tool; any other word after a tool's name is the
// tool's own. --help and --version win over everything else on the line.
CommandLine parse_command_line(const std::vector<std::string>& arguments);

// The text of `firedesk --help`: every command and program, the options, the
// settings and the exit statuses.
std::string usage_text();

// The line of `firedesk --version`.
std::string version_text();

// The one-line usage of a tool (init, sample, export, import, keys).
std::string tool_usage(const std::string& tool);

}  // namespace firedesk
