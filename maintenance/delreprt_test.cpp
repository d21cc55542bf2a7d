/*
 * Runs the whole program over a temporary data directory and a scripted keyboard, then checks the
 * program it hands over to, the files it leaves, its screens and its printout. The rig's
 * constructor lays down a month of files, a test may then change them, and run() comes before the
 * checks. ZKSORT itself is not run: a handover shows in the returned program and in the sort
 * hand-off record, and a resumed start is imitated by writing that record beforehand.
 */
#include "maintenance/delreprt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/field_editors_test.h"
#include "foundation/platform_error.h"
#include "foundation/sort_handoff.h"
#include "maintenance/delreprt_test_files.h"
#include "maintenance/report_deletion.h"
#include "records/master_information_record.h"
#include "tests/support/program_run.h"

namespace firedesk {
namespace {

using namespace firedesk::testing;

// One DELREPRT run over a key script on the small month.
struct DelreprtRig {
  // The files are written during construction, so a test that needs other contents overwrites them
  // between here and run().
  explicit DelreprtRig(std::string_view keys) : terminal(parse_key_script(keys), drives, dir.path()) {
    small_month().write(dir);
    MasterInformationRecord master;
    master.fire_department_id = "17001";
    master.fire_department_name = "SPRINGFIELD FIRE DEPARTMENT";
    // The program reads its printout heading from this file before the first screen, so even runs
    // that print nothing need it.
    write_file(dir / "FDMAST.DAT", encode_master_information(master));
  }
  NextProgram run() {
    // Kept in a member because printed() reads its sink after run() has returned; before run() the
    // pointer is null.
    run_ = std::make_unique<ProgramRun>(terminal, drives, dir.path(), Edition::reports);
    return run_delreprt(run_->context);
  }
  // Keys count from 0 and the row is the one on screen just before key n is read. Rows count from
  // 1, but positions in the returned text from 0, so column 31 is index 30.
  std::string row_at_key(std::size_t n, int row) const { return terminal.before_key(n).row_text(row); }
  const std::string& printed() const { return run_->sink.output; }

  // The declaration order matters: terminal is initialised from drives and dir.path(), so both
  // must stand before it.
  TempDirectory dir;
  Drives drives;
  RecordingTerminal terminal;

 private:
  std::unique_ptr<ProgramRun> run_;
};

// The record leave() writes when there is nothing to compact.
const SortHandoffRecord TOOLMENU_RETURN{"TOOLMENU", '1', "TOOLMENU", 0};

// In the scripts the first letter after the two numbers answers the print question and the second
// the delete question, so "NY" deletes without printing.
TEST(Delreprt, SelectionLeavesForToolmenuOrForTheCompactionsAsTheRunDeleted) {
  const struct {
    const char* what;
    std::string_view keys;
    std::string_view next;
    SortHandoffRecord handoff;
    std::string_view incidents_marked;  // status marks of reports 1 to 5 afterwards
  } cases[] = {
      {"F1 at once", "<F1>", "TOOLMENU", TOOLMENU_RETURN, "     "},
      {"a report that is not there", "9<ENTER>0<ENTER><F1>", "TOOLMENU", TOOLMENU_RETURN, "     "},
      {"N at the delete question", "2<ENTER>0<ENTER>NN<F1>", "TOOLMENU", TOOLMENU_RETURN, "     "},
      {"F1 at the print question", "2<ENTER>0<ENTER><F1>", "TOOLMENU", TOOLMENU_RETURN, "     "},
      {"F1 at the delete question", "2<ENTER>0<ENTER>N<F1>", "TOOLMENU", TOOLMENU_RETURN, "     "},
      // The numbers of the refused report are the defaults of the next one.
      {"N, then Y on the same numbers", "2<ENTER>0<ENTER>NN<ENTER><ENTER>NY<F1>", "ZKSORT",
       SortHandoffRecord{"DELREPRT", '1', "ZKR04001.IDX", 16}, " X   "},
      // Deleting report 1 twice marks nothing the second time, and report
      // 1 has no dependents: DLTFLAG.DAT names the incident file alone.
      {"the same report twice", "1<ENTER>0<ENTER>NY<ENTER><ENTER>NY<F1>", "ZKSORT",
       SortHandoffRecord{"DELREPRT", '1', "ZKR04001.IDX", 16}, "X    "},
  };
  for (const auto& c : cases) {
    DelreprtRig rig(c.keys);
    EXPECT_EQ(rig.run(), hand_over(c.next)) << c.what;
    EXPECT_EQ(peek_sort_handoff(rig.dir.path()), c.handoff) << c.what;
    std::string marks;
    // A report that compaction dropped is no longer found and adds no mark, so the string can come
    // out shorter than five.
    for (int n = 1; n <= 5; ++n) {
      const std::optional<CurrentReport> report = find_current_report(rig.dir.path(), make_report_number(n, 0));
      if (report) marks += report->incident.status_mark;
    }
    if (c.next == "ZKSORT") {
      // The compaction dropped the reports marked "X" from the file.
      EXPECT_EQ(marks.size(), 5 - std::count(c.incidents_marked.begin(), c.incidents_marked.end(), 'X')) << c.what;
      EXPECT_TRUE(std::filesystem::exists(rig.dir / "DLTFLAG.DAT")) << c.what;
    } else {
      // Five blanks mean that all five reports were found and none was marked.
      EXPECT_EQ(marks, c.incidents_marked) << c.what;
      EXPECT_FALSE(std::filesystem::exists(rig.dir / "DLTFLAG.DAT")) << c.what;
      EXPECT_EQ(read_file(rig.dir / "ZKR04001.DAT"), joined(small_month().incidents)) << c.what;
    }
  }
}

// Differs from the next test in that the operator chooses the marked report again, so the flags
// also come from delete_report and not only from the search for unfinished deletions made on
// leaving.
TEST(Delreprt, AReportMarkedByARunBrokenOffBeforeItLeftIsCompactedWhenDeletedAgain) {
  DelreprtRig rig("4<ENTER>0<ENTER>NY<F1>");
  // Report 4 marked "X" with its count lowered, its casualty marked "D".
  TestMonth month = small_month();
  // Reports are numbered from 1, so report 4 is element 3.
  month.incidents[3] = incident_bytes(4, 'X');
  month.write(rig.dir);
  // Taken after the month is written again, so that the comparison at the end covers only what the
  // run does.
  const std::string counts = read_file(rig.dir / "EOD04.DAT");

  EXPECT_EQ(rig.run(), hand_over("ZKSORT"));
  // The second flag is set although the casualty was marked before this run: deleting a marked
  // report again still has its files compacted.
  EXPECT_EQ(read_file(rig.dir / "DLTFLAG.DAT"), " 1  1  0  0 \r\n");
  const std::vector<std::string> incidents = {month.incidents[0], month.incidents[1], month.incidents[2],
                                              month.incidents[4]};
  EXPECT_EQ(read_file(rig.dir / "ZKR04001.DAT"), joined(incidents));
  // No sort has run, so this is the index just as the compaction wrote it.
  EXPECT_EQ(read_file(rig.dir / "ZKR04001.IDX"), index_of(incidents, 8));
  // Nothing was left to mark: the counts stay as they were.
  EXPECT_EQ(read_file(rig.dir / "EOD04.DAT"), counts);
}

TEST(Delreprt, LeavingFinishesTheDeletionsOfARunStoppedBeforeItLeft) {
  // The run stopped after report 4 was marked with its count lowered: the
  // count is one below the entries of ZKR04001.IDX.
  DelreprtRig rig("<F1>");
  TestMonth month = small_month();
  month.incidents[3] = incident_bytes(4, 'X');
  month.write(rig.dir);
  // Starts from the counts just written and alters one, leaving the others as the month set them.
  EntryCountsRecord counts = entry_counts_of(rig.dir);
  counts.values[EntryCountValue::incident_count] = 4;
  write_file(rig.dir / "EOD04.DAT", encode_entry_counts(counts));

  EXPECT_EQ(rig.run(), hand_over("ZKSORT"));
  EXPECT_EQ(peek_sort_handoff(rig.dir.path()), (SortHandoffRecord{"DELREPRT", '1', "ZKR04001.IDX", 16}));
  // No report is chosen here, so the flags come from find_unfinished_deletions alone.
  EXPECT_EQ(read_file(rig.dir / "DLTFLAG.DAT"), " 1  0  0  0 \r\n");
  const std::vector<std::string> incidents = {month.incidents[0], month.incidents[1], month.incidents[2],
                                              month.incidents[4]};
  EXPECT_EQ(read_file(rig.dir / "ZKR04001.DAT"), joined(incidents));
  // The civilian casualty that data entry marked "D" stays: nothing of that
  // file was left unfinished.
  EXPECT_EQ(read_file(rig.dir / "ZKR04002.DAT"), joined(month.civilians));
}

TEST(Delreprt, AnInvalidReportNumberIsShownAndEntryStartsAgainAtTheIncidentNumber) {
  DelreprtRig rig("9<ENTER>0<ENTER>3<ENTER>0<ENTER><F1>");
  rig.run();
  // Keys 0 to 3 enter 9 and 0, so key 4 is the first one read after the lookup failed.
  EXPECT_EQ(rig.row_at_key(4, 24).substr(0, 17), "INVALID REPORT NO");
  EXPECT_EQ(rig.row_at_key(4, 6).substr(27, 26), "ENTER REPORT NO  000009-00");
  // The next report number clears the message.
  EXPECT_EQ(rig.row_at_key(8, 24).substr(0, 17), std::string(17, ' '));
  // Key 8 is the F1 given at the print question, after report 3 was found.
  EXPECT_EQ(rig.row_at_key(8, 6).substr(27, 26), "ENTER REPORT NO  000003-00");
}

TEST(Delreprt, PrintsTheDeletionEditionBeforeDeletingWhenAsked) {
  // Y prints report 5 and N then keeps it, so the printout does not depend on the deletion going
  // ahead.
  DelreprtRig rig("5<ENTER>0<ENTER>YN<F1>");
  rig.run();
  EXPECT_NE(rig.printed().find("DELETED"), std::string::npos);
  EXPECT_EQ(rig.printed().front(), '\f');
  // The form feed after the report is already out, because the print job ends before the delete
  // question is asked.
  EXPECT_EQ(rig.printed().substr(rig.printed().size() - 2), "\f\n");
  // Key 5 answers the delete question; by then the 11 characters of "PLEASE WAIT" at column 36
  // have been blanked.
  EXPECT_EQ(rig.row_at_key(5, 18).substr(35, 11), std::string(11, ' '));
  EXPECT_EQ(rig.row_at_key(5, 12).substr(30, 26), "DELETE THIS REPORT (Y/N) _");
}

// The restart point names the file just compacted, and the search goes on behind it. With '1' and
// flags 1 0 0 1 it starts at index 1, passes two cleared flags and stops at index 3, which gives
// restart point '4' and ZKR04004.IDX.
TEST(Delreprt, ResumesAfterASortAtTheNextMarkedFileOrAtTheSelectionScreen) {
  const struct {
    const char* what;
    SortHandoffRecord record;
    std::optional<std::string_view> flags;  // DLTFLAG.DAT; nullopt: none
    std::string_view next;
    std::optional<SortHandoffRecord> handoff;
  } cases[] = {
      {"after the incidents, flags 1 0 0 1",
       {"DELREPRT", '1', "ZKR04001.IDX", 16},
       " 1  0  0  1 \r\n",
       "ZKSORT",
       SortHandoffRecord{"DELREPRT", '4', "ZKR04004.IDX", 19}},
      {"after the incidents, flags 1 1 1 1",
       {"DELREPRT", '1', "ZKR04001.IDX", 16},
       " 1  1  1  1 \r\n",
       "ZKSORT",
       SortHandoffRecord{"DELREPRT", '2', "ZKR04002.IDX", 19}},
      {"after the last flagged file",
       {"DELREPRT", '2', "ZKR04002.IDX", 19},
       " 1  1  0  0 \r\n",
       "TOOLMENU",
       TOOLMENU_RETURN},
      {"after the fire service casualties",
       {"DELREPRT", '4', "ZKR04004.IDX", 19},
       " 1  1  1  1 \r\n",
       "TOOLMENU",
       TOOLMENU_RETURN},
      // Without the flags, the files that hold a marked record: the
      // civilian casualty of report 4 came marked "D".
      {"after the incidents, no DLTFLAG.DAT",
       {"DELREPRT", '1', "ZKR04001.IDX", 16},
       std::nullopt,
       "ZKSORT",
       SortHandoffRecord{"DELREPRT", '2', "ZKR04002.IDX", 19}},
      {"after the civilians, a damaged DLTFLAG.DAT",
       {"DELREPRT", '2', "ZKR04002.IDX", 19},
       " 1 ",
       "TOOLMENU",
       TOOLMENU_RETURN},
      // A flag of 2 is no flag: the files that hold a marked record again.
      {"after the incidents, a flag of 2 in DLTFLAG.DAT",
       {"DELREPRT", '1', "ZKR04001.IDX", 16},
       " 1  0  0  2 \r\n",
       "ZKSORT",
       SortHandoffRecord{"DELREPRT", '2', "ZKR04002.IDX", 19}},
      {"a restart point of no compaction",
       {"DELREPRT", 'X', "XXXXXXXX", 0},
       " 1  1  1  1 \r\n",
       "TOOLMENU",
       TOOLMENU_RETURN},
      {"another program's leftover",
       {"TOOLMENU", '1', "ZKR04001.IDX", 16},
       " 1  1  1  1 \r\n",
       "TOOLMENU",
       TOOLMENU_RETURN},
  };
  for (const auto& c : cases) {
    // Where the run comes to the selection screen, F1 leaves it.
    DelreprtRig rig("<F1>");
    // Record and flags together stand for the state in which a sort starts the program again.
    write_sort_handoff(rig.dir.path(), c.record);
    if (c.flags) write_file(rig.dir / "DLTFLAG.DAT", *c.flags);
    EXPECT_EQ(rig.run(), hand_over(c.next)) << c.what;
    // In the TOOLMENU cases the old request is gone and F1 has written a new record in its place.
    EXPECT_EQ(peek_sort_handoff(rig.dir.path()), c.handoff) << c.what;
    if (c.next == "TOOLMENU") {
      EXPECT_EQ(rig.terminal.reads(), 1u) << c.what;
      EXPECT_EQ(rig.row_at_key(0, 1).substr(0, 8), "ZKS06010") << c.what;
    } else {
      // A resumed run with a file left to compact goes straight to it without reading a key.
      EXPECT_EQ(rig.terminal.reads(), 0u) << c.what;
    }
    // A resumed run never writes the flags.
    EXPECT_EQ(std::filesystem::exists(rig.dir / "DLTFLAG.DAT"), c.flags.has_value()) << c.what;
  }
}

TEST(Delreprt, FilesThatDisagreeStopEveryStartBeforeAnythingIsShownOrChanged) {
  const struct {
    const char* what;
    std::optional<SortHandoffRecord> record;
    std::function<void(const TempDirectory&)> damage;
    std::string message;
  } cases[] = {
      {"a fresh start, an incident count of -1", std::nullopt,
       [](const TempDirectory& dir) {
         EntryCountsRecord counts = entry_counts_of(dir);
         // Only the count is damaged here; the data files and indexes still agree with each other.
         counts.values[incident_count] = -1;
         write_file(dir / EOD04_FILE, encode_entry_counts(counts));
       },
       "(the entry count of ZKR04001.IDX): -1 is not a number of entries"},
      {"a resumed start, a stray comment page", SortHandoffRecord{"DELREPRT", '1', "ZKR04001.IDX", 16},
       [](const TempDirectory& dir) {
         // Adds a fourth record to the data file while its index stays at 3 entries.
         write_file(dir / "ZKR04003.DAT", read_file(dir / "ZKR04003.DAT") + comment_bytes(3, 0, 1));
       },
       "ZKR04003.IDX: holds 3 entries, but ZKR04003.DAT holds 4 records"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // These keys would delete report 2 if the check let the run through, and the snapshot would
    // then differ.
    DelreprtRig rig("2<ENTER>0<ENTER>NY<F1>");
    if (c.record) write_sort_handoff(rig.dir.path(), *c.record);
    // All flags are set, so a resumed run that got past the check would have a file to compact.
    write_file(rig.dir / "DLTFLAG.DAT", " 1  1  1  1 \r\n");
    c.damage(rig.dir);
    // Taken after the damage, so that any difference comes from the run.
    const DirectorySnapshot before = snapshot(rig.dir.path());
    try {
      rig.run();
      // Reached only when nothing is thrown; an exception of a type other than PlatformError
      // leaves the test body and fails the test as well.
      ADD_FAILURE() << "ran";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    EXPECT_EQ(snapshot(rig.dir.path()), before);
    EXPECT_EQ(rig.terminal.reads(), 0u);
  }
}

}  // namespace
}  // namespace firedesk
