#include "foundation/index_image.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/platform_error.h"

namespace firedesk {

IndexImage::IndexImage(RecordImage entries, std::size_t key_length)
    : entries_(std::move(entries)), key_length_(key_length) {
  if (entries_.record_length() != index_record_length(key_length_)) {
    throw std::invalid_argument(entries_.name() + " has records of " + std::to_string(entries_.record_length()) +
                                " bytes, not index entries for keys of " + std::to_string(key_length_));
  }
}

IndexImage IndexImage::read(RecordFile& index, std::size_t key_length) {
  return IndexImage(RecordImage::read(index), key_length);
}

IndexEntry IndexImage::entry(std::uint32_t entry_number) const {
  return decode_index_entry(entries_.required_record(entry_number), key_length_);
}

IndexSearchResult IndexImage::find(std::uint32_t entry_count, std::string_view key) const {
  const IndexSearchResult result = find_index_entry(entry_count, key, [&](std::uint32_t entry_number) {
    if (entry_number > entries_.record_count()) {
      throw PlatformError("index " + name(), "shorter than its entry count (entry " + std::to_string(entry_number) +
                                                 " of " + std::to_string(entry_count) + " is missing; the file holds " +
                                                 std::to_string(entries_.record_count()) + ")");
    }
    return entry(entry_number);
  });
  if (result.found && result.record_number == 0) {
    throw PlatformError("index " + name(), "the entry for key \"" + std::string(key) + "\" holds no record number");
  }
  return result;
}

std::string_view IndexImage::key_prefix(std::uint32_t entry_number, std::size_t length) const {
  return entries_.required_record(entry_number).substr(0, length);
}

void IndexImage::prepare_scan(std::size_t length) const {
  if (length == 0 || length > key_length_) {
    throw std::invalid_argument("a scan prefix of " + std::to_string(length) + " characters in " + name());
  }
  if (scan_length_ == length) return;
  if (scan_length_ != 0) throw std::logic_error("scans of two prefix lengths over " + name());
  const std::uint32_t count = entry_count();
  highest_prefix_so_far_.clear();
  highest_prefix_so_far_.reserve(count);
  for (std::uint32_t i = 1; i <= count; ++i) {
    std::string_view prefix = key_prefix(i, length);
    highest_prefix_so_far_.push_back(i == 1 ? prefix : std::max(highest_prefix_so_far_.back(), prefix));
  }
  entries_by_prefix_.resize(count);
  std::iota(entries_by_prefix_.begin(), entries_by_prefix_.end(), 1U);
  std::stable_sort(entries_by_prefix_.begin(), entries_by_prefix_.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return key_prefix(a, length) < key_prefix(b, length); });
  scan_length_ = length;
}

std::vector<std::uint32_t> IndexImage::scan(std::string_view prefix) const {
  prepare_scan(prefix.size());
  // The scan ends at the first entry above the prefix, which is the first
  // position where the highest prefix so far is above it.
  const auto end_of_scan = std::upper_bound(highest_prefix_so_far_.begin(), highest_prefix_so_far_.end(), prefix);
  const std::uint32_t entries_scanned = static_cast<std::uint32_t>(end_of_scan - highest_prefix_so_far_.begin());
  const std::size_t length = prefix.size();
  const auto first = std::lower_bound(
      entries_by_prefix_.begin(), entries_by_prefix_.end(), prefix,
      [&](std::uint32_t entry_number, std::string_view value) { return key_prefix(entry_number, length) < value; });
  const auto last = std::upper_bound(
      first, entries_by_prefix_.end(), prefix,
      [&](std::string_view value, std::uint32_t entry_number) { return value < key_prefix(entry_number, length); });
  std::vector<std::uint32_t> taken;
  for (auto it = first; it != last && *it <= entries_scanned; ++it) taken.push_back(*it);
  return taken;
}

}  // namespace firedesk
