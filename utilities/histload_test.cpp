#include "utilities/histload.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "foundation/field_editors_test.h"
#include "foundation/sort_handoff.h"
#include "records/entry_counts_record.h"
#include "tests/support/temp_directory.h"
#include "utilities/diskette_file_header.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

// Keeps what the screen showed at each pause, which no key read sees.
class ScreenAtPauseClock : public Clock {
 public:
  explicit ScreenAtPauseClock(const Terminal& terminal) : terminal_(terminal) {}
  void pause(std::chrono::milliseconds) override { rows_12.push_back(terminal_.screen().row_text(12)); }
  std::vector<std::string> rows_12;

 private:
  const Terminal& terminal_;
};

// One HISTLOAD run over a key script; the diskettes are directories beside
// the data directory, set1 in drive A to start with.
struct HistloadRig {
  explicit HistloadRig(std::string_view keys)
      : data(dir / "data"), drives(drive_a_holding(dir / "set1")), terminal(parse_key_script(keys), drives, data) {
    std::filesystem::create_directories(data);
  }
  static Drives drive_a_holding(const std::filesystem::path& directory) {
    Drives drives;
    drives.insert('A', directory);
    return drives;
  }
  NextProgram run() {
    Console console(terminal, Edition::utilities);
    StringPrintSink sink;
    Printer printer(sink);
    ProgramContext context{console, printer, drives, clock, data};
    return run_histload(context);
  }
  // A piece of `name` (records of `length` bytes) on diskette `disk`, with
  // `records` records that say which file, diskette and record they are.
  void piece(std::string_view disk, std::string_view name, std::size_t length, int number, bool last,
             int records) const {
    const DisketteFileHeader header{.set_date = 43087,
                                    .diskette_number = static_cast<double>(number),
                                    .last_diskette_flag = last ? LAST_DISKETTE : 0};
    std::string bytes = encode_diskette_file_header(header, length);
    for (int i = 1; i <= records; ++i) {
      std::string record = std::string(name) + " " + std::string(disk) + " " + std::to_string(i);
      record.resize(length, '.');
      bytes += record;
    }
    std::filesystem::create_directories(dir / disk);
    write_file(dir / disk / std::string(name), bytes);
  }
  // A piece of index `name` in one piece, its `entries` entries naming
  // records 1, 2, ... of the data file under the key every record of
  // piece() has: its first `key_length` characters, the data file's name.
  void index_piece(std::string_view disk, std::string_view name, std::size_t key_length, int entries) const {
    const std::size_t length = key_length + 8;
    const DisketteFileHeader header{.set_date = 43087, .diskette_number = 1, .last_diskette_flag = LAST_DISKETTE};
    std::string bytes = encode_diskette_file_header(header, length);
    const std::string data_name = std::string(name.substr(0, 9)) + "DAT";
    for (int i = 1; i <= entries; ++i) {
      char number[12];
      std::snprintf(number, sizeof number, "%06d", i);
      bytes += data_name.substr(0, key_length) + number + "  ";
    }
    std::filesystem::create_directories(dir / disk);
    write_file(dir / disk / std::string(name), bytes);
  }
  // EODH04.DAT on diskette `disk`, counting the entries of HST04001.IDX to
  // HST04004.IDX.
  void history_counts(std::string_view disk, double incidents, double civilians, double comments,
                      double fire_service) const {
    EntryCountsRecord counts;
    counts.values[incident_count] = incidents;
    counts.values[civilian_casualty_count] = civilians;
    counts.values[comment_count] = comments;
    counts.values[fire_service_casualty_count] = fire_service;
    write_file(dir / disk / "EODH04.DAT", encode_entry_counts(counts));
  }

  TempDirectory dir;
  std::filesystem::path data;
  Drives drives;
  testing::RecordingTerminal terminal;
  ScreenAtPauseClock clock{terminal};
};

void expect_back_at_the_utilities_menu(HistloadRig& rig, NextProgram next) {
  EXPECT_EQ(next, hand_over("TOOLMENU"));
  EXPECT_EQ(peek_sort_handoff(rig.data), (SortHandoffRecord{"TOOLMENU", '1', "TOOLMENU", 0}));
  const Screen& screen = rig.terminal.screen();
  EXPECT_EQ(screen.row_text(12), std::string(80, ' '));
  EXPECT_EQ(screen.cursor_state(), CursorState::hidden);
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(Histload, EveryWayOutOfTheDriveAndInsertScreensGoesBackToTheUtilitiesMenuWithNothingRead) {
  const struct {
    std::string_view keys;
    std::vector<std::string> screen_ids;  // the screen id at each key read
  } cases[] = {
      {"<F1>", {"ZKS06009"}},
      {"<F3>", {"ZKS06009"}},
      {"A<F3>", {"ZKS06009", "ZKS06009"}},
      {"A<F1>", {"ZKS06009", "ZKS06009"}},
      // F2 means nothing here: the drive screen is shown again.
      {"<F2><F1>", {"ZKS06009", "ZKS06009"}},
      // Backspace at "continue or abort" shows the screen again, the drive
      // offered as before.
      {"A<BS><ENTER><F3>", {"ZKS06009", "ZKS06009", "ZKS06009", "ZKS06009"}},
      // F1 while waiting for the first diskette: the drive screen, the drive
      // known.
      {"A<ENTER><F1><F3>", {"ZKS06009", "ZKS06009", "ZKS06000", "ZKS06009"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    HistloadRig rig(c.keys);
    rig.piece("set1", "HST04001.DAT", 450, 1, true, 1);
    expect_back_at_the_utilities_menu(rig, rig.run());
    std::vector<std::string> ids;
    for (std::size_t n = 0; n < rig.terminal.reads(); ++n) ids.push_back(rig.terminal.before_key(n).text_at(1, 1, 8));
    EXPECT_EQ(ids, c.screen_ids);
    EXPECT_TRUE(rig.terminal.script_finished());
    EXPECT_EQ(snapshot(rig.data).size(), 1U) << "only ZKSORTK.DAT";
  }
}

TEST(Histload, TheRemarksAfterRefusedContinuationDiskettesShowForAPause) {
  // HST04001.DAT goes on from set1 to set2 and HST04003.DAT from set2 to
  // set3; the diskette "other" holds third pieces of both.
  HistloadRig rig(
      "A<ENTER><ENTER>Y"
      "<DISK A=../other><ENTER><ENTER><DISK A=../set2><ENTER>"
      "<DISK A=../other><ENTER><ENTER><ENTER><DISK A=../set3><ENTER>"
      "<ENTER>");
  rig.piece("set1", "HST04001.DAT", 450, 1, false, 2);
  rig.piece("set2", "HST04001.DAT", 450, 2, true, 1);
  rig.index_piece("set2", "HST04001.IDX", 8, 3);
  rig.piece("set2", "HST04002.DAT", 110, 1, true, 0);
  rig.index_piece("set2", "HST04002.IDX", 11, 0);
  rig.piece("set2", "HST04003.DAT", 1430, 1, false, 1);
  rig.piece("set3", "HST04003.DAT", 1430, 2, true, 1);
  rig.index_piece("set3", "HST04003.IDX", 11, 2);
  rig.index_piece("set3", "HST04004.IDX", 11, 0);
  rig.piece("set3", "HST04004.DAT", 100, 1, true, 0);
  rig.piece("other", "HST04001.DAT", 450, 3, true, 1);
  rig.piece("other", "HST04003.DAT", 1430, 3, true, 1);
  rig.history_counts("set3", 3, 0, 2, 0);

  expect_back_at_the_utilities_menu(rig, rig.run());
  EXPECT_EQ(rig.clock.rows_12,
            (std::vector<std::string>{
                std::string(23, ' ') + "THANKS - I KNEW YOU COULD DO IT!!" + std::string(24, ' '),
                std::string(19, ' ') + "I WOULDN'T TELL YOUR BOSS - ONLY JOKING!!" + std::string(20, ' '),
            }));
  EXPECT_TRUE(rig.terminal.script_finished());
  EXPECT_EQ(read_file(rig.data / "HST04001.DAT").substr(2 * 450, 16), "HST04001.DAT set");
  EXPECT_EQ(read_file(rig.data / "HST04001.DAT").size(), 3 * 450U);
  EXPECT_EQ(read_file(rig.data / "HST04003.DAT").size(), 2 * 1430U);
  EXPECT_EQ(read_file(rig.data / "EODH04.DAT"), read_file(rig.dir / "set3" / "EODH04.DAT"));
}

}  // namespace
}  // namespace firedesk
