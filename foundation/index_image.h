#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/index_file.h"
#include "foundation/record_image.h"

namespace firedesk {

// An index file (.IDX, .RDX) held in memory, entry 1 first, for passes that
// look many keys up in it.
class IndexImage {
 public:
  IndexImage() = default;
  // `entries` holds entries for keys of `key_length` characters
  // (std::invalid_argument otherwise).
  IndexImage(RecordImage entries, std::size_t key_length);
  static IndexImage read(RecordFile& index, std::size_t key_length);

  std::uint32_t entry_count() const { return entries_.record_count(); }
  const std::string& name() const { return entries_.name(); }
  IndexEntry entry(std::uint32_t entry_number) const;

  // find_index_entry over entries 1 to `entry_count` (the count kept for
  // the file, not its length), probe for probe. An index shorter than its
  // count, or a found entry without a record number, is a PlatformError.
  IndexSearchResult find(std::uint32_t entry_count, std::string_view key) const;

  // The entries that a front-to-back scan for a key prefix takes: entries
  // whose first `prefix.size()` characters are below it are passed, the
  // first entry above it ends the scan, and every entry equal to it before
  // that is taken, in index order. In a sorted index these are simply the
  // entries that begin with the prefix. All prefixes asked for must have
  // one length; the first call prepares the index for it (n log n) and each
  // call after costs log n plus the entries it returns.
  std::vector<std::uint32_t> scan(std::string_view prefix) const;

 private:
  std::string_view key_prefix(std::uint32_t entry_number, std::size_t length) const;
  void prepare_scan(std::size_t length) const;

  RecordImage entries_;
  std::size_t key_length_ = 0;

  // For scan(): the highest prefix among entries 1 to i, and the entries
  // ordered by prefix, then by position.
  mutable std::size_t scan_length_ = 0;
  mutable std::vector<std::string_view> highest_prefix_so_far_;
  mutable std::vector<std::uint32_t> entries_by_prefix_;
};

}  // namespace firedesk
