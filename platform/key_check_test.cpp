#include "platform/key_check.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/clocks.h"
#include "platform/headless_terminal.h"
#include "platform/key_script.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;

// The key check run on a key script, as the launcher would run it.
class KeyCheckRun {
 public:
  explicit KeyCheckRun(std::string_view script)
      : terminal_(parse_key_script(script), drives_, dir_.path()),
        console_(terminal_, Edition::utilities),
        printer_(sink_),
        context_{console_, printer_, drives_, clock_, dir_.path()} {}

  NextProgram run() { return run_key_check(context_); }
  HeadlessTerminal& terminal() { return terminal_; }

  // A row without its trailing blanks.
  std::string row(int number) const {
    std::string text = terminal_.screen().row_text(number);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

 private:
  TempDirectory dir_;
  Drives drives_;
  HeadlessTerminal terminal_;
  Console console_;
  StringPrintSink sink_;
  Printer printer_;
  InstantClock clock_;
  ProgramContext context_;
};

TEST(KeyCheck, ShowsTheCodeEachKeyDeliversToThePrograms) {
  const struct {
    const char* script;
    const char* shown;
  } cases[] = {
      {"<ENTER>", "  LAST KEY: CHARACTER 13 (ENTER)"},
      {"<TAB>", "  LAST KEY: CHARACTER 9 (TAB)"},
      {"<BS>", "  LAST KEY: CHARACTER 8 (BACKSPACE)"},
      {"<ESC>", "  LAST KEY: CHARACTER 27 (ESC)"},
      {"<F2>", "  LAST KEY: CHARACTER 2 (F2 / CTRL-B)"},
      {"<F5>", "  LAST KEY: CHARACTER 6 (F5 / CTRL-F)"},
      {"<F10>", "  LAST KEY: CHARACTER 21 (F10 / CTRL-U)"},
      {"<CTRL-E>", "  LAST KEY: CHARACTER 5 (CTRL-E)"},
      {"<CTRL-W>", "  LAST KEY: CHARACTER 23 (CTRL-W)"},
      {"a", "  LAST KEY: CHARACTER 97 (a)"},
      {" ", "  LAST KEY: CHARACTER 32 (BLANK)"},
      {"<UP>", "  LAST KEY: EXTENDED 72 (UP)"},
      {"<PGDN>", "  LAST KEY: EXTENDED 81 (PGDN)"},
      {"<DEL>", "  LAST KEY: EXTENDED 83 (DEL)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    KeyCheckRun check(c.script);
    EXPECT_THROW(check.run(), KeyScriptExhausted);
    EXPECT_EQ(check.row(7), "  KEYS READ: 1");
    EXPECT_EQ(check.row(8), c.shown);
  }
}

TEST(KeyCheck, ListsTheTenKeysBeforeTheLastLatestFirst) {
  KeyCheckRun check("ABCDEFGHIJKL");
  EXPECT_THROW(check.run(), KeyScriptExhausted);
  EXPECT_EQ(check.row(7), "  KEYS READ: 12");
  EXPECT_EQ(check.row(8), "  LAST KEY: CHARACTER 76 (L)");
  EXPECT_EQ(check.row(10), "  EARLIER KEYS:");
  EXPECT_EQ(check.row(11), "    CHARACTER 75 (K)");
  EXPECT_EQ(check.row(20), "    CHARACTER 66 (B)");
  EXPECT_EQ(check.row(21), "");
}

TEST(KeyCheck, F1EndsTheSuiteFromTheTitledScreen) {
  KeyCheckRun check("<F1>");
  EXPECT_EQ(check.run(), end_suite());
  EXPECT_TRUE(check.terminal().script_finished());
  const std::string title = check.row(1);
  EXPECT_EQ(title.substr(2, 8), "ZKS00099");
  EXPECT_EQ(title.substr(35, 9), "KEY CHECK");
  EXPECT_EQ(title.substr(71), "F1 = END");
  EXPECT_EQ(check.row(8), "  LAST KEY: NONE");
}

}  // namespace
}  // namespace firedesk
