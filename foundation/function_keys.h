#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "foundation/key.h"

namespace firedesk {

// Exit codes that every field editor leaves in `field_exit_code`.
inline constexpr int16_t EXIT_ENTER = 0;   // completed: Enter, Tab, or the field filled up
inline constexpr int16_t EXIT_MINUS = -1;  // numeric editors: the minus key ended the field
inline constexpr int16_t EXIT_BACK = 8;    // backspace at the first position: previous field
inline constexpr int16_t EXIT_F1 = 11;
inline constexpr int16_t EXIT_F2 = 12;
inline constexpr int16_t EXIT_F3 = 13;
inline constexpr int16_t EXIT_F4 = 14;
inline constexpr int16_t EXIT_F5 = 15;
inline constexpr int16_t EXIT_F6 = 16;
inline constexpr int16_t EXIT_F7 = 17;
inline constexpr int16_t EXIT_F8 = 18;
inline constexpr int16_t EXIT_F9 = 19;
inline constexpr int16_t EXIT_F10 = 20;
inline constexpr int16_t EXIT_CTRL_W = 21;

// The character each of F1 to F10 delivers once the table is installed.
// Character 5 is skipped: F5 delivers 6, so Ctrl+E stays an ordinary key.
inline constexpr std::array<unsigned char, 10> FUNCTION_KEY_CHARACTERS = {1, 2, 3, 4, 6, 14, 15, 17, 20, 21};
inline constexpr unsigned char CHARACTER_CTRL_W = 23;

// The exit code a key ends a field with when it is one of the function-key
// characters (F1 to F10, and Ctrl+W when `with_ctrl_w`); nothing otherwise.
std::optional<int16_t> function_key_exit_code(Key key, bool with_ctrl_w = true);

// The key a program receives for a key read from the keyboard: with the
// table installed, the extended keys of F1 to F10 become their characters.
Key translate_function_key(Key key);

}  // namespace firedesk
