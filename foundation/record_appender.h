#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/record_file.h"

namespace firedesk {

// Writes records one after another from the end of a record file, gathering
// them in memory and handing them to the file in large pieces, so that a
// pass that writes many small records costs few writes. `next_position` is
// the number the next record gets. Records still gathered are written by
// flush(), which a writer calls before it syncs, renames or closes the file;
// the destructor drops them, since a writer that never flushed has failed.
class RecordAppender {
 public:
  explicit RecordAppender(RecordFile& file);

  // The record must be exactly the file's record length
  // (std::invalid_argument).
  void append(std::string_view record);
  void flush();

  std::uint32_t next_position() const { return next_position_; }
  // The number of records written through this appender.
  std::uint32_t records_written() const { return next_position_ - first_position_; }

 private:
  RecordFile& file_;
  std::string pending_;
  std::uint32_t first_position_;
  std::uint32_t next_position_;
};

}  // namespace firedesk
