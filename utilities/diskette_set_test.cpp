#include "utilities/diskette_set.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/directory_lock.h"
#include "foundation/function_keys.h"
#include "platform/headless_terminal.h"
#include "tests/support/program_run.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_directory.h"
#include "utilities/diskette_set_screens.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::write_file;

constexpr std::size_t RECORD_LENGTH = 100;
constexpr double SET_DATE = 41587;  // 04/15/87

// `count` records of RECORD_LENGTH bytes, each telling its number.
std::string records(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) {
    std::string record = "R" + std::to_string(i);
    record.resize(RECORD_LENGTH, '.');
    bytes += record;
  }
  return bytes;
}

// Tests that start a run past its date screen write pieces dated 0.
std::string header(double number, bool last, double date = SET_DATE) {
  return encode_diskette_file_header({date, number, last ? LAST_DISKETTE : 0}, RECORD_LENGTH);
}

// A diskette-set run on a data directory with drive A, over one key script.
// Diskettes are directories d1, d2, ... of the data directory; d1 is in
// drive A at the start.
struct DisketteRig {
  explicit DisketteRig(std::string_view keys, const std::filesystem::path& drive_a = {}) {
    for (const char* disk : {"d1", "d2", "d3", "d4"}) std::filesystem::create_directories(dir / disk);
    drives.insert('A', drive_a.empty() ? dir / "d1" : drive_a);
    // A diskette change before the first key would take effect at once: a
    // key read first lets the script's first change wait for the program's
    // first prompt, as every later one does.
    terminal = std::make_unique<HeadlessTerminal>(parse_key_script("<ENTER>" + std::string(keys)), drives, dir.path());
    terminal->write_screens_to(dir / "screens.txt");
    run = std::make_unique<testing::ProgramRun>(*terminal, drives, dir.path());
    start_program(run->console);
    run->console.read_key();
    run->clock.on_pause = [this] { paused_rows.push_back(row(12)); };
    set = std::make_unique<DisketteSet>(run->context);
    set->set_drive('A');
  }

  WriteResult write(const std::string& name, const std::string& source_bytes) {
    write_file(dir / name, source_bytes);
    return set->write_file(dir / name, RECORD_LENGTH, name, {});
  }

  ReadResult read(const std::string& name, bool& confirmation_due) {
    return set->read_file(name, RECORD_LENGTH, dir / ("OUT." + name), confirmation_due, {});
  }

  std::string screens() const { return read_file(dir / "screens.txt"); }
  std::string row(int r) const { return terminal->screen().row_text(r); }

  TempDirectory dir;
  Drives drives;
  std::unique_ptr<HeadlessTerminal> terminal;
  std::unique_ptr<testing::ProgramRun> run;
  std::unique_ptr<DisketteSet> set;
  std::vector<std::string> paused_rows;  // row 12 at each pause
};

// The texts of `expected` appear in the screens in this order.
void expect_in_order(const std::string& screens, const std::vector<std::string>& expected) {
  std::size_t at = 0;
  for (const std::string& text : expected) {
    const std::size_t found = screens.find(text, at);
    ASSERT_NE(found, std::string::npos) << "not shown (in this order): " << text;
    at = found + text.size();
  }
}

TEST(DisketteCapacity, TheEstimateHoldsBackOnePercentAndCountsWholeDiskettes) {
  EXPECT_EQ(usable_capacity(362), 358380);
  EXPECT_EQ(usable_capacity(1200), 1188000);
  EXPECT_EQ(usable_capacity(1), 990);
  EXPECT_EQ(diskettes_needed(700000, 358380), 2);
  EXPECT_EQ(diskettes_needed(0, 358380), 1);
  EXPECT_EQ(diskettes_needed(358380, 358380), 2);
}

TEST(DisketteFileHeader, RoundTripsAndShowsItsDateAsSixDigits) {
  const DisketteFileHeader header{41587, 3, LAST_DISKETTE};
  const std::string bytes = encode_diskette_file_header(header, 16);
  ASSERT_EQ(bytes.size(), 16U);
  EXPECT_EQ(bytes.substr(12), "    ");
  EXPECT_EQ(decode_diskette_file_header(bytes), header);
  EXPECT_EQ(set_date_digits(41587), "041587");
  EXPECT_EQ(set_date_digits(123186), "123186");
  EXPECT_THROW(encode_diskette_file_header(header, 11), std::invalid_argument);
}

// Set dates come from the date screen: these tests enter one there.
void enter_date(DisketteRig& rig) {
  paint_screen(rig.run->console, std::array{DISKETTE_DATE_SCREEN}, 1);
  ASSERT_TRUE(rig.set->enter_set_date([&] { paint_screen(rig.run->console, std::array{DISKETTE_DATE_SCREEN}, 1); }));
}

TEST(DisketteWriter, AFileOverThreeDiskettesHasItsPiecesNumberedAndTheLastFlagged) {
  // 0415 87, correct, the diskette is in; then at each diskette full, the
  // next diskette.
  DisketteRig rig("041587Y<ENTER><DISK A=d2><ENTER><DISK A=d3><ENTER>");
  enter_date(rig);
  rig.set->set_capacity(1);
  const std::string source = records(12);
  const WriteResult result = rig.write("ZKR04001.BUP", source);
  EXPECT_EQ(result.outcome, CopyOutcome::copied);
  EXPECT_EQ(result.record_count, 12U);
  EXPECT_EQ(read_file(rig.dir / "d1" / "ZKR04001.BUP"), header(1, false) + source.substr(0, 500));
  EXPECT_EQ(read_file(rig.dir / "d2" / "ZKR04001.BUP"), header(2, false) + source.substr(500, 500));
  EXPECT_EQ(read_file(rig.dir / "d3" / "ZKR04001.BUP"), header(3, true) + source.substr(1000));
  // The third diskette has the header and two records on it.
  EXPECT_EQ(rig.set->remaining_capacity(), 990 - 300);
  EXPECT_EQ(rig.row(14).substr(30, 20), "RECORD COUNT =    12");
  expect_in_order(rig.screens(), {"DISKETTE FULL.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY",
                                  "DISKETTE FULL.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY"});
  EXPECT_TRUE(rig.terminal->script_finished());
}

TEST(DisketteWriter, FilesFollowEachOtherOnADisketteAndAnEmptyOneIsAHeaderAlone) {
  DisketteRig rig("<DISK A=d2><ENTER>");
  rig.set->set_capacity(1);
  rig.set->set_remaining_capacity(1000);
  // 1000 - 100 for the header leaves 900, room for a batch: the four
  // records leave 500.
  ASSERT_EQ(rig.write("A.BUP", records(4)).outcome, CopyOutcome::copied);
  EXPECT_EQ(rig.set->remaining_capacity(), 500);
  // The header fits, a batch does not: the first piece is only its header,
  // and the empty file ends on the next diskette.
  ASSERT_EQ(rig.write("B.BUP", "").outcome, CopyOutcome::copied);
  EXPECT_EQ(read_file(rig.dir / "d1" / "B.BUP"), header(1, false, 0));
  EXPECT_EQ(read_file(rig.dir / "d2" / "B.BUP"), header(2, true, 0));
  // A source that is not there is empty and stays absent.
  ASSERT_EQ(rig.set->write_file(rig.dir / "NONE.DAT", RECORD_LENGTH, "NONE.BUP", {}).outcome, CopyOutcome::copied);
  EXPECT_FALSE(std::filesystem::exists(rig.dir / "NONE.DAT"));
  EXPECT_EQ(read_file(rig.dir / "d2" / "NONE.BUP"), header(1, true, 0));
}

TEST(DisketteWriter, APlainFileGoesOnTheNextDisketteWhenTooLittleIsLeft) {
  DisketteRig rig("<DISK A=d2><ENTER>");
  rig.set->set_capacity(1);
  rig.set->set_remaining_capacity(75);
  ASSERT_EQ(rig.set->write_plain_file("EODH04.DAT", std::string(75, 'E')), CopyOutcome::copied);
  EXPECT_FALSE(std::filesystem::exists(rig.dir / "d1" / "EODH04.DAT"));
  EXPECT_EQ(read_file(rig.dir / "d2" / "EODH04.DAT"), std::string(75, 'E'));
  EXPECT_EQ(rig.set->remaining_capacity(), 990 - 75);
}

TEST(DisketteWriter, ADiskettePulledIsReportedAndThePieceWrittenAgainOnTheNext) {
  // The first diskette fills; the operator "inserts" a drive with no
  // diskette (the directory is not there): the fault screen; then d3.
  DisketteRig rig("<DISK A=gone><ENTER><DISK A=d3><ENTER>");
  rig.set->set_capacity(1);
  const std::string source = records(8);
  const WriteResult result = rig.write("F.BUP", source);
  ASSERT_EQ(result.outcome, CopyOutcome::copied);
  EXPECT_EQ(read_file(rig.dir / "d1" / "F.BUP"), header(1, false, 0) + source.substr(0, 500));
  EXPECT_EQ(read_file(rig.dir / "d3" / "F.BUP"), header(2, true, 0) + source.substr(500));
  expect_in_order(rig.screens(), {"DISKETTE CANNOT BE WRITTEN", "DRIVE A IS NOT READY",
                                  "INSERT ANOTHER DISKETTE AND PRESS 'ENTER' WHEN READY",
                                  "OR PRESS 'F1' TO ABANDON THIS RUN"});
}

TEST(DisketteWriter, ADisketteThatFillsEarlyLeavesNoPartialPieceAndF1Abandons) {
  testing::SmallDisk small(64 * 1024);
  if (!small.mounted()) GTEST_SKIP() << small.why_not();
  // The estimate says 1,200 K, the diskette holds far less.
  DisketteRig rig("<F1>", small.path());
  rig.set->set_capacity(1200);
  const std::string source = records(2000);
  const WriteResult result = rig.write("BIG.BUP", source);
  EXPECT_EQ(result.outcome, CopyOutcome::abandoned);
  EXPECT_TRUE(std::filesystem::is_empty(small.path()));
  EXPECT_NE(rig.screens().find("NO SPACE LEFT ON DEVICE"), std::string::npos);
  EXPECT_EQ(read_file(rig.dir / "BIG.BUP"), source);
}

// Writes `count` records as F.BUP over diskettes d1, d2, ... five to a
// diskette, dated `date`; returns the records.
std::string write_set(const TempDirectory& dir, int count, double date = SET_DATE) {
  const std::string source = records(count);
  for (int piece = 0; piece * 5 < count || piece == 0; ++piece) {
    const std::filesystem::path disk = dir / ("d" + std::to_string(piece + 1));
    std::filesystem::create_directories(disk);
    const bool last = (piece + 1) * 5 >= count;
    write_file(disk / "F.BUP", header(piece + 1, last, date) +
                                   source.substr(static_cast<std::size_t>(piece) * 500, 500));
  }
  return source;
}

// Whether another run could take the diskette now: a second lock of this
// process is kept apart as another process's is.
bool lockable(const std::filesystem::path& diskette) {
  DirectoryLock other;
  return !other.try_acquire(diskette, LockMode::exclusive);
}

TEST(DisketteWriter, ADisketteHeldByAnotherRunIsReportedAsInUseAndTheRunHoldsItsOwn) {
  // Another run holds d1: the fault screen names it; d2 goes in.
  DisketteRig rig("<DISK A=d2><ENTER>");
  DirectoryLock other_run;
  ASSERT_FALSE(other_run.try_acquire(rig.dir / "d1", LockMode::shared));
  rig.set->set_capacity(1);
  const std::string source = records(3);
  ASSERT_EQ(rig.write("F.BUP", source).outcome, CopyOutcome::copied);
  EXPECT_TRUE(std::filesystem::is_empty(rig.dir / "d1"));
  EXPECT_EQ(read_file(rig.dir / "d2" / "F.BUP"), header(1, true, 0) + source);
  expect_in_order(rig.screens(), {"DISKETTE CANNOT BE WRITTEN", "DRIVE A IS IN USE BY PROCESS " + std::to_string(getpid()),
                                  "INSERT ANOTHER DISKETTE AND PRESS 'ENTER' WHEN READY"});
  // The run keeps its diskette until it ends.
  EXPECT_FALSE(lockable(rig.dir / "d2"));
  ASSERT_EQ(rig.set->write_plain_file("EODH04.DAT", "E"), CopyOutcome::copied);
  rig.set.reset();
  EXPECT_TRUE(lockable(rig.dir / "d2"));
}

TEST(DisketteWriter, ADriveSetToTheDataDirectoryIsNotRefusedByTheRunsOwnLock) {
  TempDirectory unused;
  DisketteRig rig("", unused.path());
  rig.drives.insert('A', rig.dir.path());
  DirectoryLock run_lock;
  ASSERT_FALSE(run_lock.try_acquire(rig.dir.path(), LockMode::exclusive));
  rig.set->set_capacity(1);
  write_file(rig.dir / "SOURCE", records(2));
  ASSERT_EQ(rig.set->write_file(rig.dir / "SOURCE", RECORD_LENGTH, "F.BUP", {}).outcome, CopyOutcome::copied);
  EXPECT_EQ(read_file(rig.dir / "F.BUP"), header(1, true, 0) + records(2));
  bool confirmation_due = false;
  EXPECT_EQ(rig.read("F.BUP", confirmation_due).outcome, CopyOutcome::copied);
}

TEST(DisketteWriter, ThePreviousDisketteIsLetGoWhenTheNextIsAskedFor) {
  DisketteRig rig("<DISK A=d2><ENTER>");
  rig.set->set_capacity(1);
  ASSERT_EQ(rig.write("F.BUP", records(8)).outcome, CopyOutcome::copied);
  EXPECT_TRUE(lockable(rig.dir / "d1"));
  EXPECT_FALSE(lockable(rig.dir / "d2"));
}

TEST(DisketteReader, ADisketteBeingWrittenByAnotherRunIsReportedAsInUse) {
  DisketteRig rig("<F1>");
  write_set(rig.dir, 3);
  DirectoryLock writing_run;
  ASSERT_FALSE(writing_run.try_acquire(rig.dir / "d1", LockMode::exclusive));
  bool confirmation_due = false;
  EXPECT_EQ(rig.read("F.BUP", confirmation_due).outcome, CopyOutcome::abandoned);
  expect_in_order(rig.screens(), {"DISKETTE CANNOT BE READ", "DRIVE A IS IN USE BY PROCESS " + std::to_string(getpid())});
  EXPECT_FALSE(std::filesystem::exists(rig.dir / "OUT.F.BUP"));
}

TEST(DisketteReader, AFileComesBackFromItsPiecesAfterTheConfirmation) {
  DisketteRig rig("Y<DISK A=d2><ENTER><DISK A=d3><ENTER>");
  const std::string source = write_set(rig.dir, 12);
  bool confirmation_due = true;
  ReadResult result = rig.read("F.BUP", confirmation_due);
  ASSERT_EQ(result.outcome, CopyOutcome::copied);
  EXPECT_FALSE(confirmation_due);
  EXPECT_EQ(result.record_count, 12U);
  // Nothing is in place until the caller commits it.
  EXPECT_FALSE(std::filesystem::exists(rig.dir / "OUT.F.BUP"));
  result.file->commit();
  EXPECT_EQ(read_file(rig.dir / "OUT.F.BUP"), source);
  expect_in_order(rig.screens(), {"THIS BACK-UP WAS CREATED ON 04-15-87", "IS THIS THE CORRECT DISKETTE? (Y/N) _",
                                  "END OF DISKETTE.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY",
                                  "END OF DISKETTE.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY"});
  EXPECT_TRUE(rig.terminal->script_finished());
}

TEST(DisketteReader, NAtTheConfirmationRefusesAndAFirstDisketteMustBeNumberOne) {
  {
    DisketteRig rig("N");
    write_set(rig.dir, 3);
    bool confirmation_due = true;
    EXPECT_EQ(rig.read("F.BUP", confirmation_due).outcome, CopyOutcome::refused);
    EXPECT_FALSE(std::filesystem::exists(rig.dir / "OUT.F.BUP.NEW"));
  }
  // d2 (piece 2) first, then a diskette without the file, then d1.
  DisketteRig rig("<DISK A=d3><ENTER><DISK A=d1><ENTER><DISK A=d2><ENTER>");
  write_set(rig.dir, 8);
  rig.drives.insert('A', rig.dir / "d2");
  bool confirmation_due = false;
  ASSERT_EQ(rig.read("F.BUP", confirmation_due).outcome, CopyOutcome::copied);
  expect_in_order(rig.screens(), {"WRONG DISKETTE - THIS IS DISKETTE NUMBER  2 ", "EXPECTING DISKETTE NUMBER  1 ",
                                  "PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY",
                                  "WRONG DISKETTE - REQUESTED FILE IS NOT ON THIS DISKETTE"});
  // The check never creates the file it looks for.
  EXPECT_FALSE(std::filesystem::exists(rig.dir / "d3" / "F.BUP"));
}

TEST(DisketteReader, AWrongContinuationDisketteIsRefusedWithRisingRemarks) {
  // Expecting piece 3, the operator offers d4 (piece 4) four times, then d3.
  DisketteRig rig(
      "<DISK A=d2><ENTER>"                                // END OF DISKETTE after piece 1: d2 is right
      "<DISK A=d4><ENTER>"                                // END OF DISKETTE after piece 2: expecting 3, d4 is 4
      "<ENTER><ENTER><ENTER>"                             // and again, and again
      "<DISK A=d3><ENTER><DISK A=d4><ENTER>");            // then d3, right; END OF DISKETTE again: d4 is right
  const std::string source = write_set(rig.dir, 18);
  rig.drives.insert('A', rig.dir / "d1");
  bool confirmation_due = false;
  ReadResult result = rig.read("F.BUP", confirmation_due);
  ASSERT_EQ(result.outcome, CopyOutcome::copied);
  result.file->commit();
  EXPECT_EQ(read_file(rig.dir / "OUT.F.BUP"), source);
  expect_in_order(rig.screens(), {"WRONG DISKETTE - THIS IS DISKETTE NUMBER  4 ", "EXPECTING DISKETTE NUMBER  3 ",
                                  "STILL NOT THE RIGHT ONE - TRY AGAIN!!",
                                  "IF YOU DON'T GET IT RIGHT THIS TIME,  I'M TELLING YOUR BOSS!!",
                                  "IF YOU DON'T GET IT RIGHT THIS TIME,  I'M TELLING YOUR BOSS!!"});
  ASSERT_EQ(rig.paused_rows.size(), 1U);
  EXPECT_EQ(rig.paused_rows[0].substr(19, 41), "I WOULDN'T TELL YOUR BOSS - ONLY JOKING!!");
}

TEST(DisketteReader, ADisketteOfAnotherSetIsRefusedWithBothDatesAndThanksAfterTwoRefusals) {
  DisketteRig rig("<DISK A=other><ENTER><ENTER><DISK A=d2><ENTER>");
  const std::string source = write_set(rig.dir, 8);
  std::filesystem::create_directories(rig.dir / "other");
  write_file(rig.dir / "other" / "F.BUP", header(2, true, 52087) + records(1));
  bool confirmation_due = false;
  ASSERT_EQ(rig.read("F.BUP", confirmation_due).outcome, CopyOutcome::copied);
  const std::string screens = rig.screens();
  expect_in_order(screens, {"WRONG DISKETTE - THIS DISKETTE IS DATED: 05/20/87",
                            "EXPECTING DISKETTE DATED: 04/15/87", "STILL NOT THE RIGHT ONE - TRY AGAIN!!"});
  ASSERT_EQ(rig.paused_rows.size(), 1U);
  EXPECT_EQ(rig.paused_rows[0].substr(23, 33), "THANKS - I KNEW YOU COULD DO IT!!");
  EXPECT_EQ(screens.find("I'M TELLING YOUR BOSS"), std::string::npos);
}

TEST(DisketteReader, ADiskettePulledMidFileIsReportedAndReadAgainOrAbandoned) {
  {
    // At END OF DISKETTE the drive is empty: the fault screen; d2 then.
    DisketteRig rig("<DISK A=gone><ENTER><DISK A=d2><ENTER>");
    const std::string source = write_set(rig.dir, 8);
    bool confirmation_due = false;
    ReadResult result = rig.read("F.BUP", confirmation_due);
    ASSERT_EQ(result.outcome, CopyOutcome::copied);
    result.file->commit();
    EXPECT_EQ(read_file(rig.dir / "OUT.F.BUP"), source);
    expect_in_order(rig.screens(), {"DISKETTE CANNOT BE READ", "DRIVE A IS NOT READY",
                                    "INSERT THE DISKETTE AGAIN AND PRESS 'ENTER' WHEN READY"});
  }
  DisketteRig rig("<DISK A=gone><ENTER><F1>");
  write_set(rig.dir, 8);
  write_file(rig.dir / "OUT.F.BUP", "CURRENT");
  bool confirmation_due = false;
  EXPECT_EQ(rig.read("F.BUP", confirmation_due).outcome, CopyOutcome::abandoned);
  EXPECT_EQ(read_file(rig.dir / "OUT.F.BUP"), "CURRENT");
  EXPECT_FALSE(std::filesystem::exists(rig.dir / "OUT.F.BUP.NEW"));
}

TEST(DisketteReader, APieceCutInARecordCannotBeReadAndNothingOfItIsTaken) {
  {
    // The continuation piece on d2 lost its last byte; F1 abandons.
    DisketteRig rig("<DISK A=d2><ENTER><F1>");
    write_set(rig.dir, 8);
    const std::string cut = read_file(rig.dir / "d2" / "F.BUP");
    write_file(rig.dir / "d2" / "F.BUP", cut.substr(0, cut.size() - 1));
    write_file(rig.dir / "OUT.F.BUP", "CURRENT");
    bool confirmation_due = false;
    EXPECT_EQ(rig.read("F.BUP", confirmation_due).outcome, CopyOutcome::abandoned);
    EXPECT_EQ(read_file(rig.dir / "OUT.F.BUP"), "CURRENT");
    EXPECT_FALSE(std::filesystem::exists(rig.dir / "OUT.F.BUP.NEW"));
    expect_in_order(rig.screens(), {"DISKETTE CANNOT BE READ", "F.BUP IS CUT IN A RECORD (399 BYTES, RECORDS OF 100)",
                                    "OR PRESS 'F1' TO ABANDON THIS RUN"});
  }
  // The first piece is cut; Enter once the sound diskette is in reads the
  // whole file.
  DisketteRig rig("<DISK A=d3><ENTER><DISK A=d2><ENTER>");
  const std::string source = write_set(rig.dir, 8);
  const std::string first = read_file(rig.dir / "d1" / "F.BUP");
  std::filesystem::copy_file(rig.dir / "d1" / "F.BUP", rig.dir / "d3" / "F.BUP");
  write_file(rig.dir / "d1" / "F.BUP", first.substr(0, first.size() - 50));
  bool confirmation_due = false;
  ReadResult result = rig.read("F.BUP", confirmation_due);
  ASSERT_EQ(result.outcome, CopyOutcome::copied);
  EXPECT_EQ(result.record_count, 8U);
  result.file->commit();
  EXPECT_EQ(read_file(rig.dir / "OUT.F.BUP"), source);
  EXPECT_NE(rig.screens().find("F.BUP IS CUT IN A RECORD (550 BYTES, RECORDS OF 100)"), std::string::npos);
}

TEST(DisketteReader, TheFilesAfterTheFirstBelongToItsSet) {
  // F.BUP dated 04/15/87 is confirmed; G.BUP on the diskette in the drive
  // is of 05/20/87: refused with both dates, then read from d2.
  DisketteRig rig("Y<ENTER><DISK A=d2><ENTER>");
  write_file(rig.dir / "d1" / "F.BUP", header(1, true) + records(2));
  write_file(rig.dir / "d1" / "G.BUP", header(1, true, 52087) + records(3));
  write_file(rig.dir / "d2" / "G.BUP", header(1, true) + records(4));
  bool confirmation_due = true;
  ASSERT_EQ(rig.read("F.BUP", confirmation_due).outcome, CopyOutcome::copied);
  ReadResult second = rig.read("G.BUP", confirmation_due);
  ASSERT_EQ(second.outcome, CopyOutcome::copied);
  EXPECT_EQ(second.record_count, 4U);
  expect_in_order(rig.screens(),
                  {"WRONG DISKETTE - THIS DISKETTE IS DATED: 05/20/87", "EXPECTING DISKETTE DATED: 04/15/87",
                   "PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY"});
  EXPECT_TRUE(rig.terminal->script_finished());
}

// The drive screen painted, then its fields over `keys`.
struct DriveScreenCase {
  const char* keys;
  bool drive_known;
  DriveScreenExit exit;
};

TEST(DisketteDriveScreen, FunctionKeysEndTheLoopForTheProgram) {
  const DriveScreenCase cases[] = {
      {"<F1>", false, DriveScreenExit::menu},
      {"<F2>", false, DriveScreenExit::help},
      {"<F3>", false, DriveScreenExit::abort},
      {"A362<ENTER><F3>", false, DriveScreenExit::abort},
      {"A362<ENTER><F5>", false, DriveScreenExit::again},
      // "a" is no drive; backspace at the capacity goes back to the drive.
      {"aB<BS>C362<ENTER><ENTER>", false, DriveScreenExit::complete},
      {"362<ENTER><ENTER>", true, DriveScreenExit::complete},
  };
  for (const DriveScreenCase& c : cases) {
    SCOPED_TRACE(c.keys);
    DisketteRig rig(c.keys);
    if (!c.drive_known) rig.set->forget_drive();
    paint_screen(rig.run->console, std::array{DISKETTE_DRIVE_SCREEN}, 1);
    const std::filesystem::path files[] = {rig.dir / "screens.txt"};
    const DisketteEstimate estimate{files, "TO DO THIS BACKUP"};
    EXPECT_EQ(rig.set->enter_drive_fields(&estimate), c.exit);
    if (c.exit == DriveScreenExit::complete) {
      EXPECT_TRUE(rig.set->drive_known());
      EXPECT_EQ(rig.set->usable_capacity(), 358380);
      EXPECT_EQ(rig.row(11).substr(20, 35), "YOU WILL NEED 1 FORMATTED DISKETTE ");
      EXPECT_EQ(rig.row(12).substr(20, 17), "TO DO THIS BACKUP");
    }
  }
  // Reading asks no capacity.
  DisketteRig rig("C<ENTER>");
  rig.set->forget_drive();
  paint_screen(rig.run->console, std::array{DISKETTE_DRIVE_SCREEN}, 1);
  EXPECT_EQ(rig.set->enter_drive_fields(nullptr), DriveScreenExit::complete);
  EXPECT_EQ(rig.set->drive(), 'C');
  EXPECT_EQ(rig.row(7), std::string(80, ' '));
}

TEST(DisketteDateScreen, AnInvalidDateIsEnteredAgainAndNRepaints) {
  // 02/30/87 is no date; 02/29/88 is, but N; then 12/31/86, Y, the diskette.
  DisketteRig rig("023087" "022988N" "123186Y<ENTER>");
  int paints = 0;
  paint_screen(rig.run->console, std::array{DISKETTE_DATE_SCREEN}, 1);
  ASSERT_TRUE(rig.set->enter_set_date([&] {
    ++paints;
    paint_screen(rig.run->console, std::array{DISKETTE_DATE_SCREEN}, 1);
  }));
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(rig.set->set_date(), 123186);
  EXPECT_EQ(rig.row(9).substr(30, 20), std::string(20, ' '));
  DisketteRig back("04<F1>");
  EXPECT_FALSE(back.set->enter_set_date([] {}));
}

}  // namespace
}  // namespace firedesk
