#include "foundation/text_line.h"

#include <algorithm>
#include <string_view>

#include "foundation/field_editors.h"
#include "foundation/function_keys.h"
#include "foundation/key.h"
#include "foundation/text.h"

namespace firedesk {
namespace {

constexpr std::string_view TEXT_LINE_INDICATOR = "TEXT LINE";
constexpr std::string_view INSERT_INDICATOR = "INSERT ON";
constexpr std::string_view INDICATOR_BLANKS = "         ";

void show_indicator(Screen& screen, std::string_view text, Attribute attribute) {
  screen.move_to(2, 1);
  screen.set_attribute(attribute);
  screen.write(text);
  screen.set_attribute(Attribute::normal);
}

}  // namespace

void enter_text_line(Console& console, TextLine& line) {
  require_field_on_row(line.row, line.column, line.width);
  Screen& screen = console.screen();
  const auto width = static_cast<std::size_t>(line.width);
  // The line shown with underscores over its unused columns. An entry text
  // longer than the line shows as far as the line reaches.
  const auto underscored = [&](std::string_view text) {
    return pad_with_underscores(text.substr(0, width), line.width);
  };
  const auto rewrite = [&](std::string_view text) {
    screen.set_cursor(CursorState::hidden);
    screen.move_to(line.row, line.column);
    screen.write(text.substr(0, width));
  };
  const auto erase_indicator = [&] { show_indicator(screen, INDICATOR_BLANKS, Attribute::normal); };
  const auto finish = [&](std::string result, int16_t exit_code) {
    line.result = std::move(result);
    console.field_exit_code = exit_code;
  };

  show_indicator(screen, TEXT_LINE_INDICATOR, Attribute::blinking_reverse);
  if (console.field_exit_code == EXIT_BACK) rewrite(underscored(line.text));
  console.field_exit_code = EXIT_ENTER;
  bool insert_mode = false;
  std::size_t p = 1;
  std::string x = line.text;

  for (;;) {
    screen.set_cursor(CursorState::block);
    screen.move_to(line.row, line.column + static_cast<int>(p) - 1);
    const Key key = console.read_key();
    if (!key.is_extended() && key.character >= 32) {
      // The line never falls short of the cursor (the right arrow extends it
      // by a blank), so the typed character lands at the cursor.
      if (x.size() < p - 1) x.resize(p - 1, ' ');
      const std::size_t kept_from = insert_mode ? p - 1 : std::min(p, x.size());
      x = x.substr(0, p - 1) + static_cast<char>(key.character) + x.substr(kept_from);
      if (x.size() > width) x.resize(width);
      ++p;
      const bool text_after_cursor = p <= x.size() && x.find_first_not_of(' ', p - 1) != std::string::npos;
      rewrite(text_after_cursor ? underscored(x)
                                : x.substr(0, p - 1) + std::string(width - std::min(width, p - 1), '_'));
      if (p == width) console.beep();
      if (p > width) {
        erase_indicator();
        finish(x, EXIT_ENTER);
        return;
      }
      continue;
    }
    const unsigned char code = key.is_extended() ? key.scan_code : key.character;
    if ((!key.is_extended() && code == KEY_BACKSPACE) || (key.is_extended() && code == SCAN_LEFT)) {
      --p;
      insert_mode = false;
      show_indicator(screen, TEXT_LINE_INDICATOR, Attribute::normal);
      if (p == 0) {
        step_back_field_index(console);
        rewrite(underscored(line.text));
        erase_indicator();
        finish(line.text, EXIT_BACK);
        return;
      }
    } else if (key.is_extended() && code == SCAN_RIGHT) {
      insert_mode = false;
      show_indicator(screen, TEXT_LINE_INDICATOR, Attribute::normal);
      ++p;
      if (p > width) {
        p = width;
        console.beep();
        if (x.size() > width) x.resize(width);
        erase_indicator();
        finish(x, EXIT_ENTER);
        return;
      }
      if (x.size() < p - 1) x.push_back(' ');
    } else if (key.is_extended() && code == SCAN_DELETE) {
      if (p <= x.size()) x.erase(p - 1, 1);
      rewrite(underscored(x));
      insert_mode = false;
      show_indicator(screen, TEXT_LINE_INDICATOR, Attribute::normal);
    } else if (key.is_extended() && code == SCAN_INSERT) {
      insert_mode = true;
      show_indicator(screen, INSERT_INDICATOR, Attribute::blinking_reverse);
    } else if (!key.is_extended() && code == KEY_ENTER) {
      erase_indicator();
      if (p == 1) {
        rewrite(line.text);
        finish(line.text, EXIT_ENTER);
      } else {
        std::string cut = x.substr(0, std::min(p - 1, x.size()));
        rewrite(pad_right(cut, line.width));
        finish(std::move(cut), EXIT_ENTER);
      }
      return;
    } else if (!key.is_extended() && code == KEY_TAB) {
      erase_indicator();
      finish(x, EXIT_ENTER);
      return;
    } else if (const auto exit_code = function_key_exit_code(key, /*with_ctrl_w=*/false)) {
      rewrite(line.text);
      erase_indicator();
      finish(line.text, *exit_code);
      return;
    }
  }
}

}  // namespace firedesk
