#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/record_file.h"

namespace firedesk {

// The records of a file held in memory, for a pass that takes records from
// all over a file (an index walk, a look-up per incident) without a read
// from the disk for each. A file is mapped into memory read-only rather than
// copied. Only whole records are held; a partial record at the end of the
// file is not one. Copies share the records.
class RecordImage {
 public:
  RecordImage() = default;
  // `records` holds whole records of `record_length` bytes; `name` is the
  // file's name for messages.
  RecordImage(std::string records, std::size_t record_length, std::string name);
  // The records of the file as it stands (PlatformError when it cannot be
  // read).
  static RecordImage read(RecordFile& file);

  std::size_t record_length() const { return record_length_; }
  std::uint32_t record_count() const { return count_; }
  const std::string& name() const { return name_; }

  // Record n (from 1), or nullopt beyond the end.
  std::optional<std::string_view> record(std::uint32_t record_number) const;
  // A record that must be there (one an index entry names): a missing one
  // is a PlatformError naming the record and the file.
  std::string_view required_record(std::uint32_t record_number) const;

 private:
  RecordImage(std::shared_ptr<const void> storage, std::string_view records, std::size_t record_length,
              std::string name);

  std::shared_ptr<const void> storage_;
  std::string_view records_;
  std::size_t record_length_ = 1;
  std::uint32_t count_ = 0;
  std::string name_;
};

}  // namespace firedesk
