#include "foundation/text_field.h"

#include <string_view>

#include "foundation/field_editors.h"
#include "foundation/function_keys.h"
#include "foundation/key.h"

namespace firedesk {
namespace {

enum class Visibility { shown, hidden };

void enter_text(Console& console, TextField& field, Visibility visibility) {
  require_field_on_row(field.row, field.column, field.length);
  Screen& screen = console.screen();
  const Attribute text_attribute = visibility == Visibility::hidden ? Attribute::hidden : Attribute::normal;
  const auto write_text = [&](std::string_view text) {
    screen.set_attribute(text_attribute);
    screen.write(text);
    screen.set_attribute(Attribute::normal);
  };
  console.field_exit_code = EXIT_ENTER;
  screen.set_cursor(visibility == Visibility::hidden ? CursorState::hidden : CursorState::block);
  std::string buffer;
  const auto to_entry_position = [&] { screen.move_to(field.row, field.column + static_cast<int>(buffer.size())); };
  // A default wider than the field is kept whole as the result, but only the
  // field's own columns show it, so that it never runs over the next prompt.
  const auto show_default = [&] {
    screen.move_to(field.row, field.column);
    write_text(std::string_view(field.default_value).substr(0, static_cast<std::size_t>(field.length)));
    field.result = field.default_value;
  };
  const auto finish = [&] {
    screen.move_to(field.row, field.column);
    write_text(buffer);
    screen.write(std::string(static_cast<std::size_t>(field.length) - buffer.size(), ' '));
    field.result = buffer;
    field.default_value = buffer;
  };
  to_entry_position();

  for (;;) {
    const Key key = console.read_key();
    if (const auto exit_code = function_key_exit_code(key)) {
      console.field_exit_code = *exit_code;
      field.result = field.default_value;
      return;
    }
    if (key.is_extended()) continue;
    const unsigned char c = key.character;
    if (c == KEY_BACKSPACE) {
      if (!buffer.empty()) {
        buffer.pop_back();
        to_entry_position();
        continue;
      }
      console.field_exit_code = EXIT_BACK;
      step_back_field_index(console);
      show_default();
      return;
    }
    if (c == KEY_ENTER) {
      if (buffer.empty()) {
        show_default();
      } else {
        finish();
      }
      return;
    }
    if (c < 32) continue;
    write_text(std::string(1, static_cast<char>(c)));
    if (c <= 'z') {
      buffer.push_back(static_cast<char>(c));
      if (static_cast<int>(buffer.size()) == field.length) {
        finish();
        return;
      }
    }
    to_entry_position();
  }
}

}  // namespace

void enter_text_field(Console& console, TextField& field) { enter_text(console, field, Visibility::shown); }

void enter_hidden_field(Console& console, TextField& field) { enter_text(console, field, Visibility::hidden); }

char enter_yes_no(Console& console, int16_t row, int16_t column) {
  TextField answer{.row = row, .column = column, .length = 1, .default_value = {}, .result = {}};
  for (;;) {
    answer.default_value.clear();
    enter_text_field(console, answer);
    if (answer.result == "Y" || answer.result == "N") return answer.result[0];
  }
}

bool enter_data_correct(Console& console, int16_t row, int16_t column) {
  if (enter_yes_no(console, row, column) == 'Y') return true;
  console.field_index = 0;
  return false;
}

}  // namespace firedesk
