#include "foundation/escaped_text.h"

#include <gtest/gtest.h>

namespace firedesk {
namespace {

using namespace std::string_literals;

TEST(EscapedText, ControlCharactersAndBrokenBytesBecomeHexEscapes) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"ZKR04001.IDX", "ZKR04001.IDX"},
      {"A:\\NAME and \\x00 as typed", "A:\\NAME and \\x00 as typed"},
      {"ZKR\0004001.IDX"s, "ZKR\\x004001.IDX"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {"line\nnext\r\ttab\x7f", "line\\x0anext\\x0d\\x09tab\\x7f"},
      {"\x01\x1f", "\\x01\\x1f"},
      // Well-formed UTF-8 reads as written.
      {"Jos\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xa5", "Jos\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xa5"},
      {"\xc2\xa0", "\xc2\xa0"},
      // The C1 controls, as single bytes and as UTF-8 (U+009B is CSI).
      {"\x9b"s + "31m", "\\x9b31m"},
      {"\xc2\x9b"s + "31m", "\\xc2\\x9b31m"},
      {"\xc2\x80", "\\xc2\\x80"},
      // Bytes of no character: code page 437, cut short, overlong,
      // surrogate, past U+10FFFF.
      {"\xc4\xc4\xc4", "\\xc4\\xc4\\xc4"},
      {"end\xe2\x82", "end\\xe2\\x82"},
      {"\xc0\xaf", "\\xc0\\xaf"},
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"\xff", "\\xff"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(escape_control_characters(c.text), c.shown) << c.shown;
    EXPECT_EQ(escape_control_characters(c.shown), c.shown) << "escaped twice: " << c.shown;
  }
}

TEST(EscapedText, RecordTextIsQuotedWithEveryOtherByteAsAHexEscape) {
  EXPECT_EQ(quoted_record_text("0111     "), "\"0111     \"");
  EXPECT_EQ(quoted_record_text(std::string("\0\xff\xc3\xa9\x1b", 5)), "\"\\x00\\xff\\xc3\\xa9\\x1b\"");
  EXPECT_EQ(quoted_record_text("a\"b\\c"), "\"a\\\"b\\\\c\"");
}

}  // namespace
}  // namespace firedesk
