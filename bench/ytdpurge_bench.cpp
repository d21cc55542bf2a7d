// YTDPURGE run headless by the real binary over a year-to-date history of
// 600,000 incident reports and of 1,200,000, with casualty reports in
// proportion (one civilian casualty to every 8 incidents, one fire service
// casualty to every 20), deleting the first half of the year: the purge,
// its commit and the three index sorts through ZKSORT, back to the
// utilities menu. Each run, over a fresh copy of the history, is timed
// against `cp` of the six history files in the same run, in pairs (the
// purge, cp, the purge, cp ...); prints the median of the pairs' ratios
// (goal: at most 3 at 600,000), the median times, and the ratio of the two
// sizes' medians (linear growth: about 2; the purge should stay at most
// 2.3). The larger size, there only for that growth, takes three pairs, so
// that `make bench` stays within minutes.
//
// The history is written directly with the record codecs, a year from
// March 1988 to February 1989, the incidents spread evenly over its days.
// Usage: ytdpurge_bench FIREDESK_BINARY

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/command_timing.h"
#include "foundation/index_file.h"
#include "records/casualty_records.h"
#include "records/incident_master_record.h"
#include "tools/installation.h"

namespace {

namespace fs = std::filesystem;
using firedesk::bench::seconds_of;

constexpr int INCIDENTS_PER_CIVILIAN = 8;
constexpr int INCIDENTS_PER_FIRE_SERVICE = 20;
constexpr const char* HISTORY_FILES[] = {"HSTY4001.DAT", "HSTY4001.IDX", "HSTY4002.DAT",
                                         "HSTY4002.IDX", "HSTY4004.DAT", "HSTY4004.IDX"};
// Through the last day of August 1988: half the year's months.
constexpr const char* KEYS = "083188Y<F1><F1>";

// Gathers records and writes them in large pieces.
class BulkWriter {
 public:
  explicit BulkWriter(const fs::path& path) : out_(path, std::ios::binary) {}
  ~BulkWriter() { flush(); }
  void add(const std::string& bytes) {
    buffer_ += bytes;
    if (buffer_.size() > (1u << 22)) flush();
  }
  std::string& buffer() { return buffer_; }
  void flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

 private:
  std::ofstream out_;
  std::string buffer_;
};

// The day of the year's history (0 to 364) as month, day and two-digit year.
struct Day {
  int month, day, year;
};
Day day_of_history(int n) {
  static constexpr int LENGTHS[] = {31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 28};  // March to February
  int month = 3, year = 88;
  for (const int length : LENGTHS) {
    if (n < length) return {month, n + 1, year};
    n -= length;
    if (++month > 12) month = 1, year = 89;
  }
  return {2, 28, 89};
}

std::string two_digits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

// The old indexes are only replaced by the purge, never read: a record
// number beyond the six digits of an entry (1,200,000 incidents) wraps.
std::uint32_t entry_number(std::uint64_t record) {
  return static_cast<std::uint32_t>(record % (firedesk::INDEX_MAX_RECORD_NUMBER + 1));
}

void write_history(const fs::path& directory, int incidents) {
  BulkWriter incident_data(directory / "HSTY4001.DAT"), incident_index(directory / "HSTY4001.IDX");
  BulkWriter civilian_data(directory / "HSTY4002.DAT"), civilian_index(directory / "HSTY4002.IDX");
  BulkWriter fire_data(directory / "HSTY4004.DAT"), fire_index(directory / "HSTY4004.IDX");
  firedesk::IncidentMasterRecord incident;
  incident.incident_address = "1200 MAIN STREET                        ";
  incident.alarm_time = 1415;
  incident.situation_found = firedesk::CodeDigits<2>::of(11);
  std::uint64_t civilians = 0, fire_service = 0;
  for (int n = 1; n <= incidents; ++n) {
    // Incident numbers 1 to 999,999, each with exposures 0 to 99 after that.
    const std::string report = firedesk::make_report_number(1 + (n - 1) % 999'999, (n - 1) / 999'999);
    const Day day = day_of_history(static_cast<int>(static_cast<std::int64_t>(n - 1) * 365 / incidents));
    incident.report_number = report;
    incident.incident_month = two_digits(day.month);
    incident.incident_day = two_digits(day.day);
    incident.incident_year = two_digits(day.year);
    incident_data.add(firedesk::encode_incident_record(incident));
    firedesk::append_index_entry(incident_index.buffer(), report, entry_number(n), 8);
    if (n % INCIDENTS_PER_CIVILIAN == 0) {
      firedesk::CivilianCasualtyRecord casualty;
      casualty.casualty_key = firedesk::make_casualty_key(report, 1);
      casualty.report_number = report;
      casualty.casualty_number = 1;
      civilian_data.add(firedesk::encode_civilian_casualty(casualty));
      firedesk::append_index_entry(civilian_index.buffer(), casualty.casualty_key, entry_number(++civilians), 11);
    }
    if (n % INCIDENTS_PER_FIRE_SERVICE == 0) {
      firedesk::FireServiceCasualtyRecord casualty;
      casualty.casualty_key = firedesk::make_casualty_key(report, 2);
      casualty.report_number = report;
      casualty.casualty_number = 2;
      fire_data.add(firedesk::encode_fire_service_casualty(casualty));
      firedesk::append_index_entry(fire_index.buffer(), casualty.casualty_key, entry_number(++fire_service), 11);
    }
  }
}

struct Timings {
  firedesk::bench::PairedTimings purge;
  std::uint64_t bytes = 0;
  std::uint64_t kept_bytes = 0;
};

Timings time_history(const std::string& firedesk, int incidents, int pairs) {
  const fs::path bench = firedesk::bench::scratch_directory("firedesk-ytdpurge-bench-" + std::to_string(incidents));
  const fs::path data = bench / "data";
  const fs::path pristine = bench / "pristine";
  fs::remove_all(bench);
  fs::create_directories(data);
  fs::create_directories(pristine);
  fs::create_directories(bench / "copy");
  firedesk::run_init(data, firedesk::parse_init_arguments({"--id", "17001", "--name", "BENCH FIRE DEPARTMENT"}));
  write_history(pristine, incidents);
  std::ofstream(bench / "purge.keys") << KEYS;

  Timings timings;
  std::string file_list;
  for (const char* name : HISTORY_FILES) {
    file_list += std::string(" ") + name;
    timings.bytes += fs::file_size(pristine / name);
  }
  const std::string from_pristine = "cd '" + pristine.string() + "' && cp" + file_list + " ";
  const std::string in_data = "cd '" + data.string() + "' && ";
  // The copy is of the whole history, as the purge finds it.
  const std::string copy = from_pristine + "../copy/";
  timings.purge = firedesk::bench::paired_runs(
      [&] {
        seconds_of(from_pristine + "'" + data.string() + "/'");
        return seconds_of(in_data + "'" + firedesk + "' --keys ../purge.keys YTDPURGE > /dev/null");
      },
      [&] { return seconds_of(copy); }, pairs);
  // Half the year stays, and every index names the records of its file.
  timings.kept_bytes = fs::file_size(data / "HSTY4001.DAT");
  if (timings.kept_bytes == 0 || timings.kept_bytes >= fs::file_size(pristine / "HSTY4001.DAT") ||
      fs::file_size(data / "HSTY4001.IDX") / 16 != timings.kept_bytes / 450 || fs::exists(data / "ZKSORTK.DAT")) {
    std::cerr << "the purge did not leave half the year with its indexes\n";
    std::exit(1);
  }
  fs::remove_all(bench);
  return timings;
}

void report(const std::string& size, const Timings& t, const std::string& goal) {
  std::printf("%s: %.1f MB in the six history files, %ju incidents kept\n", size.c_str(), t.bytes / 1'000'000.0,
              static_cast<std::uintmax_t>(t.kept_bytes / 450));
  firedesk::bench::print_figure("YTDPURGE (purge, commit, three sorts) / cp of the history files, " + size, t.purge,
                                goal);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: ytdpurge_bench FIREDESK_BINARY\n";
    return 2;
  }
  const std::string firedesk = fs::absolute(argv[1]).string();
  const Timings half = time_history(firedesk, 600'000, firedesk::bench::PAIRS);
  report("600,000 incidents in the year to date", half, "at most 3");
  const Timings full = time_history(firedesk, 1'200'000, 3);
  report("1,200,000 incidents in the year to date", full, "");
  std::printf("YTDPURGE, 1,200,000 incidents over 600,000: %.2f (goal at most 2.3)\n",
              full.purge.program / half.purge.program);
  return 0;
}
