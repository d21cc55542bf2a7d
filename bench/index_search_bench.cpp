// find_index_entry over an index file of 1,000,000 sorted entries: the time
// per search and the entry reads per search, for keys that are present and
// keys that are not (the goal is at most log2 n + 3 reads).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "foundation/index_file.h"
#include "foundation/record_file.h"

namespace {

constexpr std::uint32_t ENTRIES = 1'000'000;
constexpr std::size_t KEY_LENGTH = 8;

// Even numbers are the keys present; odd numbers fall between them.
std::string key_of(std::uint32_t n) {
  char key[16];
  std::snprintf(key, sizeof key, "%08u", n);
  return key;
}

struct IndexFixture {
  IndexFixture() {
    char pattern[] = "/tmp/firedesk-bench-XXXXXX";
    dir = mkdtemp(pattern);
    std::string bytes;
    for (std::uint32_t i = 1; i <= ENTRIES; ++i) {
      bytes += firedesk::encode_index_entry({key_of(2 * i), i % 999'999 + 1}, KEY_LENGTH);
    }
    std::ofstream(dir / "ZKR04001.IDX", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~IndexFixture() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

void search(benchmark::State& state, bool present) {
  static IndexFixture fixture;
  firedesk::RecordFile index(fixture.dir / "ZKR04001.IDX", firedesk::index_record_length(KEY_LENGTH));
  std::mt19937 random(42);
  std::uint64_t searches = 0;
  std::uint64_t most_reads = 0;
  for (auto _ : state) {
    const std::uint32_t n = 2 * (random() % ENTRIES + 1) + (present ? 0 : 1);
    const std::uint64_t reads_before = index.reads();
    benchmark::DoNotOptimize(firedesk::find_index_entry(index, ENTRIES, key_of(n), KEY_LENGTH));
    most_reads = std::max(most_reads, index.reads() - reads_before);
    ++searches;
  }
  state.counters["reads_per_search"] = static_cast<double>(index.reads()) / static_cast<double>(searches);
  state.counters["most_reads"] = static_cast<double>(most_reads);
  state.counters["log2_n_plus_3"] = std::log2(ENTRIES) + 3;
}

void BM_FindIndexEntryPresent(benchmark::State& state) { search(state, true); }
void BM_FindIndexEntryAbsent(benchmark::State& state) { search(state, false); }

BENCHMARK(BM_FindIndexEntryPresent);
BENCHMARK(BM_FindIndexEntryAbsent);

}  // namespace

BENCHMARK_MAIN();
