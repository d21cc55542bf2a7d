// `firedesk sample`: a month of 50,000 and of 100,000 incidents added to a
// fresh installation (the whole tool: generation, appending, the index
// merges, the flushes). Prints the best of three runs of each and the ratio
// of the two; the later benchmarks build their months this way, so it must
// take seconds, and twice the incidents should take about twice the time.

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/installation.h"
#include "tools/sample_tool.h"

namespace {

constexpr int RUNS = 3;

double seconds_for(int incidents) {
  double best = 1e9;
  for (int run = 0; run < RUNS; ++run) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("firedesk-sample-bench-" + std::to_string(incidents));
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    firedesk::run_init(directory, firedesk::InitRequest{});
    const firedesk::SampleRequest request =
        firedesk::parse_sample_arguments({"--month", "03/86", "--incidents", std::to_string(incidents)});
    const auto start = std::chrono::steady_clock::now();
    firedesk::run_sample(directory, request);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
    std::filesystem::remove_all(directory);
  }
  return best;
}

}  // namespace

int main() {
  const double half = seconds_for(50'000);
  const double full = seconds_for(100'000);
  std::cout << "sample, 50,000 incidents:  " << half << " s\n"
            << "sample, 100,000 incidents: " << full << " s\n"
            << "ratio 100,000 / 50,000:    " << full / half << "\n";
  return 0;
}
