#pragma once

#include <cstdint>
#include <span>

namespace firedesk {

// The random numbers of the sample months: SplitMix64, so that the same
// seed gives the same month on every machine and every standard library
// (the distributions of <random> differ between libraries).
class SampleRandom {
 public:
  explicit SampleRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0 to n - 1; n must be at least 1.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // low to high, both included.
  int between(int low, int high) { return low + below(high - low + 1); }
  // True `per_thousand` times in a thousand.
  bool chance(int per_thousand) { return below(1000) < per_thousand; }
  template <typename T>
  const T& pick(std::span<const T> items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace firedesk
