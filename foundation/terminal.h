#pragma once

#include <string_view>

#include "foundation/key.h"
#include "foundation/screen.h"

namespace firedesk {

// The terminal and keyboard of the machine. Programs write into screen();
// a backend shows it: the real terminal through ncurses, or the headless
// terminal of the key scripts, which keeps it in memory for snapshots.
class Terminal {
 public:
  virtual ~Terminal() = default;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // Shows the screen as it stands now, for a program that works or pauses
  // without reading a key ("PLEASE WAIT", notices).
  virtual void present() = 0;

  // Shows the screen, then waits for the next key, without echo. Function
  // keys arrive as extended keys (scan codes 59 to 68); the console turns
  // them into the suite's characters.
  virtual Key read_key() = 0;

  virtual void beep() = 0;

  // Tells the backend which program is running (headless snapshots name it).
  virtual void set_program_name(std::string_view /*name*/) {}

 private:
  Screen screen_;
};

}  // namespace firedesk
