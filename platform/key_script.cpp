#include "platform/key_script.h"

#include <array>
#include <utility>

#include "foundation/drives.h"
#include "foundation/escaped_text.h"
#include "foundation/platform_error.h"
#include "foundation/regular_file.h"

namespace firedesk {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr std::array NAMED_KEYS = {
    NamedKey{"ENTER", Key::plain(KEY_ENTER)},
    NamedKey{"TAB", Key::plain(KEY_TAB)},
    NamedKey{"BS", Key::plain(KEY_BACKSPACE)},
    NamedKey{"ESC", Key::plain(KEY_ESCAPE)},
    NamedKey{"LT", Key::plain('<')},
    NamedKey{"UP", Key::extended(SCAN_UP)},
    NamedKey{"DOWN", Key::extended(SCAN_DOWN)},
    NamedKey{"LEFT", Key::extended(SCAN_LEFT)},
    NamedKey{"RIGHT", Key::extended(SCAN_RIGHT)},
    NamedKey{"HOME", Key::extended(SCAN_HOME)},
    NamedKey{"END", Key::extended(SCAN_END)},
    NamedKey{"PGUP", Key::extended(SCAN_PAGE_UP)},
    NamedKey{"PGDN", Key::extended(SCAN_PAGE_DOWN)},
    NamedKey{"INS", Key::extended(SCAN_INSERT)},
    NamedKey{"DEL", Key::extended(SCAN_DELETE)},
};

// `why` may quote the script, which may hold any byte.
[[noreturn]] void fail(std::size_t line, const std::string& why) {
  throw KeyScriptError(escape_control_characters("line " + std::to_string(line) + ": " + why));
}

// A name as a message quotes it: a name can run to the end of a long line,
// and a message shows enough of it to find it.
std::string quoted(std::string_view name) {
  constexpr std::size_t SHOWN = 40;
  if (name.size() <= SHOWN) return "<" + std::string(name) + ">";
  return "<" + std::string(name.substr(0, SHOWN)) + "...>";
}

// The key of a name between angle brackets, or fails.
Key named_key(std::string_view name, std::size_t line) {
  for (const NamedKey& named : NAMED_KEYS) {
    if (named.name == name) return named.key;
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    const std::string digits(name.substr(1));
    if (digits.find_first_not_of("0123456789") == std::string::npos && digits[0] != '0') {
      const int number = std::stoi(digits);
      if (number >= 1 && number <= 10) return function_key(number);
    }
  }
  if (name.size() == 6 && name.substr(0, 5) == "CTRL-" && name[5] >= 'A' && name[5] <= 'Z') {
    return Key::plain(static_cast<unsigned char>(name[5] - 'A' + 1));
  }
  fail(line, "unknown key name " + quoted(name));
}

DisketteChange diskette_change(std::string_view body, std::size_t before_key, std::size_t line) {
  // body is "DISK A=PATH"
  const std::string_view rest = body.substr(5);
  if (rest.size() < 3 || rest[1] != '=' || !Drives::is_drive_letter(rest[0])) {
    fail(line, quoted(body) + " should be <DISK A=PATH> with a drive A to P and a path");
  }
  return DisketteChange{before_key, rest[0], std::string(rest.substr(2))};
}

}  // namespace

KeyScript parse_key_script(std::string_view script) {
  KeyScript parsed;
  std::size_t line = 1;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c == '\n') {
      ++line;
      continue;
    }
    if (c == '\r') continue;
    if (c != '<') {
      parsed.keys.push_back(Key::plain(static_cast<unsigned char>(c)));
      continue;
    }
    // A name ends on its own line. The search stops at the line end, so that
    // every character of the script is looked at a bounded number of times.
    std::size_t close = i + 1;
    while (close < script.size() && script[close] != '>' && script[close] != '\n') ++close;
    if (close == script.size() || script[close] != '>') {
      fail(line, "\"<\" without a closing \">\" (type <LT> for the character itself)");
    }
    const std::string_view body = script.substr(i + 1, close - i - 1);
    i = close;
    if (body.starts_with('#')) continue;
    if (body.starts_with("DISK ")) {
      parsed.diskettes.push_back(diskette_change(body, parsed.keys.size(), line));
      continue;
    }
    parsed.keys.push_back(named_key(body, line));
  }
  return parsed;
}

KeyScript read_key_script(const std::filesystem::path& file) {
  std::string script;
  try {
    script = read_regular_file(file, "key script", MAX_KEY_SCRIPT_BYTES);
  } catch (const PlatformError& error) {
    throw KeyScriptError(error.what());
  }
  try {
    return parse_key_script(script);
  } catch (const KeyScriptError& error) {
    throw KeyScriptError(escape_control_characters(file.string()) + ": " + error.what());
  }
}

}  // namespace firedesk
