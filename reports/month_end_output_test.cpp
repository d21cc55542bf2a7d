#include "reports/month_end_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;
using testing::write_file;

// The earlier run's files, each holding its own name, with `name` replaced
// by `stand_in`.
void make_earlier_run(const TempDirectory& dir, const std::string& name,
                      const std::function<void(const std::filesystem::path&)>& stand_in) {
  // Four of the seventeen names are enough: the others are simply missing, which both steps
  // accept.
  for (const char* file : {"ZKR04901.DAT", "ZKR06401.DAT", "ZKR06401.IDX", "ZKR06504.IDX"}) {
    write_file(dir / file, file);
  }
  std::filesystem::remove(dir / name);
  stand_in(dir / name);
}

// The directory's entries, a regular file with its bytes, anything else by
// its kind, so that a FIFO is never opened.
std::map<std::string, std::string> entries_of(const std::filesystem::path& directory) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    entries[entry.path().filename().string()] = entry.is_regular_file() ? testing::read_file(entry.path())
                                                : entry.is_directory()  ? "(directory)"
                                                                        : "(other)";
  }
  return entries;
}

TEST(MonthEndFiles, ADirectoryOrFifoUnderANameStopsTheStepBeforeAnyFileGoes) {
  const std::vector<std::function<void(const std::filesystem::path&)>> stand_ins = {
      [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
      [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
  };
  const std::vector<std::function<void(const std::filesystem::path&)>> steps = {
      [](const std::filesystem::path& dir) { delete_month_end_files(dir); },
      [](const std::filesystem::path& dir) { empty_month_end_files(dir); },
  };
  for (const char* name : {"ZKR04901.DAT", "ZKR06504.IDX"}) {
    for (std::size_t s = 0; s < stand_ins.size(); ++s) {
      for (std::size_t step = 0; step < steps.size(); ++step) {
        // A fresh directory for each of the 2 x 2 x 2 = 8 combinations keeps one case from
        // affecting the next.
        TempDirectory dir;
        make_earlier_run(dir, name, stand_ins[s]);
        const std::map<std::string, std::string> before = entries_of(dir.path());
        EXPECT_THROW(steps[step](dir.path()), PlatformError) << name << " stand-in " << s << " step " << step;
        // Comparing whole snapshots also catches a replacement or journal file left behind.
        EXPECT_EQ(entries_of(dir.path()), before) << name << " stand-in " << s << " step " << step;
      }
    }
  }
}

TEST(MonthEndFiles, TheDeletionTakesEveryRegularFileOfTheEarlierRun) {
  TempDirectory dir;
  make_earlier_run(dir, "ZKR06401.IDX", [](const std::filesystem::path&) {});
  delete_month_end_files(dir.path());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace firedesk
