#pragma once

#include <string>
#include <string_view>

namespace firedesk {

// Text from a file or a command line made safe to show on a terminal, in a
// message line: every control character becomes \xNN (two lower-case hex
// digits; a NUL is \x00, ESC is \x1b), so that it can neither cut a message
// short nor send a sequence to the terminal. That covers the C0 controls,
// DEL, the C1 controls (U+0080 to U+009F) and every byte that is not part
// of well-formed UTF-8; printable ASCII and well-formed UTF-8 characters stay
// as they are, and so does a backslash (DOS paths such as A:\NAME read as
// written). Text without a control character comes back unchanged, so
// escaping twice gives the same text as escaping once.
std::string escape_control_characters(std::string_view text);

// The bytes of a record's text for a message about its damage, in double
// quotes: printable ASCII as it is (a quote or backslash after a
// backslash), every other byte as \xNN, so that a zeroed or 0xFF field
// shows what it holds ("\x00\x00").
std::string quoted_record_text(std::string_view text);

}  // namespace firedesk
