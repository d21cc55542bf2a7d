#include "platform/headless_terminal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;

TEST(HeadlessTerminal, SnapshotBeforeEveryKeyReadThenRunsOut) {
  TempDirectory dir;
  Drives drives;
  HeadlessTerminal terminal(parse_key_script("x"), drives, dir.path());
  terminal.write_screens_to(dir / "screens.txt");
  terminal.set_program_name("FRONTDSK");
  terminal.screen().move_to(3, 5);
  terminal.screen().write("MENU");
  terminal.screen().set_attribute(Attribute::hidden);
  terminal.screen().write("SECRET");
  terminal.screen().set_cursor(CursorState::hidden);

  EXPECT_EQ(terminal.read_key(), Key::plain('x'));
  EXPECT_THROW(terminal.read_key(), KeyScriptExhausted);

  const std::string screens = read_file(dir / "screens.txt");
  const std::string row3 = "    MENU" + std::string(72, ' ');
  const std::string blank(80, ' ');
  std::string one = "--- FRONTDSK read 1 cursor 3,15 hidden\n" + blank + "\n" + blank + "\n" + row3 + "\n";
  for (int row = 4; row <= 25; ++row) one += blank + "\n";
  std::string two = one;
  two.replace(two.find("read 1"), 6, "read 2");
  EXPECT_EQ(screens, one + two);
}

TEST(HeadlessTerminal, DisketteStepsTakeEffectWhereTheScriptPutsThem) {
  TempDirectory dir;
  Drives drives;
  HeadlessTerminal terminal(parse_key_script("<DISK A=first>1<DISK A=second>2"), drives, dir.path());
  EXPECT_THROW(drives.directory('A'), std::exception);  // the first directory does not exist
  std::filesystem::create_directories(dir / "first");
  std::filesystem::create_directories(dir / "second");
  EXPECT_EQ(drives.directory('A'), dir / "first");
  EXPECT_EQ(terminal.read_key(), Key::plain('1'));
  // What the program does after the 1 still finds the first diskette; the
  // second is in the drive once the program waits for the next key.
  EXPECT_EQ(drives.directory('A'), dir / "first");
  EXPECT_EQ(terminal.read_key(), Key::plain('2'));
  EXPECT_EQ(drives.directory('A'), dir / "second");
  EXPECT_TRUE(terminal.script_finished());
}

TEST(HeadlessTerminal, TheScreensFileMustBeARegularFile) {
  TempDirectory dir;
  Drives drives;
  HeadlessTerminal terminal(parse_key_script("x"), drives, dir.path());
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  for (const std::filesystem::path& file : {dir.path(), dir / "fifo", std::filesystem::path("/dev/null")}) {
    EXPECT_THROW(terminal.write_screens_to(file), PlatformError) << file;
  }
  // After a refusal the terminal reads on, writing no snapshots.
  EXPECT_EQ(terminal.read_key(), Key::plain('x'));
}

}  // namespace
}  // namespace firedesk
