#include "foundation/function_keys.h"

#include <gtest/gtest.h>

#include "foundation/console.h"
#include "platform/headless_terminal.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

TEST(FunctionKeys, CharactersAndExitCodes) {
  struct Case {
    int number;
    unsigned char character;
    int16_t exit_code;
  };
  const Case cases[] = {{1, 1, EXIT_F1},  {2, 2, EXIT_F2},  {3, 3, EXIT_F3},  {4, 4, EXIT_F4},  {5, 6, EXIT_F5},
                        {6, 14, EXIT_F6}, {7, 15, EXIT_F7}, {8, 17, EXIT_F8}, {9, 20, EXIT_F9}, {10, 21, EXIT_F10}};
  for (const Case& c : cases) {
    EXPECT_EQ(translate_function_key(function_key(c.number)), Key::plain(c.character)) << "F" << c.number;
    EXPECT_EQ(function_key_exit_code(Key::plain(c.character)), c.exit_code) << "F" << c.number;
  }
  EXPECT_EQ(function_key_exit_code(Key::plain(23)), EXIT_CTRL_W);
  EXPECT_EQ(function_key_exit_code(Key::plain(23), /*with_ctrl_w=*/false), std::nullopt);
}

TEST(FunctionKeys, CtrlEAndOtherKeysAreNotFunctionKeys) {
  for (const Key key : {Key::plain(5), Key::plain(13), Key::plain('A'), Key::extended(SCAN_UP), function_key(1)}) {
    EXPECT_EQ(function_key_exit_code(key), std::nullopt);
  }
  EXPECT_EQ(translate_function_key(Key::extended(SCAN_UP)), Key::extended(SCAN_UP));
  EXPECT_EQ(translate_function_key(Key::extended(SCAN_F1 + 10)), Key::extended(SCAN_F1 + 10));  // F11
}

TEST(FunctionKeys, ArriveAsCharactersOnlyOnceTheTableIsInstalled) {
  testing::TempDirectory dir;
  Drives drives;
  HeadlessTerminal terminal(parse_key_script("<F5><F5>"), drives, dir.path());
  Console console(terminal, Edition::reports);
  EXPECT_EQ(console.read_key(), function_key(5));
  start_program(console);
  EXPECT_EQ(console.read_key(), Key::plain(6));
}

}  // namespace
}  // namespace firedesk
