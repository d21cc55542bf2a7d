// ZKSORT against GNU sort: 1,000,000 random 16-byte index entries sorted by
// ZKSORT in place, and the same entries as text lines sorted by
// `LC_ALL=C sort`, each from a file to a file on the same disk, in pairs
// (ZKSORT, sort, ZKSORT, sort ...). Prints the median of the pairs' ratios,
// whose goal is at most 0.30, and the median times.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "bench/command_timing.h"
#include "platform/zksort.h"

namespace {

constexpr int ENTRIES = 1'000'000;
constexpr std::size_t ENTRY_LENGTH = 16;  // an 8-character key, six digits, two unused bytes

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

  const std::string command =
      "LC_ALL=C sort -o '" + (dir / "sorted.txt").string() + "' '" + (dir / "keys.txt").string() + "'";
  const firedesk::bench::PairedTimings timings = firedesk::bench::paired_runs(
      [&] {
        write_file(dir / "ZKR04001.IDX", entries);
        return firedesk::bench::seconds_of_run(
            [&] { firedesk::sort_record_file(dir / "ZKR04001.IDX", ENTRY_LENGTH); });
      },
      [&] { return firedesk::bench::seconds_of(command); });
  firedesk::bench::print_figure("ZKSORT / LC_ALL=C sort, 1,000,000 16-byte entries", timings, "at most 0.30");
  std::filesystem::remove_all(dir);
  return 0;
}
