#pragma once

// Timing of whole commands for the benchmarks that run the real binary.

#include <chrono>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

namespace firedesk::bench {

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

// The fewest wall-clock seconds of `runs` runs of `run`, each after
// `prepare`, which is not timed.
inline double best_of(const std::function<void()>& prepare, const std::function<void()>& run, int runs = 3) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace firedesk::bench
