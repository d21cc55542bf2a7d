#include "foundation/function_keys.h"

namespace firedesk {

std::optional<int16_t> function_key_exit_code(Key key, bool with_ctrl_w) {
  if (key.is_extended()) return std::nullopt;
  for (std::size_t i = 0; i < FUNCTION_KEY_CHARACTERS.size(); ++i) {
    if (key.character == FUNCTION_KEY_CHARACTERS[i]) return static_cast<int16_t>(EXIT_F1 + i);
  }
  if (with_ctrl_w && key.character == CHARACTER_CTRL_W) return EXIT_CTRL_W;
  return std::nullopt;
}

Key translate_function_key(Key key) {
  if (!key.is_extended()) return key;
  const int number = key.scan_code - SCAN_F1 + 1;
  if (number < 1 || number > static_cast<int>(FUNCTION_KEY_CHARACTERS.size())) return key;
  return Key::plain(FUNCTION_KEY_CHARACTERS[static_cast<std::size_t>(number - 1)]);
}

}  // namespace firedesk
