// Key scripts on one long line: 1, 4 and 8 MB of named keys, comments and
// typed characters with no line end, parsed in the process and run by
// `firedesk --keys` (FRONTDSK takes the first key, F1, and the suite ends,
// so the run is the reading and parsing of the script). Prints the best of
// three runs of each; the times should grow with the size, about four and
// eight times the 1 MB time.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/command_timing.h"
#include "platform/key_script.h"

namespace {

constexpr int RUNS = 3;
constexpr std::size_t MEGABYTE = 1'000'000;

std::string one_line_script(std::size_t bytes) {
  std::string script = "<F1>";
  const std::string piece = "<ENTER>1<# a note>x<DOWN>";
  while (script.size() + piece.size() <= bytes) script += piece;
  script.append(bytes - script.size(), 'y');
  return script;
}

template <class Work>
double best_seconds(Work&& work) {
  double best = 1e9;
  for (int run = 0; run < RUNS; ++run) best = std::min(best, work());
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: key_script_bench FIREDESK\n";
    return 2;
  }
  const std::string firedesk = std::filesystem::absolute(argv[1]).string();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "firedesk-key-script-bench";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The suite starts only in an installation.
  firedesk::bench::seconds_of("cd '" + dir.string() + "' && '" + firedesk + "' init > /dev/null");
  for (std::size_t megabytes : {1u, 4u, 8u}) {
    const std::string script = one_line_script(megabytes * MEGABYTE);
    const std::filesystem::path file = dir / ("keys-" + std::to_string(megabytes));
    std::ofstream(file, std::ios::binary).write(script.data(), static_cast<std::streamsize>(script.size()));

    std::size_t keys = 0;
    const double parse = best_seconds([&] {
      const auto start = std::chrono::steady_clock::now();
      keys = firedesk::parse_key_script(script).keys.size();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      return took.count();
    });
    const std::string command = "cd '" + dir.string() + "' && '" + firedesk + "' --keys '" + file.string() + "'";
    const double run = best_seconds([&] { return firedesk::bench::seconds_of(command); });
    std::printf("%zu MB on one line, %zu keys: parsed in %.3f s, firedesk --keys in %.3f s\n", megabytes, keys, parse,
                run);
  }
  std::filesystem::remove_all(dir);
  return 0;
}
