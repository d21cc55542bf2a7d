// The incident list of a sample month of 50,000 incidents, run headless by
// the real binary: REPORTER builds the index of the month's incidents, ZKSORT
// sorts it and CALLLIST prints the list, then the operator signs off. Timed
// against `cp` of ZKR04001.DAT in the same run, in pairs (the list, cp, the
// list, cp ...); prints the median of the pairs' ratios (goal: at most 3) and
// the median times. Usage: incident_list_bench FIREDESK_BINARY

#include <cstdio>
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
  const fs::path directory = firedesk::bench::scratch_directory("firedesk-incident-list-bench");
  fs::remove_all(directory);
  fs::create_directories(directory / "copy");
  firedesk::run_init(directory, firedesk::parse_init_arguments({"--id", "17001", "--name", "BENCH FIRE DEPARTMENT"}));
  firedesk::run_sample(
      directory, firedesk::parse_sample_arguments({"--month", "03/86", "--incidents", std::to_string(INCIDENTS)}));
  std::ofstream(directory / "keys") << KEYS;

  const std::string in_directory = "cd '" + directory.string() + "' && ";
  std::uintmax_t printed = 0;
  const firedesk::bench::PairedTimings timings = firedesk::bench::paired_runs(
      [&] {
        fs::remove(directory / "PRINTER.TXT");
        const double seconds = seconds_of(in_directory + "'" + firedesk + "' --keys keys REPORTER");
        printed = fs::file_size(directory / "PRINTER.TXT");
        return seconds;
      },
      [&] { return seconds_of(in_directory + "cp ZKR04001.DAT copy/"); });
  fs::remove_all(directory);
  firedesk::bench::print_figure("incident list (index, sort, CALLLIST) / cp of ZKR04001.DAT, 50,000 incidents", timings,
                                "at most 3");
  std::printf("  %ju bytes printed\n", printed);
  return 0;
}
