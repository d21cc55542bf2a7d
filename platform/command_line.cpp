#include "platform/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace firedesk {
namespace {

constexpr std::array<std::string_view, 5> TOOLS = {"init", "sample", "export", "import", "keys"};

bool is_tool(const std::string& word) { return std::find(TOOLS.begin(), TOOLS.end(), word) != TOOLS.end(); }

std::string in_capitals(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return word;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
  CommandLine command;
  bool program_named = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (command.action == CommandLine::Action::run_tool) {
      // Everything after a tool's name is the tool's own.
      if (argument != "--keys" && argument != "--screens") {
        command.tool_arguments.push_back(argument);
        continue;
      }
    }
    if (argument == "--help" || argument == "-h") {
      command.action = CommandLine::Action::show_help;
      return command;
    }
    if (argument == "--keys" || argument == "--screens") {
      if (i + 1 == arguments.size()) throw UsageError(argument + " needs a file name");
      (argument == "--keys" ? command.keys_file : command.screens_file) = arguments[++i];
      continue;
    }
    if (argument.starts_with("-")) throw UsageError("unknown option " + argument);
    if (program_named) throw UsageError("more than one program named (" + command.program + ", " + argument + ")");
    program_named = true;
    if (is_tool(argument)) {
      command.action = CommandLine::Action::run_tool;
      command.tool = argument;
    } else {
      command.program = in_capitals(argument);
    }
  }
  return command;
}

std::string usage_text() {
  return R"(usage: firedesk [--keys FILE] [--screens FILE] [PROGRAM]
       firedesk init [--id ID --name NAME [--ambulance Y|N]] [--codes [FILE]]
       firedesk sample --month MM/YY [--incidents N] [--seed S] [--problems K]
       firedesk export [--sqlite FILE] [--csv DIR]
       firedesk import DIR-or-FILE [--month MM/YY]
       firedesk keys           check which keys the terminal delivers (F1 ends)
       firedesk --help

Runs the fire incident reporting suite in the current directory, which holds
its data files. Without PROGRAM it starts FRONTDSK, the main menu. PROGRAM is
one of FRONTDSK, ZKSORT, REPORTER, EDTMONTH, CALLLIST, SUMBUILD, SUMUPDAT,
MONSUMRY, TOOLMENU, BACKREST, MONTHEND, HISTLOAD, HISTPRNT, DELREPRT, YTDPURGE.

  --keys FILE     headless: keys come from the key script FILE
  --screens FILE  headless: a snapshot of the screen before every key read

Settings: FIREDESK_PRINTER (a file, or |COMMAND; default PRINTER.TXT),
FIREDESK_DRIVE_A ... FIREDESK_DRIVE_P (default drives/A ... drives/P).

init makes a new installation in the current directory: the control file,
the code descriptions (the built-in list, or a department's own list FILE in
the same format) and empty working files, with the master information when
--id and --name are given. It never overwrites a data file; in an existing
installation --codes rebuilds only the code description files.

sample adds a month of sample incidents, as the data-entry programs would:
--incidents N (default 200), --seed S (default 1; the same arguments give the
same files), --problems K (K incidents with one edit problem each).

export copies the data files into other formats, reading them only: --sqlite
FILE writes one SQLite database, --csv DIR one CSV file per table in DIR.
Each table has a column per record field, the source file and record number
of each row, and dates as ISO text too (years 00 to 49 are 20yy, 50 to 99
19yy). The output is written beside its name and renamed into place.

import adds incident reports from CSV files with the export's columns
(incidents.csv, civilian_casualties.csv, fire_service_casualties.csv,
comment_pages.csv, in DIR or given as FILE). A column left out is blank or
zero. A value that does not fit its field, a report number already keyed or
given twice, or a casualty or comment page without its incident is named by
file, line and column, and nothing is changed. The reports are then run
through the incident edit as a trial for --month (default: the month most of
them fall in), its problems printed on the printer.

Exit status: 0 the operator left the suite; 1 a platform error; 2 a usage
error or a program that does not exist; 3 the key script ran out.
)";
}

std::string tool_usage(const std::string& tool) {
  if (tool == "init") return "usage: firedesk init [--id ID --name NAME [--ambulance Y|N]] [--codes [FILE]]";
  if (tool == "sample") return "usage: firedesk sample --month MM/YY [--incidents N] [--seed S] [--problems K]";
  if (tool == "export") return "usage: firedesk export [--sqlite FILE] [--csv DIR]";
  if (tool == "import") return "usage: firedesk import DIR-or-FILE [--month MM/YY]";
  return "usage: firedesk " + tool;
}

}  // namespace firedesk
