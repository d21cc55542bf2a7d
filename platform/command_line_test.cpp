#include "platform/command_line.h"

#include <gtest/gtest.h>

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

TEST(CommandLine, UsageErrors) {
  const std::vector<std::vector<std::string>> bad = {{"--keys"}, {"--colour"}, {"REPORTER", "TOOLMENU"}};
  for (const auto& arguments : bad) {
    EXPECT_THROW(parse_command_line(arguments), UsageError) << arguments.front();
  }
}

}  // namespace
}  // namespace firedesk
