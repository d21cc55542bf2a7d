/*
 * Runs HISTPRNT from scripted keys over a small history month in a temporary directory, and checks
 * the printout, the recorded screens and the files left behind. A test fills a HistoryMonth from
 * the record builders and hands it to a HistprntRig, whose constructor writes the record, index,
 * count and master files. The test may then remove or damage a file before it calls run(), and
 * reads printout() and the screens afterwards. Records, index entries and counts come from the
 * same vectors, so a month starts out consistent and a refusal can be put down to the damage done.
 */
#include "maintenance/histprnt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/field_editors_test.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/sort_handoff.h"
#include "foundation/text.h"
#include "records/casualty_records.h"
#include "records/code_description_files.h"
#include "records/code_list.h"
#include "records/comment_page_record.h"
#include "records/entry_counts_record.h"
#include "records/incident_master_record.h"
#include "records/master_information_record.h"
#include "tests/support/program_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::ProgramRun;
using testing::TempDirectory;

// The records of a month's history, each with its key, in key order.
struct HistoryMonth {
  // Key order is up to whoever fills the vectors: write_records() numbers and indexes the records
  // as they stand and sorts nothing. A vector left empty gives a data file and an index of no
  // bytes.
  std::vector<IncidentMasterRecord> incidents;
  std::vector<CivilianCasualtyRecord> civilians;
  std::vector<CommentPageRecord> comments;
  std::vector<FireServiceCasualtyRecord> fire_service;
};

// The fixed date is the 03-11-86 that casualty and comment headings must show when they find their
// incident. Situation 32 is the one code the rig puts in its description table.
IncidentMasterRecord incident(int number, int exposure) {
  IncidentMasterRecord record;
  record.report_number = make_report_number(number, exposure);
  record.exposure_number = exposure;
  record.incident_month = "03";
  record.incident_day = "11";
  record.incident_year = "86";
  record.situation_found = CodeDigits<2>::of(32);
  return record;
}

// The report number has to be set first, because the key is made from the record's own field. No
// incident record is needed, so a test can make a casualty whose report is missing.
CivilianCasualtyRecord civilian(int number, int exposure, int casualty) {
  CivilianCasualtyRecord record;
  record.report_number = make_report_number(number, exposure);
  record.casualty_number = casualty;
  record.casualty_key = make_casualty_key(record.report_number, casualty);
  return record;
}

FireServiceCasualtyRecord fire_service(int number, int exposure, int casualty) {
  FireServiceCasualtyRecord record;
  record.report_number = make_report_number(number, exposure);
  record.casualty_number = casualty;
  record.casualty_key = make_casualty_key(record.report_number, casualty);
  return record;
}

// Page and part share one number, so page 3 part 2 is kept as 32 and page 0 part 1 as 1. The part
// must stay a single digit, or it would run into the page.
CommentPageRecord comment(int number, int exposure, int page, int part) {
  CommentPageRecord record;
  record.report_number = make_report_number(number, exposure);
  record.comment_page = page * 10 + part;
  record.comment_key = make_comment_key(record.report_number, page, part);
  // The text names its own page and part, so the printout alone tells which parts came out and in
  // what order.
  record.comment_lines[0] = pad_right("PAGE " + std::to_string(page) + " PART " + std::to_string(part), 70);
  return record;
}

// One directory, one key script and one run of the program. The constructor leaves a complete
// history behind, which a test can still change through `dir` until it calls run().
struct HistprntRig {
  explicit HistprntRig(std::string_view keys, const HistoryMonth& month = {})
      : terminal(parse_key_script(keys), drives, dir.path()) {
    CodeDescriptionFiles codes = prepare_code_description_files(
        dir.path(), build_code_description_records(parse_code_list("TABLE 1052100 TYPE OF SITUATION FOUND\n"
                                                                   "1052100 32 EMERGENCY MEDICAL CALL\n")));
    codes.data.commit();
    codes.index.commit();
    write_records(month);
    EntryCountsRecord counts;
    // The counts are taken from the vectors that write_records() has just written, so they equal
    // the entries of each index. Tests that need a disagreement make it later with
    // set_history_count().
    counts.values[incident_count] = month.incidents.size();
    counts.values[civilian_casualty_count] = month.civilians.size();
    counts.values[comment_count] = month.comments.size();
    counts.values[fire_service_casualty_count] = month.fire_service.size();
    counts.values[code_index_count] = codes.entry_count;
    testing::write_file(dir / "EODH04.DAT", encode_entry_counts(counts));
    MasterInformationRecord master;
    master.fire_department_id = "17001";
    master.fire_department_name = pad_right("SPRINGFIELD FIRE DEPARTMENT", 30);
    testing::write_file(dir / "FDMAST.DAT", encode_master_information(master));
  }

  // Writes the four data files and their indexes through one generic lambda, which is given the
  // file name, the records, the way to a record's key, the key length and the encoder.
  void write_records(const HistoryMonth& month) {
    const auto write = [this](std::string_view name, const auto& records, auto key_of, std::size_t key_length,
                              auto encode) {
      std::string data_bytes;
      std::string index_bytes;
      std::uint32_t record_number = 0;
      for (const auto& record : records) {
        data_bytes += encode(record);
        // The increment comes before the use, so the first record is number 1 and the index
        // entries name the records in the order in which their bytes were appended.
        append_index_entry(index_bytes, key_of(record), ++record_number, key_length);
      }
      testing::write_file(dir / (std::string(name) + ".DAT"), data_bytes);
      testing::write_file(dir / (std::string(name) + ".IDX"), index_bytes);
    };
    write(
        "HST04001", month.incidents, [](const auto& r) { return r.report_number; }, INCIDENT_INDEX_KEY_LENGTH,
        [](const auto& r) { return encode_incident_record(r); });
    write(
        "HST04002", month.civilians, [](const auto& r) { return r.casualty_key; }, CASUALTY_INDEX_KEY_LENGTH,
        [](const auto& r) { return encode_civilian_casualty(r); });
    write(
        "HST04003", month.comments, [](const auto& r) { return r.comment_key; }, COMMENT_INDEX_KEY_LENGTH,
        [](const auto& r) { return encode_comment_page(r); });
    write(
        "HST04004", month.fire_service, [](const auto& r) { return r.casualty_key; }, CASUALTY_INDEX_KEY_LENGTH,
        [](const auto& r) { return encode_fire_service_casualty(r); });
  }

  // The ProgramRun is stored before the program starts, so printout() still works when
  // run_histprnt() throws. A script is used up by a run, so a second run needs a new rig.
  NextProgram run() {
    run_ = std::make_unique<ProgramRun>(terminal, drives, dir.path(), Edition::reports);
    return run_histprnt(run_->context);
  }
  // Valid only after run() has been called, since there is no sink before that.
  const std::string& printout() const { return run_->sink.output; }
  // The screen as it stood when key n (from 0) was about to be read.
  std::string screen_before_key(std::size_t n) const { return testing::screen_lines(terminal.before_key(n)); }

  // The order of these members matters: the terminal is built from the drives and the directory's
  // path, so both must be declared before it.
  TempDirectory dir;
  Drives drives;
  testing::RecordingTerminal terminal;

 private:
  std::unique_ptr<ProgramRun> run_;
};

// Resumes one character after each match, so "\f\n\f\n" counts as two form feeds.
std::size_t count_of(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Rows count from 1, as on the screen. Row 1 skips nothing, and row 24 begins after the 23rd line
// end. The row must exist in the text.
std::string screen_row(const std::string& screen, int row) {
  std::size_t start = 0;
  for (int skipped = 1; skipped < row; ++skipped) start = screen.find('\n', start) + 1;
  return screen.substr(start, screen.find('\n', start) - start);
}

// The numbers are chosen so that a search in the wrong place misses: civilian casualty 1 and fire
// service casualty 2 do not share a number, and comment pages 0 and 3 leave page 1 absent. The
// damage cases also rely on the sizes, which are two incidents and three comment parts.
HistoryMonth month_of_report_123_04() {
  HistoryMonth month;
  month.incidents = {incident(123, 4), incident(124, 0)};
  month.civilians = {civilian(123, 4, 1)};
  month.comments = {comment(123, 4, 0, 1), comment(123, 4, 3, 1), comment(123, 4, 3, 2)};
  month.fire_service = {fire_service(123, 4, 2)};
  return month;
}

// Takes away one file at a time, each time in a fresh rig, and expects an error whose text holds
// the file name. Comparing snapshots shows that the failed start neither created nor changed a
// file.
TEST(Histprnt, StartWithoutItsFilesIsAnErrorNamingTheFileAndCreatesNothing) {
  for (const std::string_view file : {"EODH04.DAT", "FDMAST.DAT", "HST04001.DAT", "HST04003.IDX", "HST04004.IDX"}) {
    SCOPED_TRACE(file);
    HistprntRig rig("<F1>", month_of_report_123_04());
    std::filesystem::remove(rig.dir / file);
    const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
    try {
      rig.run();
      ADD_FAILURE() << "HISTPRNT started without " << file;
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
    }
    EXPECT_EQ(testing::snapshot(rig.dir.path()), before);
  }
  for (const std::string_view file : {"EODH04.DAT", "FDMAST.DAT"}) {
    SCOPED_TRACE(std::string(file) + " without record 1");
    HistprntRig rig("<F1>", month_of_report_123_04());
    // An empty file exists but holds no record 1, which must stop the start just as a missing file
    // does.
    testing::write_file(rig.dir / file, "");
    EXPECT_THROW(rig.run(), PlatformError);
  }
}

// F1 as the first key leaves without a report, so the single form feed here is the one that
// leaving sends. Other tests count it on top of the feeds of their runs.
TEST(Histprnt, LeavingSendsAFormFeedAndAsksToolmenuForNoSort) {
  HistprntRig rig("<F1>", month_of_report_123_04());
  const testing::DirectorySnapshot before = testing::snapshot(rig.dir.path());
  EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
  EXPECT_EQ(rig.printout(), "\f\n");
  EXPECT_EQ(peek_sort_handoff(rig.dir.path()), (SortHandoffRecord{"XXXXXXXX", 'X', "XXXXXXXX", 0}));
  testing::DirectorySnapshot after = testing::snapshot(rig.dir.path());
  // The sort handoff is the one file that leaving may write. It is taken out of the snapshot so
  // that the rest must be unchanged.
  after.erase(std::string(SORT_HANDOFF_FILE));
  EXPECT_EQ(after, before);
  // A cleared screen is 25 empty rows, each reduced to its line end.
  EXPECT_EQ(testing::screen_lines(rig.terminal.screen()), std::string(25, '\n'));
}

// A script picks the report type, function 2 and then the key fields. In 42123<ENTER>0403Y these
// are type 4, incident 123, exposure 04, page 03 and the confirming Y. A field filled to its width
// needs no ENTER, while the shorter incident number does. In the last case five ENTERs accept
// type, function, incident, exposure and the Y again.
TEST(Histprnt, SelectedReportsByTheirKeys) {
  const struct {
    const char* name;
    const char* keys;
    std::vector<std::string_view> printed;  // in order
    std::size_t form_feeds;                 // the run's and the leaving one
  } cases[] = {
      {"incident 123, exposure 4", "12123<ENTER>04Y<F1>", {"INC NO 123    EXP NO 04"}, 2},
      {"its civilian casualty 1",
       "22123<ENTER>041<ENTER>Y<F1>",
       {"INC NO:    123-04  CAS NO: 001", "INC DATE: 03-11-86"},
       2},
      {"its fire service casualty 2", "32123<ENTER>042<ENTER>Y<F1>", {"INC NO:    123-04 CAS NO: 002"}, 2},
      {"comment page 3: its parts 1 and 2 under one header",
       "42123<ENTER>0403Y<F1>",
       {"COMMENTS:", "INC NO  123    EXP NO 04 DATE 03-11-86", "PAGE 3 PART 1", "PAGE 3 PART 2"},
       2},
      {"comment page 0 is its part 001", "42123<ENTER>0400Y<F1>", {"COMMENTS:", "PAGE 0 PART 1"}, 2},
      {"the same report twice: every field keeps its value as the default",
       "12123<ENTER>04Y<ENTER><ENTER><ENTER><ENTER><ENTER><F1>",
       {"INC NO 123    EXP NO 04", "INC NO 123    EXP NO 04"},
       3},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    HistprntRig rig(test.keys, month_of_report_123_04());
    EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
    const std::string& printout = rig.printout();
    std::size_t at = 0;
    for (std::string_view text : test.printed) {
      at = printout.find(text, at);
      ASSERT_NE(at, std::string::npos) << text << " in\n" << printout;
      // Steps past the match, so the texts must appear in the listed order and a text listed twice
      // must be printed twice.
      ++at;
    }
    // Two parts of one page share a header, so a comment case expects exactly one, and the other
    // report types expect none.
    EXPECT_EQ(count_of(printout, "COMMENTS:"), test.printed.front() == "COMMENTS:" ? 1u : 0u);
    EXPECT_EQ(count_of(printout, "\f\n"), test.form_feeds);
    // The feed that closes the last run is followed directly by the one sent on leaving.
    EXPECT_TRUE(printout.ends_with("\f\n\f\n"));
  }
}

// A report number is looked up once incident and exposure are both in, so a miss puts the cursor
// back in the incident field (row 20, column 44) and not in the exposure field. A missing casualty
// or comment page is asked again in its own field.
TEST(Histprnt, EveryNotFoundMessageAsksTheSameFieldAgain) {
  const struct {
    const char* name;
    const char* keys;  // F1 follows, read with the message showing
    std::string_view message;
    int cursor_column;  // of the field asked again
    int cursor_row;
  } cases[] = {
      {"a report not in the history", "12999<ENTER>00", "INVALID REPORT NO", 44, 20},
      {"incident 0 forms no report number", "120<ENTER>04", "INVALID REPORT NO", 44, 20},
      {"a civilian casualty number that only a fire service casualty has", "22123<ENTER>042<ENTER>",
       "INVALID CASUALTY NO", 47, 21},
      {"a comment page that is not there", "42123<ENTER>0401", "INVALID COMMENT PAGE", 48, 22},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    HistprntRig rig(std::string(test.keys) + "<F1>", month_of_report_123_04());
    EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
    EXPECT_TRUE(rig.terminal.script_finished());
    // Keys count from 0, so the last one read is reads() - 1. It is the F1 added to the script,
    // and the screen before it still shows the message.
    const std::size_t last_key = rig.terminal.reads() - 1;
    const Screen& screen = rig.terminal.before_key(last_key);
    EXPECT_EQ(screen_row(rig.screen_before_key(last_key), 24), test.message);
    EXPECT_EQ(screen.cursor_row(), test.cursor_row);
    EXPECT_EQ(screen.cursor_column(), test.cursor_column);
    // A refused key prints nothing, which leaves just the feed of leaving.
    EXPECT_EQ(rig.printout(), "\f\n");
  }
}

// Each script goes wrong once and then carries on to a full report, which prints only if the right
// entry landed in the refused field. In 125-123<ENTER>04Y the minus ends the entry as -5 without
// an ENTER, and 123 then goes into the same field. The first two scripts print all incidents with
// 11Y beforehand, which leaves a default of 1 for the minus key to negate.
TEST(Histprnt, ANegativeNumberIsAskedAgainInItsOwnField) {
  const struct {
    const char* name;
    const char* keys;  // the negative entry, then the right one; Y prints
    std::string_view printed;
  } cases[] = {
      // A field of one digit ends at its digit: only the minus key alone,
      // which negates the default, gives it a negative value.
      {"report type", "11Y-42123<ENTER>0403Y<F1>", "PAGE 3 PART 2"},
      {"function", "11Y4-2123<ENTER>0403Y<F1>", "PAGE 3 PART 2"},
      {"incident number", "125-123<ENTER>04Y<F1>", "INC NO 123    EXP NO 04"},
      {"exposure number", "12123<ENTER>4-04Y<F1>", "INC NO 123    EXP NO 04"},
      {"casualty number", "22123<ENTER>041-1<ENTER>Y<F1>", "INC NO:    123-04  CAS NO: 001"},
      {"comment page", "42123<ENTER>043-03Y<F1>", "PAGE 3 PART 2"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    HistprntRig rig(test.keys, month_of_report_123_04());
    EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
    EXPECT_TRUE(rig.terminal.script_finished());
    EXPECT_NE(rig.printout().find(test.printed), std::string::npos) << rig.printout();
  }
}

// The refused digits must vanish and the underscores return, while fields accepted earlier keep
// their values: after 12123<ENTER>9- the row still shows 123 beside an empty EXP field.
TEST(Histprnt, ANegativeNumberAskedAgainShowsItsFieldAsPainted) {
  const struct {
    const char* name;
    const char* keys;  // F1 follows, read with the field asked again
    int row;
    std::string_view shown;  // from column 31 to the end of the row
  } cases[] = {
      {"report type", "11Y-", 11, "_ - SELECT TYPE"},
      {"function", "11Y1-", 18, "_ - SELECT FUNCTION"},
      {"incident number", "1299999-", 20, "INCIDENT NO  ______ EXP __"},
      {"exposure number", "12123<ENTER>9-", 20, "INCIDENT NO     123 EXP __"},
      {"casualty number", "22123<ENTER>0499-", 21, "CASUALTY NO     ___"},
      {"comment page", "42123<ENTER>049-", 22, "COMMENT PAGE     __"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    HistprntRig rig(std::string(test.keys) + "<F1>", month_of_report_123_04());
    EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
    const std::string screen = rig.screen_before_key(rig.terminal.reads() - 1);
    // Position 30 of the string is column 31 of the screen. Comparing the whole rest of the row
    // also catches leftovers to the right of the field.
    EXPECT_EQ(screen_row(screen, test.row).substr(30), test.shown);
  }
}

TEST(Histprnt, BackingOutOfTheExposureReturnsToTheIncidentNumber) {
  HistprntRig rig("12123<ENTER><BS><F1>", month_of_report_123_04());
  EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
  // Counting from 0, the script's keys are 1, 2, 1, 2, 3, ENTER, BS and F1, so key 7 is the F1 and
  // this is the screen that the backspace left.
  const Screen& screen = rig.terminal.before_key(7);
  EXPECT_EQ(screen.cursor_row(), 20);
  EXPECT_EQ(screen.cursor_column(), 44);
}

// Report 123-04 has seven parts, which fall into pages of three, three and one. The change to
// report 125 then opens a fourth page although the third has room for more.
TEST(Histprnt, CommentPartsGetAHeaderPerReportAndAfterEveryThreeParts) {
  HistoryMonth month;
  month.incidents = {incident(123, 4)};
  for (int page = 1; page <= 3; ++page) {
    for (int part = 1; part <= (page == 3 ? 1 : 3); ++part) month.comments.push_back(comment(123, 4, page, part));
  }
  // Report 125 is missing from the incident file: its header has no date.
  month.comments.push_back(comment(125, 0, 1, 1));
  HistprntRig rig("41Y<F1>", month);
  EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
  const std::string& printout = rig.printout();
  std::vector<std::string> pieces;
  // Cuts the printout at its form feeds and steps over the two characters of each. The closing and
  // the leaving feed stand together, so the last piece is empty.
  for (std::size_t start = 0, end; start < printout.size(); start = end + 2) {
    end = printout.find("\f\n", start);
    pieces.push_back(printout.substr(start, end - start));
  }
  ASSERT_EQ(pieces.size(), 5u);  // four headed pages, the run's closing feed, the leaving one
  const std::vector<std::vector<std::string_view>> parts = {{"PAGE 1 PART 1", "PAGE 1 PART 2", "PAGE 1 PART 3"},
                                                            {"PAGE 2 PART 1", "PAGE 2 PART 2", "PAGE 2 PART 3"},
                                                            {"PAGE 3 PART 1"},
                                                            {"PAGE 1 PART 1"}};
  for (std::size_t page = 0; page < parts.size(); ++page) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(pieces[page].starts_with("COMMENTS:")) << pieces[page];
    EXPECT_EQ(count_of(pieces[page], "COMMENTS:"), 1u);
    // The texts made by comment() hold "PAGE " once each, so this count is the number of parts on
    // the page and shows that none strayed in from another.
    EXPECT_EQ(count_of(pieces[page], "PAGE "), parts[page].size());
    for (std::string_view part : parts[page]) EXPECT_NE(pieces[page].find(part), std::string::npos);
  }
  EXPECT_NE(pieces[3].find("INC NO  125    EXP NO 00 DATE          DAY"), std::string::npos);
  EXPECT_EQ(pieces[4], "");
  // The selection screen after the run says which report was missing.
  EXPECT_EQ(screen_row(rig.screen_before_key(3), 24), "INVALID REPORT NO");
}

// A history file is damaged after the rig has written a sound month.
struct HistoryDamage {
  // `message` need only be part of the error text, so a case can stop before wording it does not
  // want to pin down.
  const char* what;
  std::function<void(const std::filesystem::path&)> damage;
  const char* message;
  // The snapshot of a directory reads regular files only.
  bool regular_files_only = true;
};

// Changes one count and keeps the others by decoding and encoding the whole record. The value is a
// double so that -1 and 2.5 can be stored too.
void set_history_count(const std::filesystem::path& dir, EntryCountValue value, double count) {
  EntryCountsRecord counts = decode_entry_counts(testing::read_file(dir / "EODH04.DAT"));
  counts.values[value] = count;
  testing::write_file(dir / "EODH04.DAT", encode_entry_counts(counts));
}

void cut_file(const std::filesystem::path& path, std::size_t bytes) {
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - bytes);
}

// Index entry n (from 1) of an index of `entry_length` bytes an entry.
std::string entry_of(const std::string& index, std::size_t entry_length, std::size_t n) {
  // With entries of 19 bytes, entry 2 starts at byte 19 and entry 1 at byte 0.
  return index.substr((n - 1) * entry_length, entry_length);
}

// Breaks one thing per case in an otherwise sound month and expects the start to be refused with a
// message that names the fault. The lone civilian record shows how the numbers arise: it has 110
// bytes, so cutting one leaves the 109 that make no whole record.
TEST(Histprnt, DamagedHistoryIsRefusedBeforeAnythingIsPrinted) {
  const std::size_t comment_entry = index_record_length(COMMENT_INDEX_KEY_LENGTH);
  const std::size_t incident_entry = index_record_length(INCIDENT_INDEX_KEY_LENGTH);
  const HistoryDamage cases[] = {
      // Searches take the count and runs over all reports the index, so a
      // count short of the entries would have a search miss a printed report.
      {"a count below its index's entries",
       [](const auto& dir) { set_history_count(dir, incident_count, 1); },
       "HST04001.IDX: holds 2 entries, but EODH04.DAT counts 1"},
      {"a count beyond its index's entries",
       [](const auto& dir) { set_history_count(dir, comment_count, 4); },
       "HST04003.IDX: holds 3 entries, but EODH04.DAT counts 4"},
      {"a negative count", [](const auto& dir) { set_history_count(dir, civilian_casualty_count, -1); },
       "EODH04.DAT record 1 value 2 (the entry count of HST04002.IDX): -1 is not a number of entries"},
      {"a code index count that is no whole number",
       [](const auto& dir) { set_history_count(dir, code_index_count, 2.5); },
       "EODH04.DAT record 1 value 6 (the entry count of ZKR06001.IDX): 2.5 is not a number of entries"},
      {"a partial record", [](const auto& dir) { cut_file(dir / "HST04002.DAT", 1); },
       "HST04002.DAT: its last 109 bytes make no whole record"},
      {"a partial index entry", [](const auto& dir) { cut_file(dir / "HST04004.IDX", 1); },
       "HST04004.IDX: its last 18 bytes make no whole entry"},
      {"a record no entry names",
       [](const auto& dir) {
         const std::string records = testing::read_file(dir / "HST04001.DAT");
         // The added record is a copy of the first, whole and readable, so the number of records
         // is what gives it away: three against two index entries.
         testing::write_file(dir / "HST04001.DAT", records + records.substr(0, INCIDENT_RECORD_LENGTH));
       },
       "HST04001.IDX: holds 2 entries, but HST04001.DAT holds 3 records"},
      {"two entries naming one record",
       [incident_entry](const auto& dir) {
         const std::string index = testing::read_file(dir / "HST04001.IDX");
         // Two entries still stand against two records and a count of 2, so comparing totals would
         // not find this. It takes a check of which record each entry names.
         testing::write_file(dir / "HST04001.IDX", entry_of(index, incident_entry, 1) + entry_of(index, incident_entry, 1));
       },
       "HST04001.IDX entry 2: names record 1 of HST04001.DAT, as entry 1 does"},
      {"entries out of order",
       [comment_entry](const auto& dir) {
         const std::string index = testing::read_file(dir / "HST04003.IDX");
         // Each entry still names its own record under the right key and the total stays three.
         // Only the order is broken, which a search by key depends on.
         testing::write_file(dir / "HST04003.IDX", entry_of(index, comment_entry, 2) +
                                                        entry_of(index, comment_entry, 1) +
                                                        entry_of(index, comment_entry, 3));
       },
       "HST04003.IDX entry 2: its key"},
      {"a department name of raw bytes",
       [](const auto& dir) {
         MasterInformationRecord master;
         master.fire_department_id = "17001";
         // Thirty zero bytes have the right length for the field, so the fault lies in the
         // characters. The message shows them escaped, as \x00.
         master.fire_department_name = std::string(30, '\0');
         testing::write_file(dir / "FDMAST.DAT", encode_master_information(master));
       },
       "FDMAST.DAT record 1: the fire department name \"\\x00"},
      {"a directory in a file's place",
       [](const auto& dir) {
         std::filesystem::remove(dir / "HST04004.DAT");
         std::filesystem::create_directory(dir / "HST04004.DAT");
       },
       "cannot read", false},
  };
  for (const HistoryDamage& damaged : cases) {
    SCOPED_TRACE(damaged.what);
    // The script would print all incidents and then all comments, so an empty printout shows that
    // damage to any of the files stops the program before its first report.
    HistprntRig rig("11Y41Y<F1>", month_of_report_123_04());
    damaged.damage(rig.dir.path());
    // Taken after the damage, so it is the damaged state that the refused run has to leave
    // untouched.
    const testing::DirectorySnapshot before =
        damaged.regular_files_only ? testing::snapshot(rig.dir.path()) : testing::DirectorySnapshot{};
    try {
      rig.run();
      ADD_FAILURE() << "HISTPRNT printed a damaged history";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(damaged.message), std::string::npos) << error.what();
    }
    // Not even the feed of leaving is sent, because the error ends the run before the selection
    // screen takes a key.
    EXPECT_EQ(rig.printout(), "");
    if (damaged.regular_files_only) {
      EXPECT_EQ(testing::snapshot(rig.dir.path()), before);
    }
  }
}

// Files of no bytes with counts of 0 are a valid history. The two feeds are the closing one of the
// run and the one of leaving.
TEST(Histprnt, AllReportsOfEmptyFilesPrintOnlyTheClosingFormFeed) {
  for (const char* keys : {"11Y<F1>", "21Y<F1>", "31Y<F1>", "41Y<F1>"}) {
    SCOPED_TRACE(keys);
    HistprntRig rig(keys);
    EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
    EXPECT_EQ(rig.printout(), "\f\n\f\n");
  }
}

// Both kinds get two reports, the second for incident 126, which is not in the incident file.
// Civilian reports follow each other without a feed and come to two feeds in all, while fire
// service reports come to three.
TEST(Histprnt, CasualtiesOfAllReportsFollowTheirKindsPageRules) {
  HistoryMonth month = month_of_report_123_04();
  month.civilians.push_back(civilian(126, 0, 1));  // its incident is missing
  month.fire_service.push_back(fire_service(126, 0, 2));
  {
    HistprntRig rig("21Y<F1>", month);
    EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
    // Back to back: only the run's closing feed and the leaving one.
    EXPECT_EQ(count_of(rig.printout(), "CIVILIAN\n"), 2u);
    EXPECT_EQ(count_of(rig.printout(), "\f\n"), 2u);
    EXPECT_NE(rig.printout().find("INC DATE: 03-11-86"), std::string::npos);
    // A casualty without its incident is still printed, with nothing after the date label, and the
    // screen reports the missing number once the run is over.
    EXPECT_NE(rig.printout().find("ADDL REPORT:   INC DATE:\n"), std::string::npos);
    EXPECT_EQ(screen_row(rig.screen_before_key(3), 24), "INVALID REPORT NO");
  }
  {
    HistprntRig rig("31Y<F1>", month);
    EXPECT_EQ(rig.run(), hand_over("TOOLMENU"));
    EXPECT_EQ(count_of(rig.printout(), "FIRE SVC\n"), 2u);
    EXPECT_EQ(count_of(rig.printout(), "\f\n"), 3u);
  }
}

}  // namespace
}  // namespace firedesk
