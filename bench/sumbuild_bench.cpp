// SUMBUILD, the summary work file of the month, over a sample month of
// 50,000 and of 100,000 incidents (with the casualty reports the sample gives
// them), against `cp` of its input files in the same run. SUMBUILD runs in
// this process, as the launcher would run it, up to its hand-over to the sort
// program, so the time is its own: reading and checking the working files,
// building the work records and the index, and committing them with the sort
// request (flushed). Timed in pairs with the copy (SUMBUILD, cp, SUMBUILD,
// cp ...); prints the median of the pairs' ratios (goal: at most 3), the
// median times and the ratio of the two sizes' medians (goal: at most 2.3).
// Usage: sumbuild_bench

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "bench/command_timing.h"
#include "foundation/console.h"
#include "foundation/printer.h"
#include "foundation/program.h"
#include "platform/clocks.h"
#include "platform/headless_terminal.h"
#include "platform/key_script.h"
#include "records/date_files.h"
#include "reports/sumbuild.h"
#include "tools/installation.h"
#include "tools/sample_tool.h"

namespace {

namespace fs = std::filesystem;
using firedesk::bench::seconds_of;

constexpr const char* INPUT_FILES =
    "ZKR04001.DAT ZKR04001.IDX ZKR04002.DAT ZKR04002.IDX ZKR04003.DAT ZKR04003.IDX ZKR04004.DAT ZKR04004.IDX "
    "EOD04.DAT TESTDATE.DAT";

struct Timings {
  firedesk::bench::PairedTimings paired;
  std::uintmax_t work_file_bytes = 0;
};

double time_sumbuild(const fs::path& directory) {
  firedesk::Drives drives;
  firedesk::HeadlessTerminal terminal(firedesk::parse_key_script(""), drives, directory);
  firedesk::Console console(terminal, firedesk::Edition::reports);
  firedesk::StringPrintSink sink;
  firedesk::Printer printer(sink);
  firedesk::InstantClock clock;
  firedesk::ProgramContext context{console, printer, drives, clock, directory};
  const auto start = std::chrono::steady_clock::now();
  if (firedesk::run_sumbuild(context) != firedesk::hand_over("ZKSORT")) {
    std::cerr << "SUMBUILD did not hand over to ZKSORT\n";
    std::exit(1);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

Timings time_month(int incidents) {
  const fs::path directory = firedesk::bench::scratch_directory("firedesk-sumbuild-bench-" + std::to_string(incidents));
  fs::remove_all(directory);
  fs::create_directories(directory / "copy");
  firedesk::run_init(directory, firedesk::parse_init_arguments({"--id", "17001", "--name", "BENCH FIRE DEPARTMENT"}));
  firedesk::run_sample(
      directory, firedesk::parse_sample_arguments({"--month", "03/86", "--incidents", std::to_string(incidents)}));
  firedesk::write_report_month_end(directory, firedesk::ReportMonthEnd{"03", "31", "86"});
  const std::string in_directory = "cd '" + directory.string() + "' && ";
  Timings timings;
  const std::string copy = in_directory + "cp " + INPUT_FILES + " copy/";
  timings.paired = firedesk::bench::paired_runs([&] { return time_sumbuild(directory); },
                                                [&] { return seconds_of(copy); });
  timings.work_file_bytes = fs::file_size(directory / "ZKR04007.DAT");
  fs::remove_all(directory);
  return timings;
}

}  // namespace

int main(int argc, char** /*argv*/) {
  if (argc != 1) {
    std::cerr << "usage: sumbuild_bench\n";
    return 2;
  }
  const Timings half = time_month(50'000);
  firedesk::bench::print_figure("SUMBUILD / cp of its input files, 50,000 incidents", half.paired, "at most 3");
  std::printf("  ZKR04007.DAT %ju bytes\n", half.work_file_bytes);
  const Timings full = time_month(100'000);
  firedesk::bench::print_figure("SUMBUILD / cp of its input files, 100,000 incidents", full.paired);
  std::printf("SUMBUILD, 100,000 incidents over 50,000: %.2f (goal at most 2.3)\n",
              full.paired.program / half.paired.program);
  return 0;
}
