#include "utilities/nfirs_diskette.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <random>

#include "foundation/directory_lock.h"
#include "foundation/platform_error.h"
#include "foundation/sort_handoff.h"
#include "platform/headless_terminal.h"
#include "platform/zksort.h"
#include "records/master_information_record.h"
#include "records/transfer_line_file.h"
#include "tests/support/program_run.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_directory.h"
#include "utilities/transfer_index.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::write_file;

// One transfer record: the kind of line, the department, the report, the
// month, some text, and the two unused bytes.
std::string transfer_record(int kind, int report, std::string_view month = "03") {
  char start[32];
  std::snprintf(start, sizeof start, "%02d12345%08d", kind, report);
  std::string bytes = std::string(start) + std::string(month) + " LINE " + std::to_string(kind);
  bytes.resize(80, ' ');
  bytes += "  ";
  return bytes;
}

struct Lines {
  std::vector<std::string> records;  // in the order of ZKR04901.DAT
  int reports = 0;
};

// `count` lines of reports of one to seven lines each, stored in shuffled
// order, as the month-end edit list may leave them.
Lines month_of_lines(std::size_t count) {
  Lines lines;
  for (int report = 1; lines.records.size() < count; ++report, ++lines.reports) {
    for (int kind = 10; kind < 10 + 1 + report % 7 && lines.records.size() < count; ++kind) {
      lines.records.push_back(transfer_record(kind, report));
    }
  }
  std::mt19937 random(42);
  std::shuffle(lines.records.begin() + 1, lines.records.end(), random);
  return lines;
}

// The transfer file's contents in the sorted order: by report, then by kind.
std::vector<std::string> sorted_file_lines(std::vector<std::string> records) {
  std::stable_sort(records.begin(), records.end(), [](const std::string& a, const std::string& b) {
    return transfer_sort_key(a) < transfer_sort_key(b);
  });
  for (std::string& line : records) line = line.substr(0, 80) + "\r\n";
  return records;
}

std::string joined(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
  return std::accumulate(lines.begin() + static_cast<std::ptrdiff_t>(from),
                         lines.begin() + static_cast<std::ptrdiff_t>(to), std::string());
}

// The files of the data directory, without the diskette directories.
testing::DirectorySnapshot data_files(const std::filesystem::path& directory) {
  testing::DirectorySnapshot files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = read_file(entry.path());
  }
  return files;
}

// A data directory on a disk of its own, to fill.
struct SmallDataDisk : testing::SmallDisk {
  SmallDataDisk() : SmallDisk(1024 * 1024) {}
};

// The two runs of TOOLMENU with the ZKSORT run between them, over one key
// script, on a data directory with FDMAST.DAT and ZKR04901.DAT.
template <typename Directory = TempDirectory>
class NfirsRig {
 public:
  NfirsRig(const std::vector<std::string>& records, std::string_view keys, std::string_view department = "12345") {
    set_department(department);
    write_file(dir / TRANSFER_LINE_FILE, std::accumulate(records.begin(), records.end(), std::string()));
    std::filesystem::create_directories(dir / "disk1");
    drives.insert('A', dir / "disk1");
    terminal = std::make_unique<HeadlessTerminal>(parse_key_script(keys), drives, dir.path());
  }

  std::optional<NextProgram> first_run() {
    Run run(*this);
    return start_nfirs_diskette(run.context, run.fdmast);
  }
  void sort() {
    ASSERT_EQ(peek_sort_handoff(dir.path()),
              (SortHandoffRecord{"TOOLMENU", '3', std::string(TRANSFER_INDEX_FILE), 23}));
    sort_record_file(dir / TRANSFER_INDEX_FILE, TRANSFER_INDEX_RECORD_LENGTH);
    read_sort_handoff(dir.path());
  }
  void second_run() {
    Run run(*this);
    continue_nfirs_diskette(run.context, run.fdmast);
  }
  void both_runs() {
    ASSERT_EQ(first_run(), hand_over("ZKSORT"));
    sort();
    second_run();
  }
  void set_department(std::string_view department) {
    MasterInformationRecord master;
    master.fire_department_id = department;
    master.fire_department_name = "SPRINGFIELD";
    master.submit_ambulance_reports = 'Y';
    RecordFile fdmast(dir / FDMAST_FILE, MASTER_INFORMATION_RECORD_LENGTH);
    write_master_information(fdmast, master);
  }
  std::string screen_row(int row) const { return terminal->screen().row_text(row); }

  Directory dir;
  Drives drives;
  std::unique_ptr<HeadlessTerminal> terminal;

 private:
  // A program run with TOOLMENU's FDMAST.DAT open.
  struct Run : testing::ProgramRun {
    explicit Run(NfirsRig& rig)
        : ProgramRun(*rig.terminal, rig.drives, rig.dir.path()),
          fdmast(rig.dir / FDMAST_FILE, MASTER_INFORMATION_RECORD_LENGTH) {
      start_program(console);
    }
    RecordFile fdmast;
  };
};

TEST(NfirsDiskette, NineThousandLinesGoOverThreeDiskettesAndTheCountRunsOn) {
  const Lines lines = month_of_lines(9000);
  // Drive A, confirmed; the blank diskette; when the first is full, Enter
  // with it still in the drive (refused: it holds the file), then Enter with
  // a blank one; when that is full, Enter with the third; Enter at the end.
  // A diskette step takes effect when the program next waits for a key.
  NfirsRig rig(lines.records,
               "<ENTER>AY<ENTER>"
               "<ENTER><DISK A=disk2><ENTER>"
               "<DISK A=disk3><ENTER><ENTER>");
  for (const char* disk : {"disk2", "disk3"}) std::filesystem::create_directories(rig.dir / disk);
  const std::string lines_before = read_file(rig.dir / TRANSFER_LINE_FILE);
  rig.both_runs();

  const std::vector<std::string> expected = sorted_file_lines(lines.records);
  EXPECT_EQ(read_file(rig.dir / "disk1" / "12345MAR.TRN"), joined(expected, 0, 4200));
  EXPECT_EQ(read_file(rig.dir / "disk2" / "12345MAR.TRN"), joined(expected, 4200, 8400));
  EXPECT_EQ(read_file(rig.dir / "disk3" / "12345MAR.TRN"), joined(expected, 8400, 9000));
  // Reports that span two diskettes count once.
  EXPECT_EQ(rig.screen_row(7).substr(25), "FUNCTION COMPLETE.  " + std::to_string(lines.reports) +
                                              "  REPORTS TRANSFERRED." +
                                              std::string(80 - 25 - 42 - std::to_string(lines.reports).size(), ' '));
  EXPECT_FALSE(std::filesystem::exists(rig.dir / TRANSFER_INDEX_FILE));
  EXPECT_EQ(read_file(rig.dir / TRANSFER_LINE_FILE), lines_before);
  EXPECT_TRUE(rig.terminal->script_finished());
}

TEST(NfirsDiskette, ExactlyOneDisketteOfLinesStillAsksForTheNextWhichGetsAnEmptyFile) {
  const Lines lines = month_of_lines(4200);
  NfirsRig rig(lines.records, "<ENTER>AY<ENTER><DISK A=disk2><ENTER><ENTER>");
  std::filesystem::create_directories(rig.dir / "disk2");
  rig.both_runs();
  EXPECT_EQ(read_file(rig.dir / "disk1" / "12345MAR.TRN"), joined(sorted_file_lines(lines.records), 0, 4200));
  EXPECT_EQ(read_file(rig.dir / "disk2" / "12345MAR.TRN"), "");
  EXPECT_TRUE(rig.terminal->script_finished());
}

// A drive that fails under the transfer: the fault screen, then Enter with
// the drive made ready (the transfer goes on) or F1 (it is abandoned as at
// the drive prompt, the index kept for the next one).
struct DriveFaultCase {
  const char* name;
  std::size_t lines;
  const char* keys;
  const char* reason;  // on the fault screen
  bool transferred;
};

constexpr DriveFaultCase DRIVE_FAULT_CASES[] = {
    {"no diskette in drive B, F1", 10, "<ENTER>BY<ENTER><F1>", "DRIVE B IS NOT READY", false},
    {"no diskette in drive B, then one", 10, "<ENTER>BY<ENTER><DISK B=disk1><ENTER><ENTER>", "DRIVE B IS NOT READY",
     true},
    // When the first diskette is full, the drive is found empty as the next
    // one is checked for a transfer file.
    {"the drive empty at the next diskette, then one", 4200,
     "<ENTER>AY<ENTER><DISK A=pulled><ENTER><DISK A=disk2><ENTER><ENTER>", "DRIVE A IS NOT READY", true},
    {"the drive empty at the next diskette, F1", 4200, "<ENTER>AY<ENTER><DISK A=pulled><ENTER><F1>",
     "DRIVE A IS NOT READY", false},
};

TEST(NfirsDiskette, ADriveThatIsNotReadyIsAskedForAgainOrAbandoned) {
  for (const DriveFaultCase& test : DRIVE_FAULT_CASES) {
    SCOPED_TRACE(test.name);
    const Lines lines = month_of_lines(test.lines);
    NfirsRig rig(lines.records, test.keys);
    std::filesystem::create_directories(rig.dir / "disk2");
    TempDirectory screens;
    rig.terminal->write_screens_to(screens / "screens.txt");
    ASSERT_EQ(rig.first_run(), hand_over("ZKSORT"));
    rig.sort();
    const testing::DirectorySnapshot before = data_files(rig.dir.path());
    rig.second_run();

    const std::string shown = read_file(screens / "screens.txt");
    for (const char* text : {"DISKETTE CANNOT BE", test.reason, "OR PRESS 'F1' TO ABANDON THIS RUN"}) {
      EXPECT_NE(shown.find(text), std::string::npos) << text;
    }
    const std::vector<std::string> expected = sorted_file_lines(lines.records);
    if (test.transferred) {
      EXPECT_EQ(read_file(rig.dir / "disk1" / "12345MAR.TRN"),
                joined(expected, 0, std::min<std::size_t>(4200, test.lines)));
      EXPECT_FALSE(std::filesystem::exists(rig.dir / TRANSFER_INDEX_FILE));
      EXPECT_NE(rig.screen_row(7).find("REPORTS TRANSFERRED."), std::string::npos);
    } else {
      EXPECT_EQ(data_files(rig.dir.path()), before);
      EXPECT_EQ(shown.find("REPORTS TRANSFERRED."), std::string::npos);
    }
    EXPECT_TRUE(rig.terminal->script_finished());
  }
}

TEST(NfirsDiskette, ADisketteHeldByAnotherRunIsNamedAndF1LeavesItAlone) {
  const Lines lines = month_of_lines(10);
  NfirsRig rig(lines.records, "<ENTER>AY<ENTER><F1>");
  // Another installation's run holds the diskette in drive A.
  DirectoryLock other_run;
  ASSERT_FALSE(other_run.try_acquire(rig.dir / "disk1", LockMode::shared));
  TempDirectory screens;
  rig.terminal->write_screens_to(screens / "screens.txt");
  ASSERT_EQ(rig.first_run(), hand_over("ZKSORT"));
  rig.sort();
  const testing::DirectorySnapshot before = data_files(rig.dir.path());
  rig.second_run();
  const std::string shown = read_file(screens / "screens.txt");
  EXPECT_NE(shown.find("DRIVE A IS IN USE BY PROCESS " + std::to_string(getpid())), std::string::npos);
  EXPECT_EQ(data_files(rig.dir.path()), before);
  EXPECT_FALSE(std::filesystem::exists(rig.dir / "disk1" / "12345MAR.TRN"));
  EXPECT_TRUE(rig.terminal->script_finished());
}

TEST(NfirsDiskette, AWriteProtectedDisketteIsNamedAndAnotherTakesTheFile) {
  testing::SmallDisk protected_disk(64 * 1024);
  if (!protected_disk.mounted()) GTEST_SKIP() << protected_disk.why_not();
  ASSERT_TRUE(protected_disk.make_read_only());
  for (const bool another : {false, true}) {
    SCOPED_TRACE(another ? "another diskette" : "F1");
    const Lines lines = month_of_lines(10);
    NfirsRig rig(lines.records, another ? "<ENTER>AY<ENTER><DISK A=disk1><ENTER><ENTER>" : "<ENTER>AY<ENTER><F1>");
    rig.drives.insert('A', protected_disk.path());
    ASSERT_EQ(rig.first_run(), hand_over("ZKSORT"));
    rig.sort();
    rig.second_run();
    EXPECT_TRUE(std::filesystem::is_empty(protected_disk.path()));
    if (another) {
      EXPECT_EQ(read_file(rig.dir / "disk1" / "12345MAR.TRN"), joined(sorted_file_lines(lines.records), 0, 10));
    } else {
      EXPECT_EQ(rig.screen_row(11).substr(21, 38), "DISKETTE IN DRIVE A IS WRITE-PROTECTED");
      EXPECT_TRUE(std::filesystem::exists(rig.dir / TRANSFER_INDEX_FILE));
    }
    EXPECT_TRUE(rig.terminal->script_finished());
  }
}

TEST(NfirsDiskette, AnIndexThatDoesNotMatchTheLinesFailsBeforeAnyQuestion) {
  // No keys after the first run's Enter: a question would run the script
  // out instead.
  NfirsRig rig(month_of_lines(10).records, "<ENTER>");
  ASSERT_EQ(rig.first_run(), hand_over("ZKSORT"));
  rig.sort();
  const std::string index = read_file(rig.dir / TRANSFER_INDEX_FILE);

  write_file(rig.dir / TRANSFER_INDEX_FILE, index.substr(23));
  EXPECT_THROW(rig.second_run(), PlatformError);
  std::string pointing_past_the_end = index;
  pointing_past_the_end.replace(15, 6, "000011");
  write_file(rig.dir / TRANSFER_INDEX_FILE, pointing_past_the_end);
  EXPECT_THROW(rig.second_run(), PlatformError);
  std::filesystem::remove(rig.dir / TRANSFER_INDEX_FILE);
  EXPECT_THROW(rig.second_run(), PlatformError);
  EXPECT_FALSE(std::filesystem::exists(rig.dir / TRANSFER_INDEX_FILE));
  EXPECT_TRUE(std::filesystem::is_empty(rig.dir / "disk1"));
}

TEST(NfirsDiskette, LinesGoneWhileTheIndexListsThemFailBeforeAnyQuestion) {
  for (const bool emptied : {false, true}) {
    NfirsRig rig(month_of_lines(10).records, "<ENTER>");
    ASSERT_EQ(rig.first_run(), hand_over("ZKSORT"));
    rig.sort();
    const std::string index = read_file(rig.dir / TRANSFER_INDEX_FILE);
    if (emptied) {
      write_file(rig.dir / TRANSFER_LINE_FILE, "");
    } else {
      std::filesystem::remove(rig.dir / TRANSFER_LINE_FILE);
    }
    EXPECT_THROW(rig.second_run(), PlatformError) << emptied;
    // Neither deleted nor created, and the index kept for the transfer
    // once the lines are back.
    EXPECT_EQ(std::filesystem::exists(rig.dir / TRANSFER_LINE_FILE), emptied);
    EXPECT_EQ(read_file(rig.dir / TRANSFER_INDEX_FILE), index);
    EXPECT_TRUE(std::filesystem::is_empty(rig.dir / "disk1"));
  }
}

TEST(NfirsDiskette, DamagedLinesAreRefusedBeforeTheIndexIsBuilt) {
  std::vector<std::string> records = month_of_lines(10).records;
  records[4].assign(TRANSFER_LINE_RECORD_LENGTH, '\0');
  NfirsRig rig(records, "<ENTER>");
  EXPECT_THROW(rig.first_run(), PlatformError);
  EXPECT_FALSE(std::filesystem::exists(rig.dir / TRANSFER_INDEX_FILE));
  EXPECT_FALSE(std::filesystem::exists(rig.dir / SORT_HANDOFF_FILE));
}

// Each data file by name with a hash of its bytes, short enough to show
// when two differ.
std::map<std::string, std::size_t> fingerprints(const std::filesystem::path& directory) {
  std::map<std::string, std::size_t> hashes;
  for (const auto& [name, bytes] : data_files(directory)) hashes[name] = std::hash<std::string>{}(bytes);
  return hashes;
}

TEST(NfirsDiskette, AFullDiskInTheFirstRunLeavesTheIndexAndTheHandOffAsTheyWere) {
  // 3000 lines make an index of 17 pages. With no page free the index fails;
  // with 17, the hand-off; with 18, the commit journal.
  for (const std::size_t pages_free : {0, 17, 18}) {
    NfirsRig<SmallDataDisk> rig(month_of_lines(3000).records, "<ENTER>");
    if (!rig.dir.mounted()) GTEST_SKIP() << rig.dir.why_not();
    // The index of a transfer abandoned at the drive prompt.
    write_file(rig.dir / TRANSFER_INDEX_FILE, std::string(23 * 3000, 'I'));
    rig.dir.fill(pages_free * 4096);
    const std::map<std::string, std::size_t> before = fingerprints(rig.dir.path());
    try {
      rig.first_run();
      ADD_FAILURE() << "the index was handed to the sort with " << pages_free << " pages free";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
    }
    EXPECT_EQ(fingerprints(rig.dir.path()), before) << pages_free << " pages free";
  }
}

TEST(NfirsDiskette, AnIdThatCannotNameTheFileIsRefusedInEitherRun) {
  for (const char* id : {"1 3", "     ", "12/45", "1.TRN"}) {
    // The first run refuses before it builds the index.
    NfirsRig refused(month_of_lines(10).records, "<ENTER><ENTER>", id);
    EXPECT_EQ(refused.first_run(), std::nullopt) << id;
    EXPECT_FALSE(std::filesystem::exists(refused.dir / TRANSFER_INDEX_FILE)) << id;
    EXPECT_FALSE(std::filesystem::exists(refused.dir / SORT_HANDOFF_FILE)) << id;
    EXPECT_EQ(refused.screen_row(8).substr(15, 50), "THE FIRE DEPARTMENT ID CANNOT NAME THE NFIRS FILE.");

    // An id changed between the two runs: the second run refuses before its
    // questions, writes nothing and leaves the index.
    NfirsRig changed(month_of_lines(10).records, "<ENTER><ENTER>");
    ASSERT_EQ(changed.first_run(), hand_over("ZKSORT"));
    changed.sort();
    changed.set_department(id);
    changed.second_run();
    EXPECT_TRUE(std::filesystem::exists(changed.dir / TRANSFER_INDEX_FILE)) << id;
    EXPECT_TRUE(std::filesystem::is_empty(changed.dir / "disk1")) << id;
    EXPECT_TRUE(changed.terminal->script_finished()) << id;
  }
}

TEST(NfirsDiskette, WithoutTheMasterInformationEitherRunNamesFdmastAndWritesNothing) {
  // The first run stops before it builds the index.
  NfirsRig refused(month_of_lines(10).records, "<ENTER><ENTER>");
  std::filesystem::resize_file(refused.dir / FDMAST_FILE, 0);
  EXPECT_EQ(refused.first_run(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(refused.dir / TRANSFER_INDEX_FILE));
  EXPECT_FALSE(std::filesystem::exists(refused.dir / SORT_HANDOFF_FILE));
  EXPECT_NE(refused.screen_row(9).find("FDMAST.DAT HAS NO RECORD 1 (THE MASTER INFORMATION)"), std::string::npos);
  EXPECT_TRUE(refused.terminal->script_finished());

  // Lost between the two runs: the second run stops before its questions
  // and leaves the index for the next try.
  NfirsRig lost(month_of_lines(10).records, "<ENTER><ENTER>");
  ASSERT_EQ(lost.first_run(), hand_over("ZKSORT"));
  lost.sort();
  std::filesystem::resize_file(lost.dir / FDMAST_FILE, 0);
  lost.second_run();
  EXPECT_TRUE(std::filesystem::exists(lost.dir / TRANSFER_INDEX_FILE));
  EXPECT_TRUE(std::filesystem::is_empty(lost.dir / "disk1"));
  EXPECT_NE(lost.screen_row(9).find("FDMAST.DAT HAS NO RECORD 1"), std::string::npos);
  EXPECT_TRUE(lost.terminal->script_finished());
}

}  // namespace
}  // namespace firedesk
