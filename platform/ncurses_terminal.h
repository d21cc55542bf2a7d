#pragma once

#include "foundation/key.h"
#include "foundation/screen.h"
#include "foundation/terminal.h"

namespace firedesk {

// The real terminal and keyboard, through ncurses. This is the one file of
// the suite that talks to curses.
//
// While the object lives the terminal is in raw mode without echo: Ctrl+C,
// Ctrl+Z and the like arrive as keys, as they did on the DOS keyboard. The
// 25 x 80 screen is drawn at the top left of a terminal at least that large.
//
// The terminal is given back in its own modes whichever way the run ends:
// by the destructor (also while an exception unwinds), at exit(), when
// std::terminate is called, and when SIGTERM, SIGHUP, SIGQUIT or SIGINT
// arrives (the terminal is restored and the signal then takes its default
// course). Only one NcursesTerminal may exist at a time.
class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal on standard input and output. Throws
  // PlatformError("terminal", ...) with the terminal left as it was when
  // standard input or output is not a terminal, when the terminal type is
  // unknown, or when the terminal is smaller than 80 columns by 25 rows.
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  // Draws what changed since the last present, then places the cursor.
  void present() override;

  // Presents, then waits for a key. F1 to F10 arrive as extended keys 59 to
  // 68; arrows, Home, End, PgUp, PgDn, Ins and Del as their extended keys;
  // every form of backspace as 8, Enter as 13; other characters as
  // themselves. Besides the sequences that the terminfo entry of TERM lists,
  // those that common terminals send for these keys are known (tmux, PuTTY,
  // the Linux console, rxvt). Keys the suite has no use for are skipped.
  // When the terminal is made smaller than 80 x 25 a one-line notice replaces
  // the screen until it is large enough again; keys typed meanwhile are
  // dropped. Throws PlatformError when the keyboard can no longer be read.
  Key read_key() override;

  void beep() override;

 private:
  // Brings the terminal back to the screen after a resize: waits (showing
  // the notice) while it is too small, then repaints everything.
  void handle_resize();

  Screen drawn_;  // what the terminal shows now
  bool drawn_valid_ = false;
  int cursor_visibility_ = -1;  // as last given to curs_set; -1 before the first present
};

}  // namespace firedesk
