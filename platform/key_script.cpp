#include "platform/key_script.h"

#include <array>
#include <utility>

#include "foundation/drives.h"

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

[[noreturn]] void fail(int line, const std::string& why) {
  throw KeyScriptError("line " + std::to_string(line) + ": " + why);
}

// The key of a name between angle brackets, or fails.
Key named_key(std::string_view name, int line) {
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
  fail(line, "unknown key name <" + std::string(name) + ">");
}

ScriptStep disk_step(std::string_view body, int line) {
  // body is "DISK A=PATH"
  const std::string_view rest = body.substr(5);
  if (rest.size() < 3 || rest[1] != '=' || !Drives::is_drive_letter(rest[0])) {
    fail(line, "<" + std::string(body) + "> should be <DISK A=PATH> with a drive A to P and a path");
  }
  ScriptStep step;
  step.kind = ScriptStep::Kind::insert_diskette;
  step.drive = rest[0];
  step.directory = std::string(rest.substr(2));
  return step;
}

}  // namespace

std::vector<ScriptStep> parse_key_script(std::string_view script) {
  std::vector<ScriptStep> steps;
  int line = 1;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c == '\n') {
      ++line;
      continue;
    }
    if (c == '\r') continue;
    if (c != '<') {
      steps.push_back(ScriptStep{ScriptStep::Kind::key, Key::plain(static_cast<unsigned char>(c)), 0, {}});
      continue;
    }
    const std::size_t close = script.find('>', i + 1);
    const std::size_t line_end = script.find('\n', i + 1);
    if (close == std::string_view::npos || (line_end != std::string_view::npos && line_end < close)) {
      fail(line, "\"<\" without a closing \">\" (type <LT> for the character itself)");
    }
    const std::string_view body = script.substr(i + 1, close - i - 1);
    i = close;
    if (body.starts_with('#')) continue;
    if (body.starts_with("DISK ")) {
      steps.push_back(disk_step(body, line));
      continue;
    }
    steps.push_back(ScriptStep{ScriptStep::Kind::key, named_key(body, line), 0, {}});
  }
  return steps;
}

}  // namespace firedesk
