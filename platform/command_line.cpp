#include "platform/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "firedesk_version.h"

namespace firedesk {
namespace {

constexpr std::array<std::string_view, 5> TOOLS = {"init", "sample", "export", "import", "keys"};

bool is_tool(const std::string& word) { return std::find(TOOLS.begin(), TOOLS.end(), word) != TOOLS.end(); }

// The options that take a file or directory and may stand anywhere on the line.
bool takes_a_path(const std::string& argument) {
  return argument == "--keys" || argument == "--screens" || argument == "--data";
}

std::optional<std::string>& path_option(CommandLine& command, const std::string& option) {
  if (option == "--keys") return command.keys_file;
  if (option == "--screens") return command.screens_file;
  return command.data_directory;
}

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
    if (argument == "--help" || argument == "-h") {
      command.action = CommandLine::Action::show_help;
      return command;
    }
    if (argument == "--version") {
      command.action = CommandLine::Action::show_version;
      return command;
    }
    if (takes_a_path(argument)) {
      if (i + 1 == arguments.size()) {
        throw UsageError(argument + (argument == "--data" ? " needs a directory name" : " needs a file name"));
      }
      path_option(command, argument) = arguments[++i];
      continue;
    }
    if (command.action == CommandLine::Action::run_tool) {
      command.tool_arguments.push_back(argument);  // everything else after a tool's name is the tool's own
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
  return R"(usage: firedesk [--data DIR] [--keys FILE] [--screens FILE] [PROGRAM]
       firedesk [--data DIR] init [--id ID --name NAME [--ambulance Y|N]]
                                  [--codes [FILE]]
       firedesk [--data DIR] sample --month MM/YY [--incidents N] [--seed S]
                                    [--problems K]
       firedesk [--data DIR] export [--sqlite FILE] [--csv DIR]
       firedesk [--data DIR] import DIR-or-FILE [--month MM/YY]
       firedesk keys
       firedesk --help | --version

firedesk is a fire department's incident reporting suite: it checks a month's
incident reports, prints the incident list and the monthly summaries, writes
the NFIRS transfer file, closes the month onto history diskettes and keeps the
year to date. It works on the data files (EOD04.DAT, FDMAST.DAT, ZKR04001.DAT,
...) of the data directory: the current directory, or --data DIR, or
FIREDESK_DATA.

Commands:
  firedesk          FRONTDSK, the main menu (F1 there ends the suite)
  firedesk PROGRAM  one program, as if it had been handed over to
  init              a new installation in the data directory
  sample            adds a month of sample incidents
  export            the data files as an SQLite database or CSV files
  import            incident reports from CSV files
  keys              shows the codes the terminal's keys deliver (F1 ends)

Programs:
  FRONTDSK  the main menu: incident reports (REPORTER), utilities (TOOLMENU)
  REPORTER  the reports menu: incident list, trial edit, monthly report file,
            monthly reports, update of the report summaries
  CALLLIST  prints the incident list for a range of dates
  SUMBUILD  builds the month's summary work file from its incidents
  SUMUPDAT  merges the month with the year to date into the month's summaries
  MONSUMRY  prints the seventeen monthly summary reports
  TOOLMENU  the utilities menu: master information, month end, the programs
            below
  EDTMONTH  the month-end edit list; a clean edit keeps the month-end files
            and the NFIRS transfer lines
  MONTHEND  writes the month onto history diskettes, appends it to the year
            to date and resets the working files
  HISTLOAD  reads a month's history diskettes back
  HISTPRNT  prints reports of the month HISTLOAD restored
  BACKREST  backs the eight permanent data files up onto diskettes and
            restores them
  DELREPRT  deletes incident reports of the month, then compacts the files
  YTDPURGE  deletes the year-to-date history up to a date
  ZKSORT    sorts an index file and starts the program that asked for it

Options:
  --data DIR      the data directory (default: FIREDESK_DATA, else the
                  current directory); it must exist
  --keys FILE     headless: keys come from the key script FILE
  --screens FILE  headless: a snapshot of the screen before every key read
  --help          this text
  --version       the version

The suite and its programs start only in an installation (a data directory
with EOD04.DAT); `firedesk init` makes one.

init makes the control file, the code descriptions (the built-in list, or a
department's own list FILE in the same format) and empty working files, with
the master information when --id and --name are given. It never overwrites a
data file; in an existing installation --codes rebuilds only the code files.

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
comment_pages.csv, in DIR or given as FILE). A value that does not fit its
field, a report number already keyed or given twice, or a casualty or comment
page without its incident is named by file, line and column, and nothing is
changed. The reports then go through the incident edit as a trial for
--month (default: the month most of them fall in), its problems printed.

Files named on the command line (--keys, --screens, export's and import's
files, init's --codes FILE) are relative to the current directory.

Environment:
  FIREDESK_DATA      the data directory, when --data is not given
  FIREDESK_PRINTER   the printer: a FILE that print jobs are appended to,
                     |COMMAND to pipe each job to a command (|lp), pdf:DIR or
                     pdf-a4:DIR for one PDF per job in DIR; default PRINTER.TXT
                     in the data directory
  FIREDESK_DRIVE_A ... FIREDESK_DRIVE_P
                     the directory holding the diskette in that drive; default
                     drives/A ... drives/P in the data directory

Exit status: 0 the operator left the suite (or a tool did its work); 1 a
platform error, or no installation; 2 a usage error or a program that does
not exist; 3 the key script ran out.

See firedesk(1).
)";
}

std::string version_text() { return "firedesk " + std::string(FIREDESK_VERSION); }

std::string tool_usage(const std::string& tool) {
  if (tool == "init") return "usage: firedesk init [--id ID --name NAME [--ambulance Y|N]] [--codes [FILE]]";
  if (tool == "sample") return "usage: firedesk sample --month MM/YY [--incidents N] [--seed S] [--problems K]";
  if (tool == "export") return "usage: firedesk export [--sqlite FILE] [--csv DIR]";
  if (tool == "import") return "usage: firedesk import DIR-or-FILE [--month MM/YY]";
  return "usage: firedesk " + tool;
}

}  // namespace firedesk
