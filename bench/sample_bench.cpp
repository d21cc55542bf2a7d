// `firedesk sample`: a month of 50,000 and of 100,000 incidents added to a
// fresh installation (the whole tool: generation, appending, the index
// merges, the flushes). Prints the median of five runs of each and the ratio
// of the two; the later benchmarks build their months this way, so it must
// take seconds, and twice the incidents should take about twice the time.
// Then, when strace is installed, the system calls of the real binary's
// `sample` of 50,000 incidents, counted with `strace -f -c`: the writes,
// the fstat calls (any of the stat family on an open file) and all of them,
// each against a tenth of its count before the appends were batched. Usage: sample_bench FIREDESK_BINARY

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/command_timing.h"
#include "tools/installation.h"
#include "tools/sample_tool.h"

namespace {

namespace fs = std::filesystem;
using firedesk::bench::median;
using firedesk::bench::seconds_of;
using firedesk::bench::seconds_of_run;

constexpr int RUNS = 5;
// Counted at commit feaee4b for 50,000 incidents: about one write and one
// fstat for each record appended.
constexpr long WRITES_BEFORE = 106'446;
constexpr long FSTATS_BEFORE = 106'552;
constexpr long ALL_BEFORE = 213'546;

double median_seconds_for(int incidents) {
  std::vector<double> runs;
  const fs::path directory = firedesk::bench::scratch_directory("firedesk-sample-bench-" + std::to_string(incidents));
  const firedesk::SampleRequest request =
      firedesk::parse_sample_arguments({"--month", "03/86", "--incidents", std::to_string(incidents)});
  for (int run = 0; run < RUNS; ++run) {
    fs::remove_all(directory);
    fs::create_directories(directory);
    firedesk::run_init(directory, firedesk::InitRequest{});
    runs.push_back(seconds_of_run([&] { firedesk::run_sample(directory, request); }));
  }
  fs::remove_all(directory);
  return median(runs);
}

struct SystemCalls {
  long writes = 0;
  long fstats = 0;
  long all = 0;
};

// The counts of `strace -c`'s summary table: "% time seconds usecs/call
// calls [errors] syscall" rows, then a "total" row.
SystemCalls parse_strace_summary(const fs::path& summary) {
  SystemCalls calls;
  std::ifstream in(summary);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;) words.push_back(word);
    if (words.size() < 5 || words[0].find_first_not_of("0123456789.") != std::string::npos) continue;
    const long count = std::atol(words[3].c_str());
    const std::string& name = words.back();
    if (name == "total") {
      calls.all = count;
    } else if (name == "write" || name == "writev" || name == "pwrite64") {
      calls.writes += count;
    } else if (name == "fstat" || name == "newfstatat" || name == "statx" || name == "fstat64") {
      calls.fstats += count;
    }
  }
  return calls;
}

void count_system_calls(const std::string& firedesk, int incidents) {
  if (std::system("command -v strace > /dev/null 2>&1") != 0) {
    std::cout << "sample's system calls: not counted (strace is not installed)\n";
    return;
  }
  const fs::path directory = firedesk::bench::scratch_directory("firedesk-sample-bench-strace");
  fs::remove_all(directory);
  fs::create_directories(directory);
  const std::string in_directory = "cd '" + directory.string() + "' && ";
  seconds_of(in_directory + "'" + firedesk + "' init > /dev/null");
  seconds_of(in_directory + "strace -f -c -o strace.txt '" + firedesk + "' sample --month 03/86 --incidents " +
             std::to_string(incidents) + " > /dev/null");
  const SystemCalls calls = parse_strace_summary(directory / "strace.txt");
  fs::remove_all(directory);
  std::printf("firedesk sample, 50,000 incidents, writes: %ld (goal at most %ld)\n", calls.writes, WRITES_BEFORE / 10);
  std::printf("firedesk sample, 50,000 incidents, fstat calls: %ld (goal at most %ld)\n", calls.fstats,
              FSTATS_BEFORE / 10);
  std::printf("firedesk sample, 50,000 incidents, system calls in all: %ld (goal at most %ld)\n", calls.all,
              ALL_BEFORE / 10);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sample_bench FIREDESK_BINARY\n";
    return 2;
  }
  const double half = median_seconds_for(50'000);
  const double full = median_seconds_for(100'000);
  std::printf("firedesk sample, 50,000 incidents: %.3f s (median of %d)\n", half, RUNS);
  std::printf("firedesk sample, 100,000 incidents: %.3f s (median of %d)\n", full, RUNS);
  std::printf("firedesk sample, 100,000 incidents over 50,000: %.2f\n", full / half);
  std::fflush(stdout);
  count_system_calls(fs::absolute(argv[1]).string(), 50'000);
  return 0;
}
