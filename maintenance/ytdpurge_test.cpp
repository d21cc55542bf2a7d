#include "maintenance/ytdpurge.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/field_editors_test.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/sort_handoff.h"
#include "records/casualty_records.h"
#include "records/incident_master_record.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::ProgramRun;
using testing::read_file;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

std::string incident_dated(int incident_number, std::string_view mmddyy) {
  IncidentMasterRecord record;
  record.report_number = make_report_number(incident_number, 0);
  record.incident_month = std::string(mmddyy.substr(0, 2));
  record.incident_day = std::string(mmddyy.substr(2, 2));
  record.incident_year = std::string(mmddyy.substr(4, 2));
  return encode_incident_record(record);
}

// One YTDPURGE run over a key script, on a history of three incident
// reports dated 12-31-99, 12-31-00 and 01-01-01 and a civilian casualty of
// each.
struct YtdpurgeRig {
  explicit YtdpurgeRig(std::string_view keys) : terminal(parse_key_script(keys), drives, dir.path()) {
    write_file(dir / "HSTY4001.DAT",
               incident_dated(1, "123199") + incident_dated(2, "123100") + incident_dated(3, "010101"));
    std::string casualties;
    std::string incident_index;
    std::string casualty_index;
    for (std::uint32_t n = 1; n <= 3; ++n) {
      CivilianCasualtyRecord casualty;
      casualty.casualty_key = make_casualty_key(make_report_number(static_cast<int>(n), 0), 1);
      casualties += encode_civilian_casualty(casualty);
      append_index_entry(incident_index, make_report_number(static_cast<int>(n), 0), n, INCIDENT_INDEX_KEY_LENGTH);
      append_index_entry(casualty_index, casualty.casualty_key, n, CASUALTY_INDEX_KEY_LENGTH);
    }
    write_file(dir / "HSTY4002.DAT", casualties);
    write_file(dir / "HSTY4001.IDX", incident_index);
    write_file(dir / "HSTY4002.IDX", casualty_index);
  }
  NextProgram run() {
    run_ = std::make_unique<ProgramRun>(terminal, drives, dir.path(), Edition::reports);
    return run_ytdpurge(run_->context);
  }
  // The report numbers' incident numbers left in HSTY4001.DAT.
  std::string incidents_left() const {
    const std::string bytes = read_file(dir / "HSTY4001.DAT");
    std::string left;
    for (std::size_t at = 0; at + INCIDENT_RECORD_LENGTH <= bytes.size(); at += INCIDENT_RECORD_LENGTH) {
      left += std::to_string(incident_number_of(bytes.substr(at, 8)));
    }
    return left;
  }

  TempDirectory dir;
  Drives drives;
  testing::RecordingTerminal terminal;

 private:
  std::unique_ptr<ProgramRun> run_;
};

TEST(Ytdpurge, F1AtAnyDateFieldLeavesForTheMenuWithoutTouchingTheHistory) {
  const char* const scripts[] = {
      "<F1>",
      "12<F1>",
      "1231<F1>",
      // "N" asks the month again.
      "123188N<F1>",
      // A month or day of 0 and other function keys are asked again.
      "0<ENTER><F2>12<BS><F1>",
  };
  for (const char* keys : scripts) {
    YtdpurgeRig rig(keys);
    const testing::DirectorySnapshot before = snapshot(rig.dir.path());
    EXPECT_EQ(rig.run(), hand_over("TOOLMENU")) << keys;
    EXPECT_EQ(rig.terminal.before_key(0).row_text(1).substr(0, 8), "ZKS06012") << keys;
    EXPECT_EQ(read_sort_handoff(rig.dir.path()), (SortHandoffRecord{"TOOLMENU", ' ', "", 19})) << keys;
    EXPECT_EQ(snapshot(rig.dir.path()), before) << keys;
    EXPECT_EQ(rig.terminal.screen().row_text(1), std::string(80, ' ')) << keys;
  }
}

TEST(Ytdpurge, PurgesThroughTheConfirmedDateAndAsksForTheFirstSort) {
  const struct {
    std::string_view keys;
    std::string_view incidents_left;
  } cases[] = {
      // No century: 12-31-99 lies above 12-31-00 and 01-01-01.
      {"123199Y", ""},
      // Year 00 is accepted: 12-31-00 lies below every date of the nineties.
      {"123100Y", "13"},
      {"010101Y", "1"},
      // "N" clears nothing and takes the date again, each field from 0.
      {"010101N123100Y", "13"},
      // A day of 0, a day turned negative by the minus key and an answer
      // neither Y nor N are asked again.
      {"120<ENTER>3-3100x<ENTER>Y", "13"},
      // F2 at the year takes its default, 00: 01-01-00 keeps everything.
      {"0<ENTER>-<ENTER>0101<F2>01Y", "123"},
  };
  for (const auto& c : cases) {
    YtdpurgeRig rig(c.keys);
    EXPECT_EQ(rig.run(), hand_over("ZKSORT")) << c.keys;
    EXPECT_EQ(rig.incidents_left(), c.incidents_left) << c.keys;
    EXPECT_EQ(read_file(rig.dir / "HSTY4002.DAT").size(), c.incidents_left.size() * CIVILIAN_CASUALTY_RECORD_LENGTH)
        << c.keys;
    EXPECT_EQ(peek_sort_handoff(rig.dir.path()), (SortHandoffRecord{"YTDPURGE", '1', "HSTY4001.IDX", 16})) << c.keys;
    EXPECT_EQ(rig.terminal.screen().row_text(11).substr(34, 11), "PLEASE WAIT") << c.keys;
    for (const char* temporary : {"HSTY4001.TMP", "HSTY4002.TMP", "HSTY4004.TMP", "HSTY4001.IDX.NEW", "COMMIT.JNL"}) {
      EXPECT_FALSE(std::filesystem::exists(rig.dir / temporary)) << c.keys << ": " << temporary;
    }
  }
}

TEST(Ytdpurge, ResumesAfterItsOwnSortsAndStartsAfreshOnAnyOtherRecord) {
  const struct {
    SortHandoffRecord record;
    std::optional<SortHandoffRecord> next_sort;  // nullopt: the date screen
  } cases[] = {
      {{"YTDPURGE", '1', "HSTY4001.IDX", 16}, SortHandoffRecord{"YTDPURGE", '2', "HSTY4002.IDX", 19}},
      {{"YTDPURGE", '2', "HSTY4002.IDX", 19}, SortHandoffRecord{"TOOLMENU", ' ', "HSTY4004.IDX", 19}},
      {{"YTDPURGE", '3', "HSTY4004.IDX", 19}, std::nullopt},
      {{"YTDPURGE", 'X', "XXXXXXXX", 0}, std::nullopt},
      {{"TOOLMENU", '1', "TOOLMENU", 0}, std::nullopt},
      {{"DELREPRT", '2', "ZKR04002.IDX", 19}, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string label = c.record.next_program + " \"" + c.record.restart_point + "\"";
    YtdpurgeRig rig("<F1>");
    write_sort_handoff(rig.dir.path(), c.record);
    const std::string history = read_file(rig.dir / "HSTY4001.DAT");
    if (c.next_sort) {
      EXPECT_EQ(rig.run(), hand_over("ZKSORT")) << label;
      EXPECT_EQ(rig.terminal.reads(), 0u) << label;
      EXPECT_EQ(peek_sort_handoff(rig.dir.path()), c.next_sort) << label;
    } else {
      EXPECT_EQ(rig.run(), hand_over("TOOLMENU")) << label;
      EXPECT_EQ(rig.terminal.before_key(0).row_text(1).substr(0, 8), "ZKS06012") << label;
      EXPECT_EQ(peek_sort_handoff(rig.dir.path()), (SortHandoffRecord{"TOOLMENU", ' ', "", 19})) << label;
    }
    EXPECT_EQ(read_file(rig.dir / "HSTY4001.DAT"), history) << label;
  }
}

// The regular files of a directory with their bytes, and every other
// entry by its name alone (a FIFO is never opened).
std::map<std::string, std::string> regular_files_and_names(const std::filesystem::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    files[name] = entry.is_regular_file() ? read_file(entry.path()) : "(not a regular file)";
  }
  return files;
}

TEST(Ytdpurge, DamagedHistoryStopsThePurgeBeforeAnyFileChanges) {
  using Damage = std::function<void(const std::filesystem::path&)>;
  const auto bytes_of = [](const std::filesystem::path& file, auto change) {
    std::string bytes = read_file(file);
    change(bytes);
    write_file(file, bytes);
  };
  const auto entry_names = [&](std::string_view index, std::size_t key_length, std::size_t entry,
                               std::string_view number) {
    return [=](const std::filesystem::path& dir) {
      bytes_of(dir / std::string(index), [&](std::string& b) {
        b.replace((entry - 1) * index_record_length(key_length) + key_length, 6, number);
      });
    };
  };
  const struct {
    const char* name;
    Damage damage;
    std::string message;
  } cases[] = {
      {"HSTY4001.DAT removed", [](const auto& dir) { std::filesystem::remove(dir / "HSTY4001.DAT"); },
       "HSTY4001.IDX: holds 3 entries, but HSTY4001.DAT holds 0 records"},
      {"HSTY4001.DAT cut by one byte",
       [&](const auto& dir) { bytes_of(dir / "HSTY4001.DAT", [](std::string& b) { b.pop_back(); }); },
       "HSTY4001.DAT: its last 449 bytes make no whole record"},
      {"HSTY4001.DAT cut by a record",
       [&](const auto& dir) {
         bytes_of(dir / "HSTY4001.DAT", [](std::string& b) { b.resize(b.size() - INCIDENT_RECORD_LENGTH); });
       },
       "HSTY4001.IDX: holds 3 entries, but HSTY4001.DAT holds 2 records"},
      {"HSTY4002.DAT with a stray record added",
       [&](const auto& dir) {
         bytes_of(dir / "HSTY4002.DAT", [](std::string& b) { b += b.substr(0, CIVILIAN_CASUALTY_RECORD_LENGTH); });
       },
       "HSTY4002.IDX: holds 3 entries, but HSTY4002.DAT holds 4 records"},
      {"HSTY4001.DAT record 2 zeroed",
       [&](const auto& dir) {
         bytes_of(dir / "HSTY4001.DAT",
                  [](std::string& b) { b.replace(INCIDENT_RECORD_LENGTH, INCIDENT_RECORD_LENGTH, INCIDENT_RECORD_LENGTH, '\0'); });
       },
       "HSTY4001.IDX entry 2: names record 2 of HSTY4001.DAT, whose report number is "
       "\"\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\", not \"2     00\""},
      {"HSTY4002.DAT record 3 all 0xFF",
       [&](const auto& dir) {
         bytes_of(dir / "HSTY4002.DAT", [](std::string& b) {
           b.replace(2 * CIVILIAN_CASUALTY_RECORD_LENGTH, CIVILIAN_CASUALTY_RECORD_LENGTH, CIVILIAN_CASUALTY_RECORD_LENGTH,
                     '\xFF');
         });
       },
       "HSTY4002.IDX entry 3: names record 3 of HSTY4002.DAT, whose casualty key is \"\\xff"},
      {"HSTY4001.DAT records 1 and 2 swapped",
       [&](const auto& dir) {
         bytes_of(dir / "HSTY4001.DAT", [](std::string& b) {
           b = b.substr(INCIDENT_RECORD_LENGTH, INCIDENT_RECORD_LENGTH) + b.substr(0, INCIDENT_RECORD_LENGTH) +
               b.substr(2 * INCIDENT_RECORD_LENGTH);
         });
       },
       "HSTY4001.IDX entry 1: names record 1 of HSTY4001.DAT, whose report number is \"2     00\", not \"1     00\""},
      {"HSTY4002.IDX entry 2 naming record 1", entry_names("HSTY4002.IDX", CASUALTY_INDEX_KEY_LENGTH, 2, "000001"),
       "HSTY4002.IDX entry 2: names record 1 of HSTY4002.DAT, as entry 1 does"},
      {"HSTY4001.IDX entry 3 naming record 9", entry_names("HSTY4001.IDX", INCIDENT_INDEX_KEY_LENGTH, 3, "000009"),
       "HSTY4001.IDX entry 3: names record 9 of HSTY4001.DAT, which holds 3 records"},
      {"HSTY4001.IDX cut by one byte",
       [&](const auto& dir) { bytes_of(dir / "HSTY4001.IDX", [](std::string& b) { b.pop_back(); }); },
       "HSTY4001.IDX: its last 15 bytes make no whole entry"},
      {"a directory as HSTY4004.DAT", [](const auto& dir) { std::filesystem::create_directory(dir / "HSTY4004.DAT"); },
       "HSTY4004.DAT"},
      {"a FIFO as HSTY4002.IDX",
       [](const auto& dir) {
         std::filesystem::remove(dir / "HSTY4002.IDX");
         ASSERT_EQ(::mkfifo((dir / "HSTY4002.IDX").c_str(), 0600), 0);
       },
       "HSTY4002.IDX"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    YtdpurgeRig rig("010101Y");
    test.damage(rig.dir.path());
    const auto before = regular_files_and_names(rig.dir.path());
    try {
      rig.run();
      ADD_FAILURE() << "purged";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
    }
    EXPECT_EQ(regular_files_and_names(rig.dir.path()), before);
  }
}

}  // namespace
}  // namespace firedesk
