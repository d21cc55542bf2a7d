// `firedesk export`: an installation of 100,000 and of 200,000 incidents
// exported to SQLite and to CSV, beside the sqlite3 shell's own
// `.import --csv` of the same incident CSV file in the same run. Prints the
// best of three runs of each, the ratio of each to the shell's import, and
// the ratio of 200,000 to 100,000, which a linear export keeps near 2.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "bench/command_timing.h"
#include "tools/export_tool.h"
#include "tools/installation.h"
#include "tools/sample_tool.h"

namespace {

using firedesk::bench::best_of;



struct Timings {
  double sqlite;
  double csv;
  double shell_import;
};

Timings timings_for(int incidents) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("firedesk-export-bench-" + std::to_string(incidents));
  const fs::path data = root / "data";
  const fs::path out = root / "out";
  fs::remove_all(root);
  fs::create_directories(data);
  fs::create_directories(out);
  firedesk::run_init(data, firedesk::InitRequest{});
  firedesk::run_sample(
      data, firedesk::parse_sample_arguments({"--month", "03/86", "--incidents", std::to_string(incidents)}));
  Timings timings{};
  timings.sqlite = best_of([&] { fs::remove(out / "fd.db"); },
                           [&] {
                             firedesk::run_export(data, {out / "fd.db", {}});
                           });
  timings.csv = best_of([] {}, [&] { firedesk::run_export(data, {{}, out / "csv"}); });
  // The paths are the benchmark's own, under the temporary directory.
  const std::string command = "sqlite3 '" + (out / "shell.db").string() + "' \".import --csv '" +
                              (out / "csv" / "incidents.csv").string() + "' incidents\"";
  timings.shell_import = best_of([&] { fs::remove(out / "shell.db"); },
                                 [&] {
                                   if (std::system(command.c_str()) != 0) throw std::runtime_error(command);
                                 });
  fs::remove_all(root);
  return timings;
}

}  // namespace

int main() {
  const Timings half = timings_for(100'000);
  const Timings full = timings_for(200'000);
  for (const auto& [label, t] : {std::pair{"100,000", half}, std::pair{"200,000", full}}) {
    std::cout << "export of " << label << " incidents: SQLite " << t.sqlite << " s, CSV " << t.csv
              << " s; sqlite3 .import --csv of the incident CSV " << t.shell_import << " s; ratios to it "
              << t.sqlite / t.shell_import << " and " << t.csv / t.shell_import << "\n";
  }
  std::cout << "ratio 200,000 / 100,000: SQLite " << full.sqlite / half.sqlite << ", CSV " << full.csv / half.csv
            << ", sqlite3 .import " << full.shell_import / half.shell_import << "\n";
  return 0;
}
