#include "platform/data_directory.h"

#include <gtest/gtest.h>

#include "platform/command_line.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;

TEST(DataDirectory, OptionWinsOverTheEnvironmentWhichWinsOverTheCurrentDirectory) {
  TempDirectory dir;
  std::filesystem::create_directory(dir / "option");
  std::filesystem::create_directory(dir / "environment");
  const std::string option = (dir / "option").string();
  const std::string environment = (dir / "environment").string();

  EXPECT_EQ(resolve_data_directory(option, environment.c_str()), dir / "option");
  EXPECT_EQ(resolve_data_directory(std::nullopt, environment.c_str()), dir / "environment");
  EXPECT_EQ(resolve_data_directory(std::nullopt, nullptr), ".");
  EXPECT_EQ(resolve_data_directory(std::nullopt, ""), ".");
  // The option is taken even where the environment names nothing usable.
  EXPECT_EQ(resolve_data_directory(option, (dir / "missing").c_str()), dir / "option");
}

TEST(DataDirectory, RelativeDirectoryIsKeptAsGiven) {
  EXPECT_EQ(resolve_data_directory(std::string("."), nullptr), ".");
  EXPECT_EQ(resolve_data_directory(std::nullopt, "."), ".");
}

// A directory that is not there, or a file in its place, is refused, and
// nothing is created in its name.
TEST(DataDirectory, MissingOrNotADirectoryIsAUsageErrorThatCreatesNothing) {
  TempDirectory dir;
  testing::write_file(dir / "FILE", "x");
  struct Case {
    std::optional<std::string> option;
    std::string environment;
    std::string message;
  };
  const std::vector<Case> cases = {
      {(dir / "missing").string(), "", "--data: there is no directory " + (dir / "missing").string()},
      {std::nullopt, (dir / "missing").string(), "FIREDESK_DATA: there is no directory " + (dir / "missing").string()},
      {(dir / "FILE").string(), "", "--data: " + (dir / "FILE").string() + " is not a directory"},
      {(dir / "missing" / "below").string(), "",
       "--data: there is no directory " + (dir / "missing" / "below").string()},
      {std::string(), "", "--data names no directory"},
  };
  for (const Case& c : cases) {
    try {
      resolve_data_directory(c.option, c.environment.c_str());
      ADD_FAILURE() << c.message << ": no usage error";
    } catch (const UsageError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  EXPECT_EQ(testing::snapshot(dir.path()).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
}  // namespace firedesk
