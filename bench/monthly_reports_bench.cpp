// The monthly reports as a clerk makes them, run headless by the real binary
// over a sample month of 50,000 and of 100,000 incidents: REPORTER's
// "CREATE MONTHLY REPORT FILE" (SUMBUILD, ZKSORT, SUMUPDAT) and then its
// "PRINT MONTHLY REPORTS" with every report (MONSUMRY, choice 18), each
// against `cp` of the month's data files in the same run. Prints the best of
// three runs of each, each function's ratio to the copy, and for each the
// ratio of the two sizes (goal: at most 2.3). Usage: monthly_reports_bench
// FIREDESK_BINARY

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
// Month-end date 03/31/86, not the first month of a fiscal year; then
// REPORTER and FRONTDSK signed off.
constexpr const char* REPORT_FILE_KEYS = "3033186YN<F1><F1>";
// The same month's reports, every one, then no other; MONSUMRY, REPORTER and
// FRONTDSK signed off.
constexpr const char* PRINT_KEYS = "4033186Y18N<F1><F1><F1>";
constexpr const char* INPUT_FILES =
    "ZKR04001.DAT ZKR04001.IDX ZKR04002.DAT ZKR04002.IDX ZKR04003.DAT ZKR04003.IDX ZKR04004.DAT ZKR04004.IDX "
    "EOD04.DAT ZKR06001.DAT ZKR06001.IDX";

struct Timings {
  double report_file = 1e9;
  double printing = 1e9;
  double copy = 1e9;
  std::uintmax_t printed_bytes = 0;
};

Timings time_month(const std::string& firedesk, int incidents) {
  const fs::path directory = fs::temp_directory_path() / ("firedesk-reports-bench-" + std::to_string(incidents));
  fs::remove_all(directory);
  fs::create_directories(directory / "copy");
  firedesk::run_init(directory, firedesk::parse_init_arguments({"--id", "17001", "--name", "BENCH FIRE DEPARTMENT"}));
  firedesk::run_sample(
      directory, firedesk::parse_sample_arguments({"--month", "03/86", "--incidents", std::to_string(incidents)}));
  std::ofstream(directory / "report-file.keys") << REPORT_FILE_KEYS;
  std::ofstream(directory / "print.keys") << PRINT_KEYS;
  const std::string in_directory = "cd '" + directory.string() + "' && ";
  const std::string run = in_directory + "'" + firedesk + "' --keys ";
  Timings best;
  for (int round = 0; round < RUNS; ++round) {
    best.copy = std::min(best.copy, seconds_of(in_directory + "cp " + INPUT_FILES + " copy/"));
    best.report_file = std::min(best.report_file, seconds_of(run + "report-file.keys REPORTER"));
    fs::remove(directory / "PRINTER.TXT");
    best.printing = std::min(best.printing, seconds_of(run + "print.keys REPORTER"));
  }
  best.printed_bytes = fs::file_size(directory / "PRINTER.TXT");
  fs::remove_all(directory);
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: monthly_reports_bench FIREDESK_BINARY\n";
    return 2;
  }
  const std::string firedesk = fs::absolute(argv[1]).string();
  const Timings half = time_month(firedesk, 50'000);
  const Timings full = time_month(firedesk, 100'000);
  std::cout << "monthly report file, 50,000 incidents:   " << half.report_file << " s\n"
            << "every monthly report, 50,000 incidents:  " << half.printing << " s (" << half.printed_bytes
            << " bytes printed)\n"
            << "cp of the month's data files:            " << half.copy << " s\n"
            << "ratio report file / cp:                  " << half.report_file / half.copy << "\n"
            << "ratio printing / cp:                     " << half.printing / half.copy << "\n"
            << "monthly report file, 100,000 incidents:  " << full.report_file << " s\n"
            << "every monthly report, 100,000 incidents: " << full.printing << " s\n"
            << "ratio 100,000 / 50,000, report file:     " << full.report_file / half.report_file << "\n"
            << "ratio 100,000 / 50,000, printing:        " << full.printing / half.printing << "\n";
  return 0;
}
