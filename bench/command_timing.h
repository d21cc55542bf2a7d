#pragma once

// Timing of whole commands for the benchmarks that run the real binary.

#include <chrono>
#include <cstdlib>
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

}  // namespace firedesk::bench
