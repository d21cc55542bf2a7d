#pragma once

#include <string_view>
#include <vector>

#include "foundation/console.h"
#include "foundation/drives.h"
#include "foundation/screen.h"
#include "platform/headless_terminal.h"
#include "platform/key_script.h"

namespace firedesk::testing {

// A headless terminal that also keeps the screen as it stood before each
// key was read, so that a test can see the echo and the cursor after every
// key, not only after the editor returns.
class RecordingTerminal : public HeadlessTerminal {
 public:
  using HeadlessTerminal::HeadlessTerminal;
  Key read_key() override {
    before_key_.push_back(screen());
    return HeadlessTerminal::read_key();
  }
  // before_key(n): the screen when key n (from 0) was about to be read.
  const Screen& before_key(std::size_t n) const { return before_key_.at(n); }
  std::size_t reads() const { return before_key_.size(); }

 private:
  std::vector<Screen> before_key_;
};

// A started program's console over a key script, for the painter and the
// field editors.
struct EditorRig {
  explicit EditorRig(std::string_view script, Edition edition = Edition::reports)
      : terminal(parse_key_script(script), drives, "."), console(terminal, edition) {
    start_program(console);
  }
  const Screen& screen() const { return terminal.screen(); }

  Drives drives;
  RecordingTerminal terminal;
  Console console;
};

}  // namespace firedesk::testing
