#include "maintenance/ytdpurge.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "foundation/field_editors_test.h"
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
    for (int n = 1; n <= 3; ++n) {
      CivilianCasualtyRecord casualty;
      casualty.casualty_key = make_casualty_key(make_report_number(n, 0), 1);
      casualties += encode_civilian_casualty(casualty);
    }
    write_file(dir / "HSTY4002.DAT", casualties);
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

}  // namespace
}  // namespace firedesk
