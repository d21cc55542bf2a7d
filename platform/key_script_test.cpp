#include "platform/key_script.h"

#include <gtest/gtest.h>

namespace firedesk {
namespace {

std::vector<Key> keys_of(std::string_view script) {
  std::vector<Key> keys;
  for (const ScriptStep& step : parse_key_script(script)) {
    if (step.kind == ScriptStep::Kind::key) keys.push_back(step.key);
  }
  return keys;
}

TEST(KeyScript, CharactersAreKeysAndLineEndsAreIgnored) {
  EXPECT_EQ(keys_of("1 a\r\n<LT>\n"),
            (std::vector<Key>{Key::plain('1'), Key::plain(' '), Key::plain('a'), Key::plain('<')}));
}

TEST(KeyScript, NamedKeys) {
  struct Case {
    std::string_view script;
    Key key;
  };
  const Case cases[] = {
      {"<F1>", Key::extended(59)},    {"<F10>", Key::extended(68)},  {"<ENTER>", Key::plain(13)},
      {"<TAB>", Key::plain(9)},       {"<BS>", Key::plain(8)},       {"<ESC>", Key::plain(27)},
      {"<UP>", Key::extended(72)},    {"<DOWN>", Key::extended(80)}, {"<LEFT>", Key::extended(75)},
      {"<RIGHT>", Key::extended(77)}, {"<HOME>", Key::extended(71)}, {"<END>", Key::extended(79)},
      {"<PGUP>", Key::extended(73)},  {"<PGDN>", Key::extended(81)}, {"<INS>", Key::extended(82)},
      {"<DEL>", Key::extended(83)},   {"<CTRL-A>", Key::plain(1)},   {"<CTRL-Z>", Key::plain(26)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keys_of(c.script), std::vector<Key>{c.key}) << c.script;
  }
}

TEST(KeyScript, CommentsAndDiskettes) {
  const std::vector<ScriptStep> steps = parse_key_script("<# the menu>2<DISK B=disks/history 1>\n<ENTER>");
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].key, Key::plain('2'));
  EXPECT_EQ(steps[1].kind, ScriptStep::Kind::insert_diskette);
  EXPECT_EQ(steps[1].drive, 'B');
  EXPECT_EQ(steps[1].directory, "disks/history 1");
  EXPECT_EQ(steps[2].key, Key::plain(13));
}

TEST(KeyScript, BadScriptsNameTheLine) {
  const std::string_view bad[] = {"12\n<F11>",      "12\n<F0>",      "12\n<enter>", "12\n<CTRL-1>",
                                  "12\n<DISK Q=x>", "12\n<DISK A=>", "12\n<F1",     "12\n<F1\n>"};
  for (std::string_view script : bad) {
    try {
      parse_key_script(script);
      ADD_FAILURE() << script << " was accepted";
    } catch (const KeyScriptError& error) {
      EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace firedesk
