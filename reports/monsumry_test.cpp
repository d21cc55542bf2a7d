/*
 * Drives run_monsumry with scripted keys in a temporary directory and checks the screens, the
 * printout and the files left behind. MonsumryRig writes the input files when it is built, so a
 * test can remove or snapshot them before calling run(). run() creates the program's context and
 * keeps it, which is why the printout can be examined only afterwards, even when the program
 * threw. The fixture holds data for reports 01 and 07 alone, so the expected page counts follow
 * from those two.
 */
#include "reports/monsumry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "foundation/field_editors_test.h"
#include "foundation/platform_error.h"
#include "foundation/sort_handoff.h"
#include "records/date_files.h"
#include "reports/summary_report_test_files.h"
#include "tests/support/program_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::ProgramRun;
using testing::summary;
using testing::TempDirectory;

// A data directory as REPORTER leaves it for MONSUMRY: the month-end date,
// the code table, and the month's summaries of reports 01 and 07.
struct MonsumryRig {
  // The script is parsed here but played only in run(), which leaves room to change the directory
  // in between.
  explicit MonsumryRig(std::string_view keys) : terminal(parse_key_script(keys), drives, dir.path()) {
    testing::write_summary_report_codes(dir.path());
    // Two shifts of the same situation code make up report 01 and one record makes up report 07,
    // so printing everything gives two reports.
    testing::write_file(dir / "ZKR04008.DAT",
                        testing::summary_file_bytes({summary("0111", "1052100", {3, 12, 5, 18}),
                                                     summary("0132", "1052100", {2, 6, 5, 18}),
                                                     summary("07", "", {2, 0, 1, 0}, {0, 0, 5, 1, 3, 0, 2, 0})}));
    write_report_month_end(dir.path(), ReportMonthEnd{"01", "31", "88"});
  }
  NextProgram run() {
    // Stored before the program starts, so printout() has a sink to read even when run_monsumry
    // throws.
    run_ = std::make_unique<ProgramRun>(terminal, drives, dir.path(), Edition::reports);
    return run_monsumry(run_->context);
  }
  const std::string& printout() const { return run_->sink.output; }
  // Counts form feeds, which equals the number of reports only because each report of the fixture
  // fills a single page.
  int reports_printed() const { return static_cast<int>(std::count(printout().begin(), printout().end(), '\f')); }
  // Searches the printout alone; the menu shows the same titles but goes to the terminal.
  int pages_of(std::string_view title) const {
    int pages = 0;
    for (std::size_t at = printout().find(title); at != std::string::npos; at = printout().find(title, at + 1)) ++pages;
    return pages;
  }

  // Order matters: terminal is constructed from drives and dir, so both must be declared before
  // it.
  TempDirectory dir;
  Drives drives;
  testing::RecordingTerminal terminal;

 private:
  // Declared last and so destroyed first, while the terminal and drives it was given still exist.
  std::unique_ptr<ProgramRun> run_;
};

std::string question_screen() {
  std::string screen(11, '\n');
  screen += std::string(27, ' ') + "PRINT ANOTHER REPORT (Y/N) _\n";
  return screen + std::string(13, '\n');
}

TEST(Monsumry, ShowsTheSelectionScreenAndF1HandsBackToReporter) {
  MonsumryRig rig("<F1>");
  const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
  EXPECT_EQ(rig.run(), hand_over("REPORTER"));
  const std::string selection = testing::screen_lines(rig.terminal.before_key(0));
  EXPECT_TRUE(
      selection.starts_with("  ZKS05006                      INCIDENT REPORTS"
                            "                      F1 = MENU\n\n"
                            "                               ENTER REPORT NO __\n\n"
                            "                    01.  INCIDENT SUMMARY BY SITUATION TYPE\n"))
      << selection;
  EXPECT_NE(selection.find("\n                    18.  PRINT ALL REPORTS\n"), std::string::npos);
  EXPECT_EQ(rig.printout(), "");
  EXPECT_EQ(peek_sort_handoff(rig.dir.path()), (SortHandoffRecord{"XXXXXXXX", 'X', "XXXXXXXX", 0}));
  // Nothing but the hand-back record is written.
  testing::DirectorySnapshot after = testing::snapshot(rig.dir.path());
  // The fixture writes no handoff record, so the one found here comes from the run and is dropped
  // before comparing.
  after.erase(std::string(SORT_HANDOFF_FILE));
  EXPECT_EQ(after, before);
}

// Two digits fill the field and need no Enter, while a single digit does. In "18N<F3>YN<F1>" the
// first 18 prints two reports, F3 prints the same two again and Y does so once more: six in all,
// three of each.
TEST(Monsumry, PrintsTheChoiceAsOftenAsAskedThenReturnsToTheSelection) {
  const struct {
    std::string_view keys;
    int reports;   // form feeds printed
    int report_1;  // pages of report 01
    int report_7;  // pages of report 07
  } cases[] = {
      // clang-format off
      {"01N<F1>", 1, 1, 0},
      {"1<ENTER>N<F1>", 1, 1, 0},
      {"07YN<F1>", 2, 0, 2},         // the same choice again
      {"18N<F1>", 2, 1, 1},          // every report of the file
      {"03N<F1>", 0, 0, 0},          // none of report 03 in the file
      {"<F2>N<F1>", 0, 0, 0},        // nothing chosen yet
      {"07N<F2>N<F1>", 2, 0, 2},     // F2 keeps the previous choice
      {"18N<F3>YN<F1>", 6, 3, 3},    // ... print all, too
      {"07N01N<F1>", 2, 1, 1},       // a new choice replaces it
      {"01N<ENTER>N<F1>", 2, 2, 0},  // Enter takes the last choice as default
      {"1901N<F1>", 1, 1, 0},        // 19 is refused and entry starts again
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    MonsumryRig rig(c.keys);
    EXPECT_EQ(rig.run(), hand_over("REPORTER"));
    // Keys left over would mean the program ended earlier than the script expects, even if the
    // page counts happen to agree.
    EXPECT_TRUE(rig.terminal.script_finished());
    EXPECT_EQ(rig.reports_printed(), c.reports);
    EXPECT_EQ(rig.pages_of("INCIDENT SUMMARY BY SITUATION TYPE"), c.report_1);
    EXPECT_EQ(rig.pages_of("CASUALTY SUMMARY"), c.report_7);
  }
}

// After 01 has printed, y, Enter, x and F1 are each refused by the question, and N is the first
// key it takes. The last F1 then leaves the menu. Keys count from 0, so key 2 is the y and the
// screen before it is the question.
TEST(Monsumry, AsksTheClosingQuestionUntilTheAnswerIsACapitalYOrN) {
  MonsumryRig rig("01y<ENTER>x<F1>N<F1>");
  EXPECT_EQ(rig.run(), hand_over("REPORTER"));
  EXPECT_TRUE(rig.terminal.script_finished());
  EXPECT_EQ(rig.reports_printed(), 1);
  EXPECT_EQ(testing::screen_lines(rig.terminal.before_key(2)), question_screen());
}

TEST(Monsumry, EndsWithAnErrorWhenAFileIsMissing) {
  const struct {
    std::string_view file;
    std::string_view message;
  } cases[] = {
      {"ZKR04008.DAT",
       "the monthly reports have no summaries: ZKR04008.DAT is missing; it is made by REPORTER's "
       "\"CREATE MONTHLY REPORT FILE\""},
      {"TESTDATE.DAT",
       "the monthly reports have no month-end date: TESTDATE.DAT is missing; the reports are "
       "started from REPORTER's \"PRINT MONTHLY REPORTS\""},
      {"EOD04.DAT", "EOD04.DAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // These keys would print report 01 if the loading went through, so an empty printout shows
    // that it stopped first.
    MonsumryRig rig("01N<F1>");
    remove_file(rig.dir / std::string(c.file));
    // Taken after the removal, so the comparison below shows that the failed run wrote nothing,
    // not even the handoff record.
    const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
    try {
      rig.run();
      ADD_FAILURE() << "no error";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    EXPECT_EQ(rig.printout(), "");
    EXPECT_EQ(testing::snapshot(rig.dir.path()), before);
  }
}

}  // namespace
}  // namespace firedesk
