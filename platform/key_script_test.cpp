#include "platform/key_script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

std::vector<Key> keys_of(std::string_view script) { return parse_key_script(script).keys; }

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
  const KeyScript script = parse_key_script("<# the menu>2<DISK B=disks/history 1>\n<ENTER><DISK A=a>");
  EXPECT_EQ(script.keys, (std::vector<Key>{Key::plain('2'), Key::plain(13)}));
  EXPECT_EQ(script.diskettes, (std::vector<DisketteChange>{{1, 'B', "disks/history 1"}, {2, 'A', "a"}}));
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

TEST(KeyScript, BadNamesAreShownWithTheirControlCharactersEscapedAndCut) {
  struct Case {
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {std::string("<F\0\x1b[31m1>", 10), "line 1: unknown key name <F\\x00\\x1b[31m1>"},
      {"1\n<" + std::string(1000, 'X') + ">", "line 2: unknown key name <" + std::string(40, 'X') + "...>"},
  };
  for (const Case& c : cases) {
    try {
      parse_key_script(c.script);
      ADD_FAILURE() << c.message << ": the script was accepted";
    } catch (const KeyScriptError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

// A script on one long line: finding the end of every name must not search
// the rest of the script each time.
TEST(KeyScript, AScriptOfHundredsOfThousandsOfKeysOnOneLine) {
  std::string script;
  for (int i = 0; i < 200'000; ++i) script += "<F1>1<# x>";
  script += "<DISK A=a>";
  const KeyScript parsed = parse_key_script(script);
  ASSERT_EQ(parsed.keys.size(), 400'000u);
  EXPECT_EQ(parsed.keys.front(), function_key(1));
  EXPECT_EQ(parsed.keys.back(), Key::plain('1'));
  EXPECT_EQ(parsed.diskettes, (std::vector<DisketteChange>{{400'000, 'A', "a"}}));
}

TEST(KeyScript, ReadsOnlyARegularFileOfAtMostTheLargestSize) {
  testing::TempDirectory dir;
  testing::write_file(dir / "keys", "12<ENTER>");
  EXPECT_EQ(read_key_script(dir / "keys").keys, (std::vector<Key>{Key::plain('1'), Key::plain('2'), Key::plain(13)}));
  testing::write_file(dir / "largest", "1<#" + std::string(MAX_KEY_SCRIPT_BYTES - 4, ' ') + ">");
  EXPECT_EQ(read_key_script(dir / "largest").keys, std::vector<Key>{Key::plain('1')});

  testing::write_file(dir / "too large", std::string(MAX_KEY_SCRIPT_BYTES + 1, '1'));
  testing::write_file(dir / "bad", "1\n<F11>");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    std::filesystem::path file;
    std::string message;
  };
  const Case cases[] = {
      {dir.path(), "it is a directory, not a regular file"},
      {dir / "fifo", "it is a FIFO, not a regular file"},
      {"/dev/zero", "it is a character device, not a regular file"},
      {dir / "too large", "it is larger than 16 MiB"},
      {dir / "missing", "No such file or directory"},
      {dir / "bad", "bad: line 2: unknown key name <F11>"},
  };
  for (const Case& c : cases) {
    try {
      read_key_script(c.file);
      ADD_FAILURE() << c.file << " was read";
    } catch (const KeyScriptError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.file.string()), std::string::npos) << message;
      EXPECT_TRUE(message.ends_with(c.message)) << message;
    }
  }
}

}  // namespace
}  // namespace firedesk
