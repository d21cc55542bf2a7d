/*
 * Grows the storage and keeps the column right as blanks, text and masked numbers enter the block.
 * Bytes are placed through room_for(), which advances size_ before they are filled in.
 */
#include "foundation/print_buffer.h"

#include <algorithm>

#include "foundation/print_mask.h"

namespace firedesk {

void PrintBuffer::grow(std::size_t needed) {
  // At least doubling spares a run of small writes a resize each.
  storage_.resize(std::max({needed, 2 * storage_.size(), std::size_t{256}}));
}

void PrintBuffer::note_line_ends(const char* at, std::size_t count) {
  for (std::size_t i = count; i > 0; --i) {
    const char c = at[i - 1];
    if (c == '\n' || c == '\r' || c == FORM_FEED) {
      // size_ already counts the text: "AB\nCD" in an empty block gives 5 - 5 + 3 = 3, and
      // column() then 5 - 3 + 1 = 3.
      line_start_ = static_cast<std::ptrdiff_t>(size_ - count + i);
      return;
    }
  }
}

void PrintBuffer::move_to_column(int column) {
  if (column < 1) column = 1;
  if (this->column() > column) new_line();
  const int blanks = column - this->column();
  if (blanks > 0) std::memset(room_for(static_cast<std::size_t>(blanks)), ' ', static_cast<std::size_t>(blanks));
}

void PrintBuffer::print_with_mask(double value, std::string_view mask) {
  number_.clear();
  append_with_mask(number_, value, mask);
  // A masked number holds no line end.
  std::memcpy(room_for(number_.size()), number_.data(), number_.size());
}

}  // namespace firedesk
