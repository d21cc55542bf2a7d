#include "foundation/numeric_field.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/field_editors.h"
#include "foundation/function_keys.h"
#include "foundation/key.h"
#include "foundation/text.h"

namespace firedesk {
namespace {

enum class Width { single, double_precision };

struct Layout {
  int row;
  int column;
  int length;
  double minimum;
  double maximum;
  int decimals;
};

// The digits' text read as a number. The typed buffer holds digits only; the
// default's text may also carry a sign, a point or an exponent. The buffer
// can be as long as the field (up to 80 digits), so it is read as a double,
// never as an integer that could overflow.
std::optional<double> read_number(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The text the field is redisplayed with: a mask of L - P digit positions, a
// point and P digit positions (the part of MASK_FIELD around its point), the
// value rounded half away from zero as the masks print it. A value that needs
// more integer positions than the mask has, a sign included, is written in
// full after a percent sign.
std::string display_text(double value, int length, int decimals) {
  const double scaled = std::round(std::fabs(value) * std::pow(10.0, decimals));
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", scaled);
  std::string all = digits;
  if (static_cast<int>(all.size()) <= decimals) all.insert(0, static_cast<std::size_t>(decimals) + 1 - all.size(), '0');
  const std::string fraction = all.substr(all.size() - static_cast<std::size_t>(decimals));
  std::string whole = (value < 0 ? "-" : "") + all.substr(0, all.size() - static_cast<std::size_t>(decimals));
  const int positions = length - decimals;
  // A lone zero before the point is left out when the mask has no room for it.
  if (decimals > 0 && static_cast<int>(whole.size()) > positions && whole.back() == '0' &&
      all.size() == static_cast<std::size_t>(decimals) + 1) {
    whole.pop_back();
  }
  const std::string point = decimals > 0 ? "." + fraction : "";
  if (static_cast<int>(whole.size()) > positions) return "%" + whole + point;
  return std::string(static_cast<std::size_t>(positions) - whole.size(), ' ') + whole + point;
}

// The default as digits for the range check. With P > 0 the typed digits
// stand for the value times 10 to the P, so the default is scaled and rounded
// the same way; Enter then keeps the default's value.
std::string default_digits(Console& console, double default_value, int decimals) {
  const double scaled = decimals > 0 ? std::round(default_value * std::pow(10.0, decimals)) : default_value;
  return number_to_text(static_cast<float>(scaled), console.edition(), Precision::single);
}

// The editor both precisions share. Returns the field's result: the accepted
// value, or the default when a function key ended the field (or, for the
// double editor, Enter with nothing typed).
double enter_number(Console& console, const Layout& field, double default_value, Width width) {
  require_field_on_row(field.row, field.column, field.length);
  if (field.decimals < 0 || field.decimals > field.length) {
    throw std::out_of_range("a numeric field of " + std::to_string(field.length) + " digits cannot have " +
                            std::to_string(field.decimals) + " decimals");
  }
  Screen& screen = console.screen();
  console.field_exit_code = EXIT_ENTER;
  screen.set_cursor(CursorState::block);
  std::string buffer;
  const auto to_entry_position = [&] { screen.move_to(field.row, field.column + static_cast<int>(buffer.size())); };
  to_entry_position();

  for (;;) {
    const Key key = console.read_key();
    if (const auto exit_code = function_key_exit_code(key)) {
      console.field_exit_code = *exit_code;
      return default_value;
    }
    if (key.is_extended()) continue;
    const unsigned char c = key.character;

    bool backed_out = false;
    std::string candidate;
    if (c == KEY_BACKSPACE) {
      if (!buffer.empty()) {
        buffer.pop_back();
        to_entry_position();
        continue;
      }
      console.field_exit_code = EXIT_BACK;
      backed_out = true;
      const double taken = width == Width::double_precision ? static_cast<float>(default_value) : default_value;
      candidate = default_digits(console, taken, width == Width::single ? field.decimals : 0);
    } else if (c == KEY_ENTER || c == '-') {
      if (c == '-') {
        screen.write(std::string(1, static_cast<char>(c)));
        to_entry_position();
        console.field_exit_code = EXIT_MINUS;
      }
      if (buffer.empty() && width == Width::double_precision) {
        console.field_exit_code = EXIT_ENTER;
        return default_value;
      }
      candidate = buffer.empty() ? default_digits(console, default_value, field.decimals) : buffer;
    } else if (c >= 32) {
      screen.write(std::string(1, static_cast<char>(c)));
      if (c >= '0' && c <= '9') buffer.push_back(static_cast<char>(c));
      if (static_cast<int>(buffer.size()) < field.length || c < '0' || c > '9') {
        to_entry_position();
        continue;
      }
      candidate = buffer;
    } else {
      continue;
    }

    const std::optional<double> number = read_number(candidate);
    if (!number || *number < field.minimum || *number > field.maximum) {
      buffer.clear();
      to_entry_position();
      continue;
    }
    if (backed_out) step_back_field_index(console);
    double value = width == Width::single ? *number / std::pow(10.0, field.decimals) : *number;
    if (console.field_exit_code == EXIT_MINUS) value = -value;
    if (width == Width::single) value = static_cast<float>(value);
    screen.set_cursor(CursorState::block);
    write_within_row(screen, field.row, field.decimals > 0 ? field.column - 1 : field.column,
                     display_text(value, field.length, field.decimals));
    return value;
  }
}

}  // namespace

void enter_numeric_field(Console& console, NumericField& field) {
  const Layout layout{field.row, field.column, field.length, field.minimum, field.maximum, field.decimals};
  const auto value = static_cast<float>(enter_number(console, layout, field.default_value, Width::single));
  field.result = value;
  field.default_value = value;
}

void enter_double_field(Console& console, DoubleField& field) {
  const Layout layout{field.row, field.column, field.length, field.minimum, field.maximum, field.decimals};
  const double value = enter_number(console, layout, field.default_value, Width::double_precision);
  field.result = value;
  field.default_value = value;
}

}  // namespace firedesk
