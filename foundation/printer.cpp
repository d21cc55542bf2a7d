#include "foundation/printer.h"

#include <algorithm>

#include "foundation/text.h"

namespace firedesk {

void Printer::print(std::string_view text) {
  sink_.write(text);
  // Only what follows the last line end counts: the text is scanned once,
  // from its end, instead of counting every character.
  for (std::size_t i = text.size(); i > 0; --i) {
    const char c = text[i - 1];
    if (c == '\n' || c == '\r' || c == FORM_FEED) {
      column_ = 1 + static_cast<int>(text.size() - i);
      return;
    }
  }
  column_ += static_cast<int>(text.size());
}

void Printer::move_to_column(int column) {
  if (column < 1) column = 1;
  if (column_ > column) new_line();
  while (column_ < column) {
    const std::size_t blanks = std::min(static_cast<std::size_t>(column - column_), BLANKS80.size());
    print(BLANKS80.substr(0, blanks));
  }
}

void Printer::end_job() {
  sink_.end_job();
  column_ = 1;
}

}  // namespace firedesk
