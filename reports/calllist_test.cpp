#include "reports/calllist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "foundation/field_editors_test.h"
#include "foundation/platform_error.h"
#include "foundation/sort_handoff.h"
#include "records/date_files.h"
#include "reports/incident_list_test_files.h"
#include "tests/support/program_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::ProgramRun;
using testing::TempDirectory;

// A data directory as REPORTER and the sort program leave it for CALLLIST:
// the date range, two incidents of it in the sorted index, the code table,
// and the sort request still in ZKSORTK.DAT.
struct CalllistRig {
  explicit CalllistRig(std::string_view keys) : terminal(parse_key_script(keys), drives, dir.path()) {
    testing::write_incident_list_codes(dir.path());
    const std::string incidents = testing::incident_file_bytes(
        {testing::list_incident(12, "860120", 1730), testing::list_incident(11, "860105", 45)});
    testing::write_file(dir / "ZKR04001.DAT", incidents);
    testing::write_file(dir / "ZKR04001.RDX", testing::incident_list_index_bytes(incidents));
    write_report_date_range(dir.path(), ReportDateRange{"01", "01", "86", "01", "31", "86"});
    write_sort_handoff(dir.path(), SortHandoffRecord{"CALLLIST", '0', "ZKR04001.RDX", 18});
  }
  NextProgram run() {
    run_ = std::make_unique<ProgramRun>(terminal, drives, dir.path(), Edition::reports);
    return run_calllist(run_->context);
  }
  const std::string& printout() const { return run_->sink.output; }

  TempDirectory dir;
  Drives drives;
  testing::RecordingTerminal terminal;

 private:
  std::unique_ptr<ProgramRun> run_;
};

std::string question_screen() {
  std::string screen(11, '\n');
  screen += std::string(27, ' ') + "PRINT ANOTHER REPORT (Y/N) _\n";
  return screen + std::string(13, '\n');
}

TEST(Calllist, PrintsTheListOnceAndHandsBackToReporter) {
  CalllistRig rig("N");
  const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
  EXPECT_EQ(rig.run(), hand_over("REPORTER"));

  const std::string& printout = rig.printout();
  EXPECT_TRUE(printout.starts_with("                                 INCIDENT LIST"));
  EXPECT_LT(printout.find("    11-00 01-05-86"), printout.find("    12-00 01-20-86"));
  EXPECT_TRUE(printout.ends_with("MUTUAL AID - NONE\n\n TOTAL CALLS =   2\n\f\n"));
  EXPECT_EQ(std::count(printout.begin(), printout.end(), '\f'), 1);

  EXPECT_EQ(testing::screen_lines(rig.terminal.before_key(0)), question_screen());
  EXPECT_EQ(testing::screen_lines(rig.terminal.screen()), std::string(25, '\n'));

  // RPTDAT.DAT is gone, ZKSORTK.DAT asks for no sort, the rest is as it was.
  testing::DirectorySnapshot after = testing::snapshot(rig.dir.path());
  EXPECT_EQ(peek_sort_handoff(rig.dir.path()), (SortHandoffRecord{"XXXXXXXX", 'X', "XXXXXXXX", 0}));
  testing::DirectorySnapshot expected = before;
  expected.erase(std::string(REPORT_DATES_FILE));
  expected[std::string(SORT_HANDOFF_FILE)] = after[std::string(SORT_HANDOFF_FILE)];
  EXPECT_EQ(after, expected);
}

TEST(Calllist, AsksAgainUntilTheAnswerIsACapitalYOrN) {
  const struct {
    std::string_view keys;
    int lists;
  } cases[] = {
      {"y<F1><ENTER><BS>n N", 1},
      {"YN", 2},
      {"Y<F1>YN", 3},
  };
  for (const auto& c : cases) {
    CalllistRig rig(c.keys);
    EXPECT_EQ(rig.run(), hand_over("REPORTER")) << c.keys;
    EXPECT_TRUE(rig.terminal.script_finished()) << c.keys;

    // Every run is the first one again, from page 1, behind a form feed
    // line; the printout ends with one more.
    const std::string& printout = rig.printout();
    const std::string first_run = printout.substr(0, printout.find('\f'));
    std::string expected = first_run;
    for (int run = 2; run <= c.lists; ++run) expected += "\f\n" + first_run;
    EXPECT_EQ(printout, expected + "\f\n") << c.keys;
  }
}

TEST(Calllist, WithoutADateRangeEndsWithAnErrorAndPrintsNothing) {
  CalllistRig rig("N");
  remove_file(rig.dir / REPORT_DATES_FILE);
  try {
    rig.run();
    ADD_FAILURE() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(std::string(error.what()),
              "the incident list has no date range: RPTDAT.DAT is missing; the list is started from REPORTER's "
              "\"INCIDENT LIST BY DATES\"");
  }
  EXPECT_EQ(rig.printout(), "");
  EXPECT_EQ(peek_sort_handoff(rig.dir.path()), (SortHandoffRecord{"CALLLIST", '0', "ZKR04001.RDX", 18}));
}

TEST(Calllist, ADamagedMonthEndsWithAnErrorBeforeTheDateRangeIsTaken) {
  CalllistRig rig("N");
  // An incident index that EOD04.DAT does not count.
  std::string index;
  append_index_entry(index, make_report_number(11, 0), 2, INCIDENT_INDEX_KEY_LENGTH);
  testing::write_file(rig.dir / "ZKR04001.IDX", index);
  const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
  try {
    rig.run();
    ADD_FAILURE() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(std::string(error.what()), "ZKR04001.IDX: holds 1 entry, but EOD04.DAT counts 0");
  }
  EXPECT_EQ(rig.printout(), "");
  EXPECT_EQ(testing::snapshot(rig.dir.path()), before);
}

TEST(Calllist, AListThatFailsOnTheWayLeavesTheDirectoryAsItFoundIt) {
  CalllistRig rig("N");
  // The second entry of the sorted index names a record past the incidents.
  std::string index = testing::read_file(rig.dir / "ZKR04001.RDX");
  index.replace(18 + 10, 6, "000009");
  testing::write_file(rig.dir / "ZKR04001.RDX", index);
  const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
  try {
    rig.run();
    ADD_FAILURE() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find("ZKR04001.RDX"), std::string::npos) << error.what();
  }
  EXPECT_EQ(testing::snapshot(rig.dir.path()), before);
}

}  // namespace
}  // namespace firedesk
