#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/key.h"

namespace firedesk {

// A diskette that a key script puts into a drive: it is in the drive from
// the moment the program waits for key number `before_key` (counted from 0;
// the number of keys when the script puts it in after its last key).
struct DisketteChange {
  std::size_t before_key = 0;
  char drive = 0;         // A to P
  std::string directory;  // relative to the data directory

  bool operator==(const DisketteChange&) const = default;
};

// A parsed key script: its keys in order, and the diskette changes between
// them in order. A key takes two bytes, so that a script of millions of
// keys stays small.
struct KeyScript {
  std::vector<Key> keys;
  std::vector<DisketteChange> diskettes;

  bool operator==(const KeyScript&) const = default;
};

// A key script that cannot be read: an unknown name, an unclosed "<", a
// drive that is not A to P; or a file that is no key script. The message
// names the line, or the file.
class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest key script a run takes: millions of keys, far more than any
// run of the suite types, and small enough to hold in memory.
inline constexpr std::size_t MAX_KEY_SCRIPT_BYTES = 16 * 1024 * 1024;

// Parses a key script, in time linear in its length. Every character other
// than "<", line feed and carriage return is one key typed as itself; a name
// in angle brackets is one key (<F1>, <ENTER>, <UP>, <CTRL-A>, <LT>, ...);
// <DISK A=PATH> changes the diskette in a drive; <# text> is a comment.
// Control characters of the script in a message are escaped.
KeyScript parse_key_script(std::string_view script);

// Reads and parses the key script in `file`, which must be a regular file of
// at most MAX_KEY_SCRIPT_BYTES bytes (a directory, a FIFO or a device such as
// /dev/zero is refused without reading from it). KeyScriptError naming the
// file when it cannot be read, is refused or does not parse.
KeyScript read_key_script(const std::filesystem::path& file);

}  // namespace firedesk
