// BACKREST run headless by the real binary: a back-up of the eight data
// files onto diskettes of 1,200 thousand bytes, then their restore (each
// index rebuilt and sorted through ZKSORT), over a data directory of 50,000
// incidents in the working files and 100,000 in the year-to-date history,
// with the casualty reports and comment pages the sample gives them; and
// the same at half the size. Each is timed against `cp` of the same files
// in the same run and in pairs (the program, cp, the program, cp ...): the
// back-up against copying the eight files out, each onto fresh diskettes,
// then the restore of the last back-up against copying them back. Prints
// the median of the pairs' ratios (goal: at most 3), the median times, and
// the ratio of the two sizes' medians (linear growth: about 2).
//
// The key scripts are worked out before the run from the rule the copy
// follows: a file's records go in batches of five while more than five
// records' room is left, and a diskette whose room runs out is replaced by a
// fresh one (a directory of its own), the next piece starting with its
// header. Usage: backrest_bench FIREDESK_BINARY

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/command_timing.h"
#include "tools/installation.h"
#include "tools/sample_tool.h"
#include "utilities/diskette_set.h"

namespace {

namespace fs = std::filesystem;
using firedesk::bench::seconds_of;

constexpr float DISKETTE_THOUSANDS = 1200;

struct DataFile {
  const char* name;
  std::size_t record_length;
};

// In the order BACKREST copies them.
constexpr std::array<DataFile, 8> DATA_FILES = {{
    {"ZKR04001.DAT", 450},
    {"ZKR04002.DAT", 110},
    {"ZKR04003.DAT", 1430},
    {"ZKR04004.DAT", 100},
    {"ZKR04010.DAT", 90},
    {"HSTY4001.DAT", 450},
    {"HSTY4002.DAT", 110},
    {"HSTY4004.DAT", 100},
}};

std::uint64_t records_of(const fs::path& file, std::size_t record_length) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size / record_length;
}

// For each file, how many times the copy moves on to a new diskette while
// it copies that file.
std::vector<int> diskette_changes(const fs::path& directory) {
  const double usable = firedesk::usable_capacity(DISKETTE_THOUSANDS);
  double remaining = usable;
  std::vector<int> changes;
  for (const DataFile& file : DATA_FILES) {
    const double length = static_cast<double>(file.record_length);
    const std::uint64_t total = records_of(directory / file.name, file.record_length);
    std::uint64_t next = 1;
    int count = 0;
    for (;;) {
      remaining -= length;  // the piece's header
      bool ended = false;
      while (!ended && remaining - 5 * length > 0) {
        int in_batch = 0;
        for (; in_batch < 5; ++in_batch) {
          if (next > total) {
            ended = true;
            break;
          }
          ++next;
        }
        remaining -= in_batch * length;
      }
      if (ended) break;
      ++count;
      remaining = usable;
    }
    changes.push_back(count);
  }
  return changes;
}

// The back-up: menu choice 1, drive A of 1,200 thousand bytes, the date;
// each full diskette replaced by the next directory, and each file's record
// count; the final screen, then F1 at the utilities menu and FRONTDSK.
// The restore: menu choice 2, drive A, the first diskette again, the
// date confirmed; the same diskettes in the same order, each file's count.
struct KeyScripts {
  std::string back_up;
  std::string restore;
  int diskettes = 1;
};

KeyScripts key_scripts(const std::vector<int>& changes, const fs::path& diskettes) {
  const auto disk = [&](int n) { return "<DISK A=" + (diskettes / ("d" + std::to_string(n))).string() + ">"; };
  KeyScripts keys;
  keys.back_up = "1A1200<ENTER>123186Y<ENTER>";
  keys.restore = "2A<ENTER>" + disk(1) + "<ENTER>Y";
  for (const int count : changes) {
    for (int i = 0; i < count; ++i) {
      ++keys.diskettes;
      keys.back_up += disk(keys.diskettes) + "<ENTER>";
      keys.restore += disk(keys.diskettes) + "<ENTER>";
    }
    keys.back_up += "<ENTER>";
    keys.restore += "<ENTER>";
  }
  keys.back_up += "<ENTER><F1><F1>";
  keys.restore += "<ENTER><F1><F1>";
  return keys;
}

void make_data_directory(const fs::path& directory, int incidents, int year_to_date) {
  const std::vector<std::string> installation = {"--id", "17001", "--name", "BENCH FIRE DEPARTMENT"};
  fs::create_directories(directory);
  firedesk::run_init(directory, firedesk::parse_init_arguments(installation));
  firedesk::run_sample(
      directory, firedesk::parse_sample_arguments({"--month", "03/86", "--incidents", std::to_string(incidents)}));
  // The year to date: a sample of its own, its incidents and casualties
  // taken as HSTY4001, HSTY4002 and HSTY4004.
  const fs::path year = directory / "year";
  fs::create_directories(year);
  firedesk::run_init(year, firedesk::parse_init_arguments(installation));
  firedesk::run_sample(year, firedesk::parse_sample_arguments(
                                 {"--month", "02/86", "--incidents", std::to_string(year_to_date), "--seed", "7"}));
  for (const char* kind : {"1", "2", "4"}) {
    for (const char* extension : {".DAT", ".IDX"}) {
      fs::rename(year / (std::string("ZKR0400") + kind + extension),
                 directory / (std::string("HSTY400") + kind + extension));
    }
  }
  fs::remove_all(year);
}

struct Timings {
  firedesk::bench::PairedTimings back_up;
  firedesk::bench::PairedTimings restore;
  std::uint64_t bytes = 0;
  int diskettes = 0;
};

Timings time_data_directory(const std::string& firedesk, int incidents, int year_to_date) {
  const fs::path bench = firedesk::bench::scratch_directory("firedesk-backrest-bench-" + std::to_string(incidents));
  const fs::path data = bench / "data";
  const fs::path diskettes = bench / "diskettes";
  fs::remove_all(bench);
  make_data_directory(data, incidents, year_to_date);
  fs::create_directories(bench / "copy");

  std::string file_list;
  Timings timings;
  for (const DataFile& file : DATA_FILES) {
    if (fs::exists(data / file.name)) {
      file_list += std::string(" ") + file.name;
      timings.bytes += fs::file_size(data / file.name);
    }
  }
  const KeyScripts keys = key_scripts(diskette_changes(data), diskettes);
  timings.diskettes = keys.diskettes;
  std::ofstream(bench / "back_up.keys") << keys.back_up;
  std::ofstream(bench / "restore.keys") << keys.restore;

  const std::string in_data = "cd '" + data.string() + "' && ";
  const std::string run = "FIREDESK_DRIVE_A='" + (diskettes / "d1").string() + "' '" + firedesk + "' --keys ../";
  const std::string copy_out = in_data + "cp" + file_list + " ../copy/";
  const std::string copy_back =
      "cd '" + (bench / "copy").string() + "' && cp" + file_list + " '" + data.string() + "/'";
  timings.back_up = firedesk::bench::paired_runs(
      [&] {
        fs::remove_all(diskettes);
        for (int n = 1; n <= keys.diskettes; ++n) fs::create_directories(diskettes / ("d" + std::to_string(n)));
        return seconds_of(in_data + run + "back_up.keys BACKREST");
      },
      [&] { return seconds_of(copy_out); });
  // Each restore must give back every file as it was.
  const std::string compare =
      "cd '" + data.string() + "' && for f in" + file_list + "; do cmp -s $f ../copy/$f || exit 1; done";
  timings.restore = firedesk::bench::paired_runs(
      [&] {
        const double seconds = seconds_of(in_data + run + "restore.keys BACKREST");
        seconds_of(compare);
        return seconds;
      },
      [&] { return seconds_of(copy_back); });
  // The last diskette must have been used, or the script foresaw too many.
  if (fs::is_empty(diskettes / ("d" + std::to_string(keys.diskettes)))) {
    std::cerr << "the last diskette was never written\n";
    std::exit(1);
  }
  fs::remove_all(bench);
  return timings;
}

void report(const std::string& size, const Timings& t, const std::string& goal) {
  std::printf("%s: %.1f MB in the eight files, %d diskettes\n", size.c_str(), t.bytes / 1'000'000.0, t.diskettes);
  firedesk::bench::print_figure("BACKREST back-up / cp of the files, " + size, t.back_up, goal);
  firedesk::bench::print_figure("BACKREST restore / cp of the files back, " + size, t.restore, goal);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: backrest_bench FIREDESK_BINARY\n";
    return 2;
  }
  const std::string firedesk = fs::absolute(argv[1]).string();
  const Timings half = time_data_directory(firedesk, 25'000, 50'000);
  report("25,000 incidents, 50,000 in the year to date", half, "");
  const Timings full = time_data_directory(firedesk, 50'000, 100'000);
  report("50,000 incidents, 100,000 in the year to date", full, "at most 3");
  std::printf("BACKREST, the larger size over the smaller: back-up %.2f, restore %.2f (about 2)\n",
              full.back_up.program / half.back_up.program, full.restore.program / half.restore.program);
  return 0;
}
