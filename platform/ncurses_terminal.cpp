#include "platform/ncurses_terminal.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/platform_error.h"

// Function-like macros of curses would rewrite calls such as screen.clear().
#define NCURSES_NOMACROS
#include <curses.h>

namespace {
// curses names two of its key codes like the suite's own key constants;
// keep its values under other names and give the names back.
constexpr int CURSES_KEY_BACKSPACE = KEY_BACKSPACE;
constexpr int CURSES_KEY_ENTER = KEY_ENTER;
}  // namespace
#undef KEY_BACKSPACE
#undef KEY_ENTER

namespace firedesk {
namespace {

constexpr int MINIMUM_ROWS = Screen::ROWS;
constexpr int MINIMUM_COLUMNS = Screen::COLUMNS;

// The signals after which the terminal is given back before the process
// ends. Ctrl+C does not raise SIGINT in raw mode, but a SIGINT sent from
// outside must not leave the terminal raw either.
constexpr std::array<int, 4> RESTORED_SIGNALS = {SIGTERM, SIGHUP, SIGQUIT, SIGINT};

// What the emergency paths (signals, std::terminate, exit) need to give the
// terminal back without calling into curses, which is not safe in a signal
// handler: the terminal modes from before curses took over, and the bytes
// that leave the full-screen mode, prepared while curses was usable.
struct Emergency {
  std::atomic<bool> active{false};
  int tty = -1;
  termios shell_modes{};
  std::array<char, 512> bytes{};
  std::size_t length = 0;
};

Emergency emergency;
SCREEN* curses_screen = nullptr;
bool terminal_exists = false;
std::array<struct sigaction, RESTORED_SIGNALS.size()> previous_actions{};
std::array<bool, RESTORED_SIGNALS.size()> handler_installed{};
std::terminate_handler previous_terminate = nullptr;
bool exit_hook_registered = false;

static_assert(std::atomic<bool>::is_always_lock_free, "the restore flag is read in signal handlers");

// Gives the terminal back, at most once, using only async-signal-safe calls.
void restore_in_emergency() {
  if (!emergency.active.exchange(false)) return;
  std::size_t written = 0;
  while (written < emergency.length) {
    const ssize_t n = ::write(emergency.tty, emergency.bytes.data() + written, emergency.length - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the terminal is gone (hang-up): nothing more to do
    written += static_cast<std::size_t>(n);
  }
  ::tcsetattr(emergency.tty, TCSANOW, &emergency.shell_modes);
}

extern "C" void restore_and_raise_again(int signal_number) {
  const int saved_errno = errno;
  restore_in_emergency();
  // SA_RESETHAND has put back the default action; the signal raised here is
  // delivered when the handler returns and ends the process as it would have.
  ::raise(signal_number);
  errno = saved_errno;
}

[[noreturn]] void restore_and_terminate() {
  restore_in_emergency();
  if (previous_terminate != nullptr) previous_terminate();
  std::abort();
}

extern "C" void restore_at_exit() { restore_in_emergency(); }

// Appends a terminfo string to the emergency bytes, without its padding
// specifications ("$<5>"), which only tputs understands.
void append_capability(const char* name) {
  const char* value = ::tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      if (const char* end = std::strchr(p, '>'); end != nullptr) {
        p = end;
        continue;
      }
    }
    if (emergency.length < emergency.bytes.size()) emergency.bytes[emergency.length++] = *p;
  }
}

void prepare_emergency_bytes() {
  emergency.length = 0;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) append_capability(name);
}

// Holds the restoring signals back while the terminal changes hands, so that
// a signal never finds it half taken over or half given back.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal_number : RESTORED_SIGNALS) sigaddset(&held, signal_number);
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

void install_signal_handlers() {
  for (std::size_t i = 0; i < RESTORED_SIGNALS.size(); ++i) {
    handler_installed[i] = false;
    if (sigaction(RESTORED_SIGNALS[i], nullptr, &previous_actions[i]) != 0) continue;
    // A signal that was ignored (nohup) or already handled stays so.
    if (previous_actions[i].sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = restore_and_raise_again;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    handler_installed[i] = sigaction(RESTORED_SIGNALS[i], &action, nullptr) == 0;
  }
}

void remove_signal_handlers() {
  for (std::size_t i = 0; i < RESTORED_SIGNALS.size(); ++i) {
    if (handler_installed[i]) sigaction(RESTORED_SIGNALS[i], &previous_actions[i], nullptr);
    handler_installed[i] = false;
  }
}

// Leaves curses and frees its screen; the terminal is in its own modes again.
void end_curses() {
  ::endwin();
  ::delscreen(curses_screen);
  curses_screen = nullptr;
}

bool large_enough() { return ::getmaxy(stdscr) >= MINIMUM_ROWS && ::getmaxx(stdscr) >= MINIMUM_COLUMNS; }

// The next key code from curses. A read interrupted by a signal is retried;
// a keyboard that cannot be read any more (the terminal went away) throws.
int next_code() {
  for (;;) {
    errno = 0;
    const int code = ::wgetch(stdscr);
    if (code != ERR) return code;
    if (errno == EINTR) continue;
    throw PlatformError("keyboard", errno != 0 ? std::strerror(errno) : "the terminal sends no more keys");
  }
}

// The key the suite receives for a curses key code; nothing for the keys it
// has no use for.
std::optional<Key> key_for_code(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(10)) return function_key(code - KEY_F0);
  switch (code) {
    case KEY_UP:
      return Key::extended(SCAN_UP);
    case KEY_DOWN:
      return Key::extended(SCAN_DOWN);
    case KEY_LEFT:
      return Key::extended(SCAN_LEFT);
    case KEY_RIGHT:
      return Key::extended(SCAN_RIGHT);
    // The keypad's corner keys, and the Find and Select keys that VT220-style
    // keyboards send for Home and End.
    case KEY_HOME:
    case KEY_A1:
    case KEY_FIND:
      return Key::extended(SCAN_HOME);
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT:
      return Key::extended(SCAN_END);
    case KEY_PPAGE:
    case KEY_A3:
      return Key::extended(SCAN_PAGE_UP);
    case KEY_NPAGE:
    case KEY_C3:
      return Key::extended(SCAN_PAGE_DOWN);
    case KEY_IC:
      return Key::extended(SCAN_INSERT);
    case KEY_DC:
      return Key::extended(SCAN_DELETE);
    // Terminals send backspace as DEL or as Ctrl+H, or curses knows it.
    case CURSES_KEY_BACKSPACE:
    case 127:
    case 8:
      return Key::plain(KEY_BACKSPACE);
    case CURSES_KEY_ENTER:
    case '\r':
    case '\n':
      return Key::plain(KEY_ENTER);
    default:
      break;
  }
  // A zero character would read as the start of an extended key.
  if (code >= 1 && code <= 255) return Key::plain(static_cast<unsigned char>(code));
  return std::nullopt;
}

struct KeySequence {
  const char* bytes;
  int code;
};

// What common terminals send for the keys the suite uses. A terminal whose
// terminfo entry does not match what it sends (tmux or PuTTY run under TERM
// xterm send "ESC [ 1 ~" for Home; the Linux console sends "ESC [ [ A" for
// F1) would otherwise deliver the bytes of the sequence as keys.
const std::array<KeySequence, 44> COMMON_KEY_SEQUENCES = {{
    {"\033OP", KEY_F(1)},   {"\033OQ", KEY_F(2)},   {"\033OR", KEY_F(3)},    {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)},  {"\033[14~", KEY_F(4)},
    {"\033[[A", KEY_F(1)},  {"\033[[B", KEY_F(2)},  {"\033[[C", KEY_F(3)},   {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},  {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)},  {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)}, {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)}, {"\033[A", KEY_UP},
    {"\033[B", KEY_DOWN},   {"\033[C", KEY_RIGHT},  {"\033[D", KEY_LEFT},    {"\033OA", KEY_UP},
    {"\033OB", KEY_DOWN},   {"\033OC", KEY_RIGHT},  {"\033OD", KEY_LEFT},    {"\033[1~", KEY_HOME},
    {"\033[7~", KEY_HOME},  {"\033[H", KEY_HOME},   {"\033OH", KEY_HOME},    {"\033[4~", KEY_END},
    {"\033[8~", KEY_END},   {"\033[F", KEY_END},    {"\033OF", KEY_END},     {"\033[2~", KEY_IC},
    {"\033[3~", KEY_DC},    {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},  {"\033[E", KEY_B2},
    {"\033OE", KEY_B2},     {"\033[G", KEY_B2},     {"\033[Z", KEY_BTAB},    {"\033OM", CURSES_KEY_ENTER},
}};

// Teaches curses the common sequences its terminfo entry leaves out. A
// sequence the entry already gives a meaning, or one that would clash with
// one of its sequences, is left as the entry has it.
void add_common_key_sequences() {
  for (const KeySequence& sequence : COMMON_KEY_SEQUENCES) {
    if (::key_defined(sequence.bytes) == 0) ::define_key(sequence.bytes, sequence.code);
  }
}

chtype glyph(const Cell& cell) {
  if (cell.attribute == Attribute::hidden) return static_cast<chtype>(' ');
  const auto c = static_cast<unsigned char>(cell.character);
  // The screen holds bytes; what is no printable ASCII would upset the
  // terminal, so it shows as a question mark.
  chtype shown = (c >= 32 && c < 127) ? static_cast<chtype>(c) : static_cast<chtype>('?');
  if (cell.attribute == Attribute::blinking_reverse) shown |= A_BLINK | A_REVERSE;
  return shown;
}

}  // namespace

NcursesTerminal::NcursesTerminal() {
  if (terminal_exists) throw std::logic_error("only one NcursesTerminal may exist at a time");
  if (::isatty(STDIN_FILENO) != 1 || ::isatty(STDOUT_FILENO) != 1) {
    throw PlatformError("terminal", "standard input and output must be a terminal (a run without one takes --keys)");
  }
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') throw PlatformError("terminal", "TERM is not set");

  SignalsHeld held;
  // curses sets the modes of the terminal it writes to.
  emergency.tty = STDOUT_FILENO;
  if (::tcgetattr(emergency.tty, &emergency.shell_modes) != 0) throw PlatformError::from_errno("terminal");
  // Ours go in before curses starts: curses puts in handlers of its own for
  // the signals it finds at their default, and those end with status 1.
  install_signal_handlers();
  try {
    std::fflush(stdout);
    curses_screen = ::newterm(type, stdout, stdin);
    if (curses_screen == nullptr) {
      throw PlatformError("terminal", std::string("the terminal type \"") + type + "\" is not known");
    }
    ::set_term(curses_screen);
    if (!large_enough()) {
      const std::string size = std::to_string(::getmaxx(stdscr)) + " x " + std::to_string(::getmaxy(stdscr));
      end_curses();
      throw PlatformError("terminal", "it is " + size + "; firedesk needs at least 80 columns by 25 rows");
    }
  } catch (...) {
    remove_signal_handlers();
    throw;
  }

  ::raw();
  ::noecho();
  ::nonl();
  ::intrflush(stdscr, FALSE);
  ::keypad(stdscr, TRUE);
  ::meta(stdscr, TRUE);
  add_common_key_sequences();
  // Esc alone must not wait long for the rest of an escape sequence.
  ::set_escdelay(25);
  ::werase(stdscr);

  prepare_emergency_bytes();
  previous_terminate = std::set_terminate(restore_and_terminate);
  if (!exit_hook_registered) exit_hook_registered = std::atexit(restore_at_exit) == 0;
  emergency.active = true;
  terminal_exists = true;
}

NcursesTerminal::~NcursesTerminal() {
  SignalsHeld held;
  emergency.active = false;
  end_curses();
  remove_signal_handlers();
  std::set_terminate(previous_terminate);
  previous_terminate = nullptr;
  terminal_exists = false;
}

void NcursesTerminal::present() {
  const Screen& shown = screen();
  for (int row = 1; row <= Screen::ROWS; ++row) {
    for (int column = 1; column <= Screen::COLUMNS; ++column) {
      const Cell& cell = shown.cell(row, column);
      if (drawn_valid_ && drawn_.cell(row, column) == cell) continue;
      // Writing the bottom right cell reports an error because the cursor
      // cannot move past it, but the cell is written.
      ::mvwaddch(stdscr, row - 1, column - 1, glyph(cell));
    }
  }
  drawn_ = shown;
  drawn_valid_ = true;

  const int visibility = shown.cursor_state() == CursorState::hidden ? 0 : 2;
  if (visibility != cursor_visibility_) {
    // Not every terminal has a "very visible" cursor; the normal one will do.
    if (::curs_set(visibility) == ERR && visibility == 2) ::curs_set(1);
    cursor_visibility_ = visibility;
  }
  ::wmove(stdscr, shown.cursor_row() - 1, shown.cursor_column() - 1);
  ::wrefresh(stdscr);
}

Key NcursesTerminal::read_key() {
  present();
  for (;;) {
    const int code = next_code();
    if (code == KEY_RESIZE) {
      handle_resize();
      continue;
    }
    if (const std::optional<Key> key = key_for_code(code)) return *key;
  }
}

void NcursesTerminal::handle_resize() {
  while (!large_enough()) {
    const std::string notice = "THE TERMINAL IS " + std::to_string(::getmaxx(stdscr)) + " X " +
                               std::to_string(::getmaxy(stdscr)) + "; FIREDESK NEEDS 80 X 25";
    ::werase(stdscr);
    ::mvwaddnstr(stdscr, 0, 0, notice.c_str(), ::getmaxx(stdscr));
    ::curs_set(0);
    cursor_visibility_ = 0;
    ::wrefresh(stdscr);
    drawn_valid_ = false;
    // Keys typed at a screen that cannot be seen are dropped.
    while (next_code() != KEY_RESIZE) {
    }
  }
  // Whatever the terminal showed outside the 25 x 80 corner goes.
  ::werase(stdscr);
  ::clearok(curscr, TRUE);
  drawn_valid_ = false;
  present();
}

void NcursesTerminal::beep() { ::beep(); }

}  // namespace firedesk
