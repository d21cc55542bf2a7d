// `firedesk import`: the CSV export of an installation of 100,000 and of
// 200,000 incidents imported into a new installation (the checks, the
// appending with its indexes and counts, and the trial edit), beside the
// sqlite3 shell's own `.import --csv` of the same four CSV files in the same
// run. Prints the best of three runs of each, the ratio of the import to the
// shell's, and the ratio of 200,000 to 100,000, which a linear import keeps
// near 2.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "bench/command_timing.h"
#include "foundation/printer.h"
#include "tools/export_tool.h"
#include "tools/import_tool.h"
#include "tools/installation.h"
#include "tools/sample_tool.h"

namespace {

using firedesk::bench::best_of;

constexpr const char* TABLES[] = {"incidents", "civilian_casualties", "fire_service_casualties", "comment_pages"};


// The edit list of a month without problems is empty; whatever is printed
// is dropped.
class DiscardedPrint : public firedesk::PrintSink {
 public:
  void write(std::string_view) override {}
  void end_job() override {}
};

struct Timings {
  double import;
  double shell_import;
};

Timings timings_for(int incidents) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("firedesk-import-bench-" + std::to_string(incidents));
  const fs::path keyed = root / "keyed";
  const fs::path csv = root / "csv";
  const fs::path copy = root / "copy";
  fs::remove_all(root);
  fs::create_directories(keyed);
  const std::vector<std::string> master = {"--id", "12345", "--name", "BENCH FD"};
  firedesk::run_init(keyed, firedesk::parse_init_arguments(master));
  firedesk::run_sample(
      keyed, firedesk::parse_sample_arguments({"--month", "03/86", "--incidents", std::to_string(incidents)}));
  firedesk::run_export(keyed, {{}, csv});

  Timings timings{};
  DiscardedPrint sink;
  firedesk::Printer printer(sink);
  timings.import = best_of(
      [&] {
        fs::remove_all(copy);
        fs::create_directories(copy);
        firedesk::run_init(copy, firedesk::parse_init_arguments(master));
      },
      [&] {
        firedesk::run_import(copy, firedesk::parse_import_arguments({csv.string(), "--month", "03/86"}), printer);
      });
  // The paths are the benchmark's own, under the temporary directory.
  std::string command = "sqlite3 '" + (root / "shell.db").string() + "'";
  for (const char* table : TABLES) {
    command += " \".import --csv '" + (csv / (std::string(table) + ".csv")).string() + "' " + table + "\"";
  }
  timings.shell_import = best_of([&] { fs::remove(root / "shell.db"); },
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
    std::cout << "import of " << label << " incidents' CSV into a new installation " << t.import
              << " s; sqlite3 .import --csv of the same files " << t.shell_import << " s; ratio "
              << t.import / t.shell_import << "\n";
  }
  std::cout << "ratio 200,000 / 100,000: import " << full.import / half.import << ", sqlite3 .import "
            << full.shell_import / half.shell_import << "\n";
  return 0;
}
