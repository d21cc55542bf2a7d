#include "foundation/console.h"

#include <gtest/gtest.h>

#include "platform/headless_terminal.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

TEST(MessageLine, WritesRow24AndLeavesTheCursorAsTheEditionDoes) {
  for (const Edition edition : {Edition::reports, Edition::utilities}) {
    testing::TempDirectory dir;
    Drives drives;
    HeadlessTerminal terminal({}, drives, dir.path());
    Console console(terminal, edition);
    terminal.screen().set_cursor(edition == Edition::reports ? CursorState::block : CursorState::hidden);
    show_message_line(console, "DISKETTE FULL");
    EXPECT_EQ(terminal.screen().text_at(24, 1, 14), "DISKETTE FULL ");
    EXPECT_EQ(terminal.screen().cursor_row(), 24);
    EXPECT_EQ(terminal.screen().cursor_column(), 14);
    EXPECT_EQ(terminal.screen().cursor_state(), edition == Edition::reports ? CursorState::hidden : CursorState::block);
    show_message_line(console, std::string(13, ' '));  // a message is removed by blanks
    EXPECT_EQ(terminal.screen().row_text(24), std::string(80, ' '));
  }
}

}  // namespace
}  // namespace firedesk
