#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/text.h"

namespace firedesk {

// Print output laid out in memory exactly as the Printer lays it out: text,
// moves to a column with blanks (past the column, on at that column of the
// next line), line ends, the column counted from the last line feed,
// carriage return or form feed. A report builds a whole block of lines here
// and hands it to the printer in one print(), with the same bytes as the
// calls made one by one, at a fraction of their cost. One buffer reused for
// every block keeps its storage, so the blocks cost no allocation.
class PrintBuffer {
 public:
  // Empties the buffer; what follows starts at `column` (from 1), where the
  // printer stands: pass printer.column().
  void start(int column) {
    size_ = 0;
    line_start_ = 1 - static_cast<std::ptrdiff_t>(column < 1 ? 1 : column);
  }

  // As Printer::print, Printer::new_line and Printer::move_to_column.
  void print(std::string_view text) {
    if (text.empty()) return;
    char* const at = room_for(text.size());
    std::memcpy(at, text.data(), text.size());
    if (may_hold_line_end(text)) note_line_ends(at, text.size());
  }
  void new_line() {
    *room_for(1) = '\n';
    line_start_ = static_cast<std::ptrdiff_t>(size_);
  }
  void move_to_column(int column);
  // The value through a print mask (format_with_mask), without a string of
  // its own.
  void print_with_mask(double value, std::string_view mask);

  // The column the next character prints in, from 1.
  int column() const { return static_cast<int>(static_cast<std::ptrdiff_t>(size_) - line_start_) + 1; }
  // The block built since start().
  std::string_view text() const { return std::string_view(storage_.data(), size_); }

 private:
  // Where `count` more bytes go; they count as written.
  char* room_for(std::size_t count) {
    if (size_ + count > storage_.size()) grow(size_ + count);
    char* at = storage_.data() + size_;
    size_ += count;
    return at;
  }
  void grow(std::size_t needed);
  // Line feed, carriage return and form feed are the only characters up to
  // 13 that reset the column: a text with none of those low characters, as
  // nearly every text is, needs no closer look.
  static bool may_hold_line_end(std::string_view text) {
    for (const char c : text) {
      if (static_cast<unsigned char>(c) <= '\r') return true;
    }
    return false;
  }
  // The column starts again after the last line end of the `count` bytes at `at`.
  void note_line_ends(const char* at, std::size_t count);

  // The block is storage_'s first size_ bytes; the rest is room kept for
  // the next blocks.
  std::string storage_;
  std::size_t size_ = 0;
  // Where column 1 of the current line is (or would be) in the storage; the
  // column is counted from it, with no scan.
  std::ptrdiff_t line_start_ = 0;
  std::string number_;  // a masked number on its way into the block
};

}  // namespace firedesk
