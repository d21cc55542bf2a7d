// A restore is all or nothing: the set is read whole before any file of the
// data directory is replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/platform_error.h"
#include "foundation/sort_handoff.h"
#include "platform/headless_terminal.h"
#include "records/entry_counts_record.h"
#include "tests/support/program_run.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_directory.h"
#include "utilities/backrest.h"
#include "utilities/backrest_files.h"
#include "utilities/diskette_file_header.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

constexpr double SET_DATE = 122286;

// `count` records of `file`, each telling its file, number and `tag`.
std::string records_of(const BackedUpFile& file, int first, int count, std::string_view tag) {
  std::string bytes;
  for (int i = first; i < first + count; ++i) {
    std::string record = std::to_string(i) + ":" + std::string(tag) + ":" + std::string(file.data_file);
    record.resize(file.record_length, '.');
    bytes += record;
  }
  return bytes;
}

std::string piece(const BackedUpFile& file, int number, bool last, const std::string& records) {
  return encode_diskette_file_header({SET_DATE, static_cast<double>(number), last ? LAST_DISKETTE : 0},
                                     file.record_length) +
         records;
}

// An installation in `data` holding three records of every file, and a
// back-up set of 12-22-86 whose files hold two records each, all on
// diskette d1 but for the comment pages (ZKR04003.BUP), which go on from d1
// to d2 with a third, and the files after them, on d2. `comment_pages`
// makes the comments' first piece that long instead.
struct RestoreRig {
  explicit RestoreRig(const std::filesystem::path& data_directory, int comment_pages = 2) : data(data_directory) {
    write_file(data / EOD04_FILE, encode_entry_counts(EntryCountsRecord{}));
    for (const BackedUpFile& file : BACKED_UP_FILES) {
      write_file(data / file.data_file, records_of(file, 1, 3, "NOW"));
      if (file.has_index()) write_file(data / file.index_file, "old index of " + std::string(file.data_file));
      const bool comments = file.number == 3;
      const std::filesystem::path disk = root / (file.number <= 3 ? "d1" : "d2");
      std::filesystem::create_directories(disk);
      write_file(disk / backup_file_name(file),
                 piece(file, 1, !comments, records_of(file, 1, comments ? comment_pages : 2, "BAK")));
    }
    const BackedUpFile& comments = backed_up_file(3);
    write_file(root / "d2" / backup_file_name(comments), piece(comments, 2, true, records_of(comments, 3, 1, "BAK")));
    drives.insert('A', root / "d1");
  }

  NextProgram run(std::string_view keys) {
    terminal = std::make_unique<HeadlessTerminal>(parse_key_script(keys), drives, data);
    program = std::make_unique<testing::ProgramRun>(*terminal, drives, data);
    return run_backrest(program->context);
  }

  TempDirectory root;
  std::filesystem::path data;
  Drives drives;
  std::unique_ptr<HeadlessTerminal> terminal;
  std::unique_ptr<testing::ProgramRun> program;
};

// The menu's restore, drive A, the first diskette in, the set confirmed,
// and the record counts of ZKR04001.DAT and ZKR04002.DAT.
constexpr std::string_view THROUGH_TWO_FILES = "2A<ENTER><ENTER>Y<ENTER><ENTER>";

TEST(BackrestRestore, AbandonedAtTheSecondDisketteItLeavesEveryFileAsItWas) {
  TempDirectory data;
  RestoreRig rig(data.path());
  const testing::DirectorySnapshot before = snapshot(data.path());
  // The second diskette is not to be found: the drive is empty, F1.
  const std::string keys = std::string(THROUGH_TWO_FILES) + "<DISK A=" + (rig.root / "gone").string() + "><ENTER><F1>";
  EXPECT_EQ(rig.run(keys), hand_over("TOOLMENU"));
  EXPECT_TRUE(rig.terminal->script_finished());
  testing::DirectorySnapshot after = snapshot(data.path());
  // The return to the utilities menu is the one file written.
  EXPECT_EQ(peek_sort_handoff(data.path()), (SortHandoffRecord{"TOOLMENU", '1', "TOOLMENU", 0}));
  after.erase(std::string(SORT_HANDOFF_FILE));
  EXPECT_EQ(after, before);
}

TEST(BackrestRestore, TheWholeSetTakesItsPlaceInOneCommitBeforeTheFirstSort) {
  TempDirectory data;
  RestoreRig rig(data.path());
  const std::string keys = std::string(THROUGH_TWO_FILES) + "<DISK A=" + (rig.root / "d2").string() + "><ENTER>" +
                           "<ENTER><ENTER><ENTER><ENTER><ENTER><ENTER>";
  EXPECT_EQ(rig.run(keys), hand_over("ZKSORT"));
  EXPECT_TRUE(rig.terminal->script_finished());
  for (const BackedUpFile& file : BACKED_UP_FILES) {
    const int count = file.number == 3 ? 3 : 2;
    EXPECT_EQ(read_file(data / file.data_file), records_of(file, 1, count, "BAK")) << file.data_file;
  }
  const EntryCountsRecord counts = decode_entry_counts(read_file(data / EOD04_FILE));
  EXPECT_EQ(counts.values[incident_count], 2);
  EXPECT_EQ(counts.values[civilian_casualty_count], 2);
  EXPECT_EQ(counts.values[comment_count], 3);
  EXPECT_EQ(counts.values[fire_service_casualty_count], 2);
  // The first index is rebuilt for its sort; the others wait for theirs.
  EXPECT_EQ(read_file(data / "ZKR04001.IDX").size(), 2 * 16U);
  EXPECT_EQ(read_file(data / "ZKR04002.IDX"), "old index of ZKR04002.DAT");
  EXPECT_EQ(peek_sort_handoff(data.path()), (SortHandoffRecord{"BACKREST", '1', "ZKR04001.IDX", 16}));
}

TEST(BackrestRestore, AnIndexThatCannotBeReplacedStopsItBeforeTheSetIsPutInPlace) {
  TempDirectory data;
  RestoreRig rig(data.path());
  // A directory stands where HSTY4002.IDX was, which a later run of the
  // restore would replace.
  std::filesystem::remove(data / "HSTY4002.IDX");
  const testing::DirectorySnapshot before = snapshot(data.path());
  std::filesystem::create_directory(data / "HSTY4002.IDX");
  const std::string keys = std::string(THROUGH_TWO_FILES) + "<DISK A=" + (rig.root / "d2").string() + "><ENTER>" +
                           "<ENTER><ENTER><ENTER><ENTER><ENTER><ENTER>";
  EXPECT_THROW(rig.run(keys), PlatformError);
  std::filesystem::remove(data / "HSTY4002.IDX");
  EXPECT_EQ(snapshot(data.path()), before);
}

TEST(BackrestRestore, AFullDiskStopsItWithEveryFileAsItWas) {
  testing::SmallDisk small(256 * 1024);
  if (!small.mounted()) GTEST_SKIP() << small.why_not();
  // The comment pages alone need more than the disk has left.
  RestoreRig rig(small.path(), 60);
  small.fill(32 * 1024);
  const testing::DirectorySnapshot before = snapshot(small.path());
  try {
    rig.run(std::string(THROUGH_TWO_FILES) + "<ENTER><ENTER><ENTER><ENTER><ENTER><ENTER><ENTER>");
    ADD_FAILURE() << "the restore went through on a full disk";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
  }
  EXPECT_EQ(snapshot(small.path()), before);
}

}  // namespace
}  // namespace firedesk
