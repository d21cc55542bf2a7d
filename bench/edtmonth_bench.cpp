// EDTMONTH, the month-end edit list, run headless by the real binary over a
// sample month of 50,000 and of 100,000 incidents (with the casualty reports
// and comment pages the sample gives them), against `cp` of the same input
// files in the same run, in pairs (EDTMONTH, cp, EDTMONTH, cp ...). Prints
// the median of the pairs' ratios at 50,000 (goal: at most 3), the median
// times, and the ratio of the two sizes' medians (goal: at most 2.3). The
// copy does not wait for the disk; the edit list flushes the month-end files
// it writes (about 33 MB for 50,000 incidents) before they take their
// places, and first deletes those of the run before, so on a slow disk that
// waiting is much of its time. Usage: edtmonth_bench FIREDESK_BINARY

#include <cstdio>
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

// The date screen, "NO ERRORS DETECTED", then F1 at TOOLMENU's month-end
// menu, its utilities menu and FRONTDSK.
constexpr const char* KEYS = "033186Y<ENTER><F1><F1><F1>";
constexpr const char* INPUT_FILES =
    "ZKR04001.DAT ZKR04001.IDX ZKR04002.DAT ZKR04002.IDX ZKR04003.DAT ZKR04003.IDX ZKR04004.DAT ZKR04004.IDX "
    "FDMAST.DAT EOD04.DAT";

firedesk::bench::PairedTimings time_month(const std::string& firedesk, int incidents) {
  const fs::path directory = firedesk::bench::scratch_directory("firedesk-edtmonth-bench-" + std::to_string(incidents));
  fs::remove_all(directory);
  fs::create_directories(directory / "copy");
  firedesk::run_init(directory, firedesk::parse_init_arguments(
                                    {"--id", "17001", "--name", "BENCH FIRE DEPARTMENT", "--ambulance", "Y"}));
  firedesk::run_sample(
      directory, firedesk::parse_sample_arguments({"--month", "03/86", "--incidents", std::to_string(incidents)}));
  std::ofstream(directory / "keys") << KEYS;
  const std::string in_directory = "cd '" + directory.string() + "' && ";
  const firedesk::bench::PairedTimings timings = firedesk::bench::paired_runs(
      [&] { return seconds_of(in_directory + "'" + firedesk + "' --keys keys EDTMONTH"); },
      [&] { return seconds_of(in_directory + "cp " + INPUT_FILES + " copy/"); });
  std::ifstream printed(directory / "PRINTER.TXT");
  if (printed.peek() != std::ifstream::traits_type::eof()) {
    std::cerr << "the sample month has problems; the edit list should find none\n";
    std::exit(1);
  }
  fs::remove_all(directory);
  return timings;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: edtmonth_bench FIREDESK_BINARY\n";
    return 2;
  }
  const std::string firedesk = fs::absolute(argv[1]).string();
  const firedesk::bench::PairedTimings half = time_month(firedesk, 50'000);
  firedesk::bench::print_figure("EDTMONTH / cp of its input files, 50,000 incidents", half, "at most 3");
  const firedesk::bench::PairedTimings full = time_month(firedesk, 100'000);
  firedesk::bench::print_figure("EDTMONTH / cp of its input files, 100,000 incidents", full);
  std::printf("EDTMONTH, 100,000 incidents over 50,000: %.2f (goal at most 2.3)\n", full.program / half.program);
  return 0;
}
