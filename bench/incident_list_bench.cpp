// The incident list of a sample month of 50,000 incidents, run headless by
// the real binary: REPORTER builds the index of the month's incidents, ZKSORT
// sorts it and CALLLIST prints the list, then the operator signs off. Timed
// against `cp` of ZKR04001.DAT in the same run; prints the best of three runs
// of each and their ratio. Usage: incident_list_bench FIREDESK_BINARY

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/command_timing.h"
#include "tools/installation.h"
#include "tools/sample_tool.h"

namespace {

namespace fs = std::filesystem;
using firedesk::bench::seconds_of;

constexpr int RUNS = 3;
constexpr int INCIDENTS = 50'000;
// REPORTER's menu: the list from 03/01/86 thru 03/31/86; no other report;
// F1 at REPORTER's menu and at FRONTDSK.
constexpr const char* KEYS = "1030186033186YN<F1><F1>";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: incident_list_bench FIREDESK_BINARY\n";
    return 2;
  }
  const std::string firedesk = fs::absolute(argv[1]).string();
  const fs::path directory = fs::temp_directory_path() / "firedesk-incident-list-bench";
  fs::remove_all(directory);
  fs::create_directories(directory / "copy");
  firedesk::run_init(directory, firedesk::parse_init_arguments({"--id", "17001", "--name", "BENCH FIRE DEPARTMENT"}));
  firedesk::run_sample(
      directory, firedesk::parse_sample_arguments({"--month", "03/86", "--incidents", std::to_string(INCIDENTS)}));
  std::ofstream(directory / "keys") << KEYS;

  const std::string in_directory = "cd '" + directory.string() + "' && ";
  double best_list = 1e9;
  double best_copy = 1e9;
  std::uintmax_t printed = 0;
  for (int run = 0; run < RUNS; ++run) {
    fs::remove(directory / "PRINTER.TXT");
    best_copy = std::min(best_copy, seconds_of(in_directory + "cp ZKR04001.DAT copy/"));
    best_list = std::min(best_list, seconds_of(in_directory + "'" + firedesk + "' --keys keys REPORTER"));
    printed = fs::file_size(directory / "PRINTER.TXT");
  }
  fs::remove_all(directory);
  std::cout << "incident list, 50,000 incidents: " << best_list << " s (" << printed << " bytes printed)\n"
            << "cp of ZKR04001.DAT:              " << best_copy << " s\n"
            << "ratio incident list / cp:        " << best_list / best_copy << "\n";
  return 0;
}
