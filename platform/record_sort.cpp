#include "platform/record_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace firedesk {
namespace {

// The first pass distributes the records by their first two bytes, into
// buckets small enough that the rest of the sort of each stays in the cache.
constexpr std::size_t FIRST_DIGIT_BYTES = 2;

// Below this many records a bucket is put in order by insertion: a histogram
// of 256 counts would cost more than the few records it would place.
constexpr std::size_t INSERTION_SORT_LIMIT = 32;

// A word loaded from memory as a number whose order is the order of its
// bytes.
std::uint64_t big_endian(std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(word);
  return word;
}

// Records are a few words long: copied a word at a time in line, they cost
// less than a call to the library's memcpy.
void copy_record(char* to, const char* from, std::size_t record_length) {
  std::size_t at = 0;
  for (; at + 8 <= record_length; at += 8) std::memcpy(to + at, from + at, 8);
  for (; at < record_length; ++at) to[at] = from[at];
}

// Records [first, first + count) of the file, which agree on their first
// `depth` bytes.
struct Bucket {
  std::size_t first;
  std::size_t count;
  std::size_t depth;
};

// A most-significant-byte-first radix sort that moves the records where they
// lie (an American flag sort): one histogram of a byte position over a
// bucket, then each record swapped straight into the part of the bucket that
// holds its byte, then the same for each part on the next byte. Work waits
// on a list rather than in recursion, so records that agree on thousands of
// bytes cannot run the stack out.
class RecordSorter {
 public:
  RecordSorter(char* records, std::size_t record_length)
      : records_(records), record_length_(record_length), spare_(record_length) {}

  // Orders the records of a bucket by their bytes from its depth on.
  void sort(const Bucket& whole) {
    pending_.push_back(whole);
    while (!pending_.empty()) {
      const Bucket bucket = pending_.back();
      pending_.pop_back();
      if (bucket.count <= INSERTION_SORT_LIMIT) {
        insertion_sort(bucket);
      } else {
        split(bucket);
      }
    }
  }

 private:
  char* record(std::size_t index) { return records_ + index * record_length_; }

  unsigned char byte_of(std::size_t index, std::size_t depth) {
    return static_cast<unsigned char>(records_[index * record_length_ + depth]);
  }

  void copy_record(char* to, const char* from) const { firedesk::copy_record(to, from, record_length_); }

  // Records are a few words long: compared a word at a time in line, they
  // cost less than a call to the library's memcmp.
  void swap_records(std::size_t a, std::size_t b) {
    copy_record(spare_.data(), record(a));
    copy_record(record(a), record(b));
    copy_record(record(b), spare_.data());
  }

  // Whether record `a` comes after record `b` by their bytes from `depth` on.
  bool comes_after(const char* a, const char* b, std::size_t depth) const {
    std::size_t at = depth;
    for (; at + 8 <= record_length_; at += 8) {
      std::uint64_t word_a;
      std::uint64_t word_b;
      std::memcpy(&word_a, a + at, 8);
      std::memcpy(&word_b, b + at, 8);
      if (word_a != word_b) return big_endian(word_a) > big_endian(word_b);
    }
    for (; at < record_length_; ++at) {
      if (a[at] != b[at]) return static_cast<unsigned char>(a[at]) > static_cast<unsigned char>(b[at]);
    }
    return false;
  }

  // Orders a bucket by its bytes from `depth` on, the earlier ones being the
  // same throughout it.
  void insertion_sort(const Bucket& bucket) {
    const std::size_t depth = bucket.depth;
    const std::size_t end = bucket.first + bucket.count;
    for (std::size_t next = bucket.first + 1; next < end; ++next) {
      const char* moving = record(next);
      std::size_t place = next;
      while (place > bucket.first && comes_after(record(place - 1), moving, depth)) --place;
      if (place == next) continue;
      copy_record(spare_.data(), record(next));
      std::memmove(record(place + 1), record(place), (next - place) * record_length_);
      copy_record(record(place), spare_.data());
    }
  }

  // Distributes a bucket by its first byte position from `depth` on where
  // its records differ, and leaves the parts to be sorted on.
  void split(const Bucket& bucket) {
    const std::size_t first = bucket.first;
    const std::size_t end = first + bucket.count;
    std::size_t depth = bucket.depth;
    std::array<std::size_t, 256> counts{};
    for (;; ++depth) {
      // Records the same over their whole length are in order already.
      if (depth == record_length_) return;
      counts.fill(0);
      for (std::size_t index = first; index < end; ++index) ++counts[byte_of(index, depth)];
      if (counts[byte_of(first, depth)] != bucket.count) break;
    }

    std::array<std::size_t, 256> next{};
    std::array<std::size_t, 256> part_end{};
    std::size_t start = first;
    for (std::size_t value = 0; value < 256; ++value) {
      next[value] = start;
      start += counts[value];
      part_end[value] = start;
    }
    for (std::size_t value = 0; value < 256; ++value) {
      while (next[value] < part_end[value]) {
        const unsigned char belongs = byte_of(next[value], depth);
        if (belongs == value) {
          ++next[value];
        } else {
          swap_records(next[value], next[belongs]++);
        }
      }
    }

    start = first;
    for (std::size_t value = 0; value < 256; ++value) {
      if (counts[value] > 1) pending_.push_back(Bucket{start, counts[value], depth + 1});
      start += counts[value];
    }
  }

  char* records_;
  std::size_t record_length_;
  std::vector<char> spare_;  // one record, held while records change places
  std::vector<Bucket> pending_;
};

}  // namespace

void sort_fixed_records(const char* records, std::size_t count, std::size_t record_length, char* sorted) {
  if (count == 0 || record_length == 0) return;
  const std::size_t digit_bytes = std::min(FIRST_DIGIT_BYTES, record_length);
  const auto digit_of = [&](std::size_t index) {
    const char* record = records + index * record_length;
    std::size_t digit = 0;
    for (std::size_t at = 0; at < digit_bytes; ++at) digit = (digit << 8) | static_cast<unsigned char>(record[at]);
    return digit;
  };

  // Where each bucket starts in the sorted records, the buckets in the order
  // of their first bytes.
  std::vector<std::size_t> start((std::size_t{1} << (8 * digit_bytes)) + 1);
  for (std::size_t index = 0; index < count; ++index) ++start[digit_of(index) + 1];
  for (std::size_t digit = 1; digit < start.size(); ++digit) start[digit] += start[digit - 1];

  std::vector<std::size_t> next(start.begin(), start.end() - 1);
  for (std::size_t index = 0; index < count; ++index) {
    copy_record(sorted + next[digit_of(index)]++ * record_length, records + index * record_length, record_length);
  }

  RecordSorter sorter(sorted, record_length);
  for (std::size_t digit = 0; digit + 1 < start.size(); ++digit) {
    const std::size_t bucket_count = start[digit + 1] - start[digit];
    if (bucket_count > 1) sorter.sort(Bucket{start[digit], bucket_count, digit_bytes});
  }
}

}  // namespace firedesk
