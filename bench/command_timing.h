#pragma once

// Timing of whole commands for the benchmarks that run the real binary, and
// the paired comparison of a program with its baseline (cp, sort).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace firedesk::bench {

// A directory of the system's temporary directory named `name` and this
// process's id, so that benchmarks run at the same time by different people
// never share their files.
inline std::filesystem::path scratch_directory(const std::string& name) {
  return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
}

// The wall-clock seconds a shell command takes; a command that fails ends
// the benchmark.
inline double seconds_of(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) {
    std::cerr << "failed: " << command << "\n";
    std::exit(1);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

// The wall-clock seconds `run` takes.
inline double seconds_of_run(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

// The fewest wall-clock seconds of `runs` runs of `run`, each after
// `prepare`, which is not timed.
inline double best_of(const std::function<void()>& prepare, const std::function<void()>& run, int runs = 3) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    prepare();
    best = std::min(best, seconds_of_run(run));
  }
  return best;
}

// The middle value (the mean of the two middle ones for an even count).
inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A program timed against its baseline in pairs: the median seconds of
// each side and the median of the pairs' ratios (program over baseline).
struct PairedTimings {
  double program = 0;
  double baseline = 0;
  double ratio = 0;
  int pairs = 0;
};

// The pairs at least a comparison takes: fewer leave one disturbed run able
// to move the median.
constexpr int PAIRS = 5;

// Runs the program and its baseline in turn, `pairs` times (program,
// baseline, program, baseline ...), so that whatever slows the machine for
// a while (the disk's write-back, another process) falls on both sides of
// a pair alike. Each callable does its own untimed preparation and returns
// the seconds of the work it times.
inline PairedTimings paired_runs(const std::function<double()>& program, const std::function<double()>& baseline,
                                 int pairs = PAIRS) {
  std::vector<double> programs, baselines, ratios;
  for (int pair = 0; pair < pairs; ++pair) {
    const double a = program();
    const double b = baseline();
    programs.push_back(a);
    baselines.push_back(b);
    ratios.push_back(b > 0 ? a / b : 0);
  }
  return {median(programs), median(baselines), median(ratios), pairs};
}

// One figure as `make bench` prints it, e.g.
//   ZKSORT / LC_ALL=C sort, 1,000,000 16-byte entries: 0.48 (goal at most 0.30)
//     medians of 5 pairs: 0.210 s against 0.437 s
// An empty goal prints the ratio alone.
inline void print_figure(const std::string& figure, const PairedTimings& timings, const std::string& goal = "") {
  std::printf("%s: %.2f%s\n", figure.c_str(), timings.ratio, goal.empty() ? "" : (" (goal " + goal + ")").c_str());
  std::printf("  medians of %d pairs: %.3f s against %.3f s\n", timings.pairs, timings.program, timings.baseline);
  std::fflush(stdout);
}

}  // namespace firedesk::bench
