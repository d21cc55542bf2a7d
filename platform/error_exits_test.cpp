// The programs' error exits, run through the launcher as `firedesk` runs
// them: a month with one of the files a step reads taken away must end with
// an error report that names the file, and leave the data directory exactly
// as it found it. The programs open a missing data file by creating it empty;
// a step that then stops must not have done so, nor have left its hand-off,
// date or work files behind. (FDMAST.DAT missing is no error exit: the
// program shows it and goes back to its menu, menu_return_test.cpp.)

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/clocks.h"
#include "platform/headless_terminal.h"
#include "platform/launcher.h"
#include "records/date_files.h"
#include "tests/support/sample_month_suite.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

namespace fs = std::filesystem;

// The month every case starts from: 60 incidents of 03/86 with casualty
// reports and comment pages.
using ErrorExits = testing::SampleMonthSuite<60>;

struct ErrorExit {
  std::string_view step;
  std::string_view program;  // the program started
  std::string_view keys;
  std::string_view removed;  // the file taken away
  std::string_view failing;  // the program that reports the error
  std::string_view message;  // what the report says
  bool date_range = false;   // RPTDAT.DAT written first, as REPORTER leaves it for CALLLIST
};

// The names of the files added, removed or changed, for a short message.
std::string changed_files(const testing::DirectorySnapshot& before, const testing::DirectorySnapshot& after) {
  std::string names;
  for (const auto& [name, bytes] : before) {
    const auto now = after.find(name);
    if (now == after.end()) names += name + " removed; ";
    if (now != after.end() && now->second != bytes) names += name + " changed; ";
  }
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name)) names += name + " created; ";
  }
  return names;
}

constexpr std::string_view INCIDENT_LIST = "1030186033186Y";
constexpr std::string_view TRIAL_EDIT = "2033186Y";
constexpr std::string_view MONTH_END_EDIT = "033186Y";
constexpr std::string_view MONTH_END_EDIT_FROM_TOOLMENU = "31033186Y";

TEST_F(ErrorExits, StopWithTheFileNamedAndLeaveTheDirectoryAsTheyFoundIt) {
  // clang-format off
  const ErrorExit cases[] = {
      {"incident list", "REPORTER", INCIDENT_LIST, "EOD04.DAT", "REPORTER", "EOD04.DAT: No such file or directory"},
      {"incident list", "REPORTER", INCIDENT_LIST, "ZKR04001.DAT", "REPORTER",
       "ZKR04001.IDX entry 1: names record 1 of ZKR04001.DAT, which holds 0 records"},
      {"incident list", "REPORTER", INCIDENT_LIST, "ZKR04003.IDX", "REPORTER",
       "ZKR04003.IDX: holds 0 entries, but EOD04.DAT counts 2"},
      {"trial edit", "REPORTER", TRIAL_EDIT, "ZKR04002.DAT", "REPORTER",
       "ZKR04002.IDX entry 1: names record 1 of ZKR04002.DAT, which holds 0 records"},
      {"trial edit", "REPORTER", TRIAL_EDIT, "ZKR04004.IDX", "REPORTER",
       "ZKR04004.IDX: holds 0 entries, but EOD04.DAT counts 1"},
      {"incident list printed", "CALLLIST", "N", "EOD04.DAT", "CALLLIST", "EOD04.DAT: No such file or directory",
       true},
      {"incident list printed", "CALLLIST", "N", "ZKR04001.DAT", "CALLLIST",
       "ZKR04001.IDX entry 1: names record 1 of ZKR04001.DAT, which holds 0 records", true},
      {"month-end edit", "EDTMONTH", MONTH_END_EDIT, "ZKR04001.DAT", "EDTMONTH",
       "ZKR04001.IDX entry 1: names record 1 of ZKR04001.DAT, which holds 0 records"},
      {"month-end edit", "EDTMONTH", MONTH_END_EDIT, "ZKR04003.DAT", "EDTMONTH",
       "ZKR04003.IDX entry 1: names record 1 of ZKR04003.DAT, which holds 0 records"},
      {"month-end edit", "EDTMONTH", MONTH_END_EDIT, "EOD04.DAT", "EDTMONTH", "EOD04.DAT: No such file or directory"},
      {"month-end edit", "TOOLMENU", MONTH_END_EDIT_FROM_TOOLMENU, "ZKR04002.IDX", "EDTMONTH",
       "ZKR04002.IDX: holds 0 entries, but EOD04.DAT counts 3"},
      {"month-end edit", "TOOLMENU", MONTH_END_EDIT_FROM_TOOLMENU, "ZKR04004.DAT", "EDTMONTH",
       "ZKR04004.IDX entry 1: names record 1 of ZKR04004.DAT, which holds 0 records"},
  };
  // clang-format on
  for (const ErrorExit& c : cases) {
    const std::string what = std::string(c.step) + " without " + std::string(c.removed);
    testing::TempDirectory dir;
    fs::copy(month(), dir.path(), fs::copy_options::recursive);
    if (c.date_range) write_report_date_range(dir.path(), ReportDateRange{"03", "01", "86", "03", "31", "86"});
    fs::remove(dir / c.removed);
    const testing::DirectorySnapshot before = testing::snapshot(dir.path());

    Drives drives;
    HeadlessTerminal terminal(parse_key_script(c.keys), drives, dir.path());
    StringPrintSink sink;
    InstantClock clock;
    Platform platform{terminal, sink, drives, clock, dir.path()};
    try {
      run_suite(c.program, platform);
      ADD_FAILURE() << what << ": no error";
    } catch (const ProgramFailure& failure) {
      EXPECT_EQ(failure.program, c.failing) << what;
      EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos) << what << ": " << failure.what();
    } catch (const std::exception& other) {
      ADD_FAILURE() << what << ": no error report but " << other.what();
    }
    EXPECT_EQ(changed_files(before, testing::snapshot(dir.path())), "") << what;
    EXPECT_EQ(sink.output, "") << what;
  }
}

}  // namespace
}  // namespace firedesk
