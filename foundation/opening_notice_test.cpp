#include "foundation/opening_notice.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless_terminal.h"

namespace firedesk {
namespace {

class CountingClock : public Clock {
 public:
  void pause(std::chrono::milliseconds duration) override { pauses.push_back(duration); }
  std::vector<std::chrono::milliseconds> pauses;
};

TEST(OpeningNotice, PaintsSevenLinesAndPausesWithoutReadingAKey) {
  Drives drives;
  // No keys at all: reading one would throw.
  HeadlessTerminal terminal({}, drives, ".");
  Console console(terminal, Edition::utilities);
  StringPrintSink sink;
  Printer printer(sink);
  CountingClock clock;
  ProgramContext context{console, printer, drives, clock, "."};
  terminal.screen().move_to(5, 5);
  terminal.screen().write("LEFT FROM BEFORE");

  show_opening_notice(context);

  EXPECT_EQ(clock.pauses, std::vector<std::chrono::milliseconds>{std::chrono::seconds(3)});
  EXPECT_EQ(terminal.key_reads(), 0);
  std::string text;
  for (int row = 1; row <= Screen::ROWS; ++row) {
    const std::string line = terminal.screen().row_text(row);
    const bool notice_row = row >= 7 && row <= 19 && row % 2 == 1;
    if (!notice_row) {
      EXPECT_EQ(line, std::string(Screen::COLUMNS, ' ')) << "row " << row;
      continue;
    }
    // Every line starts at column 13; one that ran past column 80 would
    // show on the blank row below it.
    EXPECT_EQ(line.substr(0, 12), std::string(12, ' ')) << "row " << row;
    EXPECT_NE(line[12], ' ') << "row " << row;
    text += line.substr(12, line.find_last_not_of(' ') - 11) + " ";
  }
  for (const char* phrase : {"NFPA 901", "Uniform Coding for Fire Protection", "not responsible for the accuracy",
                             "this program", "output"}) {
    EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
  }
}

}  // namespace
}  // namespace firedesk
