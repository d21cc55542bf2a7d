// ZKSORT against GNU sort: 1,000,000 random 16-byte index entries sorted by
// ZKSORT in place, and the same entries as text lines sorted by
// `LC_ALL=C sort`, each from a file to a file on the same disk. Prints both
// times (the best of three runs) and their ratio; the goal is a ratio of at
// most 0.5.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "platform/zksort.h"

namespace {

constexpr int ENTRIES = 1'000'000;
constexpr std::size_t ENTRY_LENGTH = 16;  // an 8-character key, six digits, two unused bytes
constexpr int RUNS = 3;

std::string random_entries() {
  std::mt19937_64 random(1986);
  const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string bytes;
  bytes.reserve(ENTRIES * ENTRY_LENGTH);
  char number[8];
  for (int i = 0; i < ENTRIES; ++i) {
    for (int k = 0; k < 8; ++k) bytes += alphabet[random() % alphabet.size()];
    std::snprintf(number, sizeof number, "%06d", i % 1'000'000);
    bytes += number;
    bytes += "  ";
  }
  return bytes;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The best time of a few runs of `work`, each after an untimed `setup`.
template <class Setup, class Work>
double best_seconds(Setup&& setup, Work&& work) {
  double best = 1e9;
  for (int run = 0; run < RUNS; ++run) {
    setup();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace

int main() {
  char pattern[] = "/tmp/firedesk-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path dir = pattern;
  const std::string entries = random_entries();
  std::string lines;
  lines.reserve(entries.size() + ENTRIES);
  for (std::size_t at = 0; at < entries.size(); at += ENTRY_LENGTH) {
    lines.append(entries, at, ENTRY_LENGTH);
    lines += '\n';
  }
  write_file(dir / "keys.txt", lines);

  const double zksort = best_seconds([&] { write_file(dir / "ZKR04001.IDX", entries); },
                                     [&] { firedesk::sort_record_file(dir / "ZKR04001.IDX", ENTRY_LENGTH); });
  const std::string command =
      "LC_ALL=C sort -o '" + (dir / "sorted.txt").string() + "' '" + (dir / "keys.txt").string() + "'";
  const double gnu_sort = best_seconds([] {},
                                       [&] {
                                         if (std::system(command.c_str()) != 0) std::exit(1);
                                       });

  std::printf("ZKSORT, %d entries of %zu bytes: %.3f s\n", ENTRIES, ENTRY_LENGTH, zksort);
  std::printf("LC_ALL=C sort, the same keys as lines: %.3f s\n", gnu_sort);
  std::printf("ratio ZKSORT / sort: %.2f (goal: at most 0.50)\n", zksort / gnu_sort);
  std::filesystem::remove_all(dir);
  return 0;
}
