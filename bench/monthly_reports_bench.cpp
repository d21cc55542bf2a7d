// The monthly reports as a clerk makes them, run headless by the real binary
// over a sample month of 50,000 and of 100,000 incidents: REPORTER's
// "CREATE MONTHLY REPORT FILE" (SUMBUILD, ZKSORT, SUMUPDAT) against `cp` of
// the month's data files; SUMUPDAT alone, started over the sorted work file
// that run leaves, against `cp` of its inputs; and REPORTER's "PRINT
// MONTHLY REPORTS" with every report (MONSUMRY, choice 18) against `cp` of
// MONSUMRY's inputs. Each is timed in pairs with its copy (the program, cp,
// the program, cp ...); prints the median of the pairs' ratios (goal: at
// most 3 at 50,000), the median times, and for each the ratio of the two
// sizes' medians (goal: at most 2.3). SUMUPDAT's and MONSUMRY's inputs are
// small, so their copies take milliseconds and their ratios are mostly the
// cost of starting the binary. Usage: monthly_reports_bench FIREDESK_BINARY

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/command_timing.h"
#include "tools/installation.h"
#include "tools/sample_tool.h"

namespace {

namespace fs = std::filesystem;
using firedesk::bench::PairedTimings;
using firedesk::bench::print_figure;
using firedesk::bench::seconds_of;

// Month-end date 03/31/86, not the first month of a fiscal year; then
// REPORTER and FRONTDSK signed off.
constexpr const char* REPORT_FILE_KEYS = "3033186YN<F1><F1>";
// SUMUPDAT started by itself: not the first month of a fiscal year; then
// REPORTER and FRONTDSK signed off.
constexpr const char* SUMUPDAT_KEYS = "N<F1><F1>";
// The same month's reports, every one, then no other; MONSUMRY, REPORTER and
// FRONTDSK signed off.
constexpr const char* PRINT_KEYS = "4033186Y18N<F1><F1><F1>";
constexpr const char* MONTH_FILES =
    "ZKR04001.DAT ZKR04001.IDX ZKR04002.DAT ZKR04002.IDX ZKR04003.DAT ZKR04003.IDX ZKR04004.DAT ZKR04004.IDX "
    "EOD04.DAT ZKR06001.DAT ZKR06001.IDX";
// The sorted summary work file and the prior summaries.
constexpr const char* SUMUPDAT_FILES = "ZKR04007.DAT ZKR04007.RDX ZKR04010.DAT";
// The month's summaries, the code descriptions, the report date and the
// department's master information.
constexpr const char* MONSUMRY_FILES = "ZKR04008.DAT ZKR06001.DAT ZKR06001.IDX TESTDATE.DAT FDMAST.DAT";

struct Timings {
  PairedTimings report_file;
  PairedTimings sumupdat;
  PairedTimings printing;
  std::uintmax_t printed_bytes = 0;
};

Timings time_month(const std::string& firedesk, int incidents) {
  const fs::path directory = firedesk::bench::scratch_directory("firedesk-reports-bench-" + std::to_string(incidents));
  fs::remove_all(directory);
  fs::create_directories(directory / "copy");
  firedesk::run_init(directory, firedesk::parse_init_arguments({"--id", "17001", "--name", "BENCH FIRE DEPARTMENT"}));
  firedesk::run_sample(
      directory, firedesk::parse_sample_arguments({"--month", "03/86", "--incidents", std::to_string(incidents)}));
  std::ofstream(directory / "report-file.keys") << REPORT_FILE_KEYS;
  std::ofstream(directory / "sumupdat.keys") << SUMUPDAT_KEYS;
  std::ofstream(directory / "print.keys") << PRINT_KEYS;
  const std::string in_directory = "cd '" + directory.string() + "' && ";
  const std::string run = in_directory + "'" + firedesk + "' --keys ";
  const auto copy_of = [&](const char* files) {
    return [command = in_directory + "cp " + files + " copy/"] { return seconds_of(command); };
  };
  Timings timings;
  timings.report_file =
      firedesk::bench::paired_runs([&] { return seconds_of(run + "report-file.keys REPORTER"); }, copy_of(MONTH_FILES));
  timings.sumupdat =
      firedesk::bench::paired_runs([&] { return seconds_of(run + "sumupdat.keys SUMUPDAT"); }, copy_of(SUMUPDAT_FILES));
  timings.printing = firedesk::bench::paired_runs(
      [&] {
        fs::remove(directory / "PRINTER.TXT");
        return seconds_of(run + "print.keys REPORTER");
      },
      copy_of(MONSUMRY_FILES));
  timings.printed_bytes = fs::file_size(directory / "PRINTER.TXT");
  fs::remove_all(directory);
  return timings;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: monthly_reports_bench FIREDESK_BINARY\n";
    return 2;
  }
  const std::string firedesk = fs::absolute(argv[1]).string();
  const Timings half = time_month(firedesk, 50'000);
  print_figure("monthly report file (SUMBUILD, ZKSORT, SUMUPDAT) / cp of the month's files, 50,000 incidents",
               half.report_file, "at most 3");
  print_figure("SUMUPDAT / cp of its input files, 50,000 incidents", half.sumupdat, "at most 3");
  print_figure("MONSUMRY, every monthly report / cp of its input files, 50,000 incidents", half.printing, "at most 3");
  std::printf("  %ju bytes printed\n", half.printed_bytes);
  const Timings full = time_month(firedesk, 100'000);
  print_figure("monthly report file / cp of the month's files, 100,000 incidents", full.report_file);
  print_figure("SUMUPDAT / cp of its input files, 100,000 incidents", full.sumupdat);
  print_figure("MONSUMRY, every monthly report / cp of its input files, 100,000 incidents", full.printing);
  std::printf("100,000 incidents over 50,000: report file %.2f, SUMUPDAT %.2f, MONSUMRY %.2f (goal at most 2.3)\n",
              full.report_file.program / half.report_file.program, full.sumupdat.program / half.sumupdat.program,
              full.printing.program / half.printing.program);
  return 0;
}
