#include "platform/command_line.h"

#include <gtest/gtest.h>

#include "platform/program_registry.h"

namespace firedesk {
namespace {

TEST(CommandLine, ProgramsToolsAndHeadlessOptions) {
  const CommandLine plain = parse_command_line({});
  EXPECT_EQ(plain.action, CommandLine::Action::run_program);
  EXPECT_EQ(plain.program, "FRONTDSK");
  EXPECT_FALSE(plain.headless());

  const CommandLine headless = parse_command_line({"--keys", "k.txt", "toolmenu", "--screens", "s.txt"});
  EXPECT_EQ(headless.program, "TOOLMENU");
  EXPECT_EQ(headless.keys_file, "k.txt");
  EXPECT_EQ(headless.screens_file, "s.txt");
  EXPECT_TRUE(headless.headless());

  const CommandLine tool = parse_command_line({"--keys", "k.txt", "sample", "--month", "01/87"});
  EXPECT_EQ(tool.action, CommandLine::Action::run_tool);
  EXPECT_EQ(tool.tool, "sample");
  EXPECT_EQ(tool.tool_arguments, (std::vector<std::string>{"--month", "01/87"}));

  const CommandLine export_tool = parse_command_line({"export", "--sqlite", "out.db"});
  EXPECT_EQ(export_tool.action, CommandLine::Action::run_tool);
  EXPECT_EQ(export_tool.tool, "export");
  EXPECT_EQ(export_tool.tool_arguments, (std::vector<std::string>{"--sqlite", "out.db"}));

  EXPECT_EQ(parse_command_line({"REPORTER", "--help"}).action, CommandLine::Action::show_help);
}

TEST(CommandLine, DataDirectoryStandsAnywhereAndIsNoToolArgument) {
  const std::vector<std::vector<std::string>> lines = {{"--data", "dept", "REPORTER"},
                                                       {"reporter", "--data", "dept"},
                                                       {"--data", "dept", "sample", "--month", "03/86"},
                                                       {"sample", "--month", "03/86", "--data", "dept"}};
  for (const auto& arguments : lines) {
    const CommandLine command = parse_command_line(arguments);
    EXPECT_EQ(command.data_directory, "dept") << arguments.front();
    EXPECT_FALSE(command.headless()) << arguments.front();
    if (command.action == CommandLine::Action::run_tool) {
      EXPECT_EQ(command.tool_arguments, (std::vector<std::string>{"--month", "03/86"}));
    } else {
      EXPECT_EQ(command.program, "REPORTER");
    }
  }
  EXPECT_FALSE(parse_command_line({"TOOLMENU"}).data_directory.has_value());
}

TEST(CommandLine, HelpAndVersionWinWhereverTheyStand) {
  EXPECT_EQ(parse_command_line({"--version"}).action, CommandLine::Action::show_version);
  EXPECT_EQ(parse_command_line({"--data", "dept", "--version"}).action, CommandLine::Action::show_version);
  EXPECT_EQ(parse_command_line({"export", "--version"}).action, CommandLine::Action::show_version);
  EXPECT_EQ(parse_command_line({"sample", "-h"}).action, CommandLine::Action::show_help);
}

TEST(CommandLine, VersionIsOneLineNamingTheProgram) {
  const std::string version = version_text();
  EXPECT_TRUE(version.starts_with("firedesk ")) << version;
  EXPECT_GT(version.size(), std::string("firedesk ").size());
  EXPECT_EQ(version.find('\n'), std::string::npos);
}

// Every program a hand-over can name, every command, option and setting is
// in the help, each program on a line of its own with what it does, and the
// help fits a terminal of 80 columns.
TEST(CommandLine, HelpNamesEveryProgramCommandOptionAndSetting) {
  const std::string help = usage_text();
  for (const ProgramInfo& program : suite_programs()) {
    const std::string line = "\n  " + std::string(program.name) + "  ";
    EXPECT_NE(help.find(line), std::string::npos) << program.name;
  }
  for (const char* word :
       {"init", "sample", "export", "import", "keys", "--data", "--keys", "--screens", "--help", "--version",
        "FIREDESK_DATA", "FIREDESK_PRINTER", "FIREDESK_DRIVE_A", "pdf:DIR", "Exit status"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
  std::size_t line_start = 0;
  while (line_start < help.size()) {
    const std::size_t line_end = help.find('\n', line_start);
    EXPECT_LE(line_end - line_start, 80u) << help.substr(line_start, line_end - line_start);
    line_start = line_end + 1;
  }
}

TEST(CommandLine, UsageErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {"--keys"}, {"--data"}, {"REPORTER", "--data"}, {"--colour"}, {"REPORTER", "TOOLMENU"}};
  for (const auto& arguments : bad) {
    EXPECT_THROW(parse_command_line(arguments), UsageError) << arguments.front();
  }
}

}  // namespace
}  // namespace firedesk
