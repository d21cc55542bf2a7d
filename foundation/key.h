#pragma once

namespace firedesk {

// One key as the programs receive it from the keyboard: an ordinary character
// (printable or control), or an extended key, which the PC keyboard delivers
// as a zero character followed by the key's scan code.
struct Key {
  unsigned char character = 0;  // 0 for an extended key
  unsigned char scan_code = 0;  // meaningful only for an extended key

  static constexpr Key plain(unsigned char c) { return Key{c, 0}; }
  static constexpr Key extended(unsigned char scan) { return Key{0, scan}; }
  constexpr bool is_extended() const { return character == 0; }
  constexpr bool operator==(const Key&) const = default;
};

// Control characters the editors and menus look for.
inline constexpr unsigned char KEY_BACKSPACE = 8;
inline constexpr unsigned char KEY_TAB = 9;
inline constexpr unsigned char KEY_ENTER = 13;
inline constexpr unsigned char KEY_ESCAPE = 27;

// PC scan codes of the extended keys.
inline constexpr unsigned char SCAN_F1 = 59;  // F1 to F10 are 59 to 68
inline constexpr unsigned char SCAN_HOME = 71;
inline constexpr unsigned char SCAN_UP = 72;
inline constexpr unsigned char SCAN_PAGE_UP = 73;
inline constexpr unsigned char SCAN_LEFT = 75;
inline constexpr unsigned char SCAN_RIGHT = 77;
inline constexpr unsigned char SCAN_END = 79;
inline constexpr unsigned char SCAN_DOWN = 80;
inline constexpr unsigned char SCAN_PAGE_DOWN = 81;
inline constexpr unsigned char SCAN_INSERT = 82;
inline constexpr unsigned char SCAN_DELETE = 83;

// The extended key of function key F1 to F10 as the keyboard sends it before
// the suite installs its function-key table.
constexpr Key function_key(int number) { return Key::extended(static_cast<unsigned char>(SCAN_F1 + number - 1)); }

}  // namespace firedesk
