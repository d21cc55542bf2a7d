#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/key.h"

namespace firedesk {

// One step of a key script: a key to deliver, or a diskette put into a drive
// from that point on.
struct ScriptStep {
  enum class Kind { key, insert_diskette };
  Kind kind = Kind::key;
  Key key;
  char drive = 0;         // insert_diskette: A to P
  std::string directory;  // insert_diskette: relative to the data directory

  bool operator==(const ScriptStep&) const = default;
};

// A key script that cannot be read: an unknown name, an unclosed "<", a
// drive that is not A to P. The message names the line.
class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a key script. Every character other than "<", line feed and
// carriage return is one key typed as itself; a name in angle brackets is one
// key (<F1>, <ENTER>, <UP>, <CTRL-A>, <LT>, ...); <DISK A=PATH> changes
// the diskette in a drive; <# text> is a comment.
std::vector<ScriptStep> parse_key_script(std::string_view script);

}  // namespace firedesk
