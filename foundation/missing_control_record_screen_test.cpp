#include "foundation/missing_control_record_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless_terminal.h"

namespace firedesk {
namespace {

std::string trimmed(const std::string& row) { return row.substr(0, row.find_last_not_of(' ') + 1); }

TEST(MissingControlRecordScreen, NamesFileRecordAndRemedyAndWaitsForEnterNotATypedKey) {
  Drives drives;
  // A typed character is no answer; Enter is.
  HeadlessTerminal terminal(parse_key_script("Y<ENTER>"), drives, ".");
  Console console(terminal, Edition::reports);
  start_program(console);
  console.screen().write_at(3, 3, "THE MENU FROM BEFORE");
  const MissingControlRecord missing("FDMAST.DAT", 1, "THE MASTER INFORMATION",
                                     "ENTER IT IN THE UTILITIES MENU: 1 - MASTER INFORMATION");

  show_missing_control_record(console, missing);

  EXPECT_EQ(terminal.key_reads(), 2);
  EXPECT_TRUE(terminal.script_finished());
  const Screen& screen = console.screen();
  for (int row = 1; row <= Screen::ROWS; ++row) {
    const std::string text = trimmed(screen.row_text(row));
    switch (row) {
      case 9:
        EXPECT_EQ(text, std::string(14, ' ') + "FDMAST.DAT HAS NO RECORD 1 (THE MASTER INFORMATION)");
        break;
      case 11:
        EXPECT_EQ(text, std::string(13, ' ') + "ENTER IT IN THE UTILITIES MENU: 1 - MASTER INFORMATION");
        break;
      case 15:
        EXPECT_EQ(text, std::string(22, ' ') + "PRESS 'ENTER' TO RETURN TO THE MENU");
        break;
      default:
        EXPECT_EQ(text, "") << "row " << row;
    }
  }
}

TEST(MissingControlRecordScreen, AFunctionKeyAlsoGoesBack) {
  Drives drives;
  HeadlessTerminal terminal(parse_key_script("<F1>"), drives, ".");
  Console console(terminal, Edition::utilities);
  start_program(console);
  show_missing_control_record(console, MissingControlRecord("EOD04.DAT", 1, "THE COUNTS", "COPY IT BACK"));
  EXPECT_EQ(terminal.key_reads(), 1);
  EXPECT_NE(console.screen().row_text(9).find("EOD04.DAT HAS NO RECORD 1 (THE COUNTS)"), std::string::npos);
}

}  // namespace
}  // namespace firedesk
