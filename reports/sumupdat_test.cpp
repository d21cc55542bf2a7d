#include "reports/sumupdat.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "foundation/field_editors_test.h"
#include "foundation/platform_error.h"
#include "records/report_indexes.h"
#include "records/summary_records.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::ProgramRun;
using testing::TempDirectory;

ReportSummaryRecord prior_summary(std::string key, long double year_count) {
  ReportSummaryRecord record;
  record.summary_key = key;
  record.table_key = "1052100";
  record.double_2 = year_count;
  return record;
}

// A data directory as the sort program leaves it for SUMUPDAT: one work
// record of situation 11 in the sorted index, prior summaries of
// situations 10 and 11, and the month's summaries of an earlier run.
struct SumupdatRig {
  explicit SumupdatRig(std::string_view keys) : terminal(parse_key_script(keys), drives, dir.path()) {
    SummaryWorkRecord work;
    work.summary_key = "0111     ";
    work.table_key = "1052100";
    testing::write_file(dir / "ZKR04007.DAT", encode_summary_work(work));
    testing::write_file(dir / "ZKR04007.RDX", encode_index_entry({"0111     ", 1}, SUMMARY_WORK_INDEX_KEY_LENGTH));
    prior = encode_report_summary(prior_summary("0110     ", 4)) + encode_report_summary(prior_summary("0111     ", 2));
    testing::write_file(dir / "ZKR04010.DAT", prior);
    testing::write_file(dir / "ZKR04008.DAT", prior);
    testing::write_file(dir / "ZKR04009.DAT", prior);
  }
  NextProgram run() {
    run_ = std::make_unique<ProgramRun>(terminal, drives, dir.path(), Edition::reports);
    return run_sumupdat(run_->context);
  }
  std::vector<ReportSummaryRecord> month_summaries() const {
    const std::string bytes = testing::read_file(dir / "ZKR04008.DAT");
    std::vector<ReportSummaryRecord> records;
    for (std::size_t at = 0; at + REPORT_SUMMARY_RECORD_LENGTH <= bytes.size(); at += REPORT_SUMMARY_RECORD_LENGTH) {
      records.push_back(decode_report_summary(std::string_view(bytes).substr(at, REPORT_SUMMARY_RECORD_LENGTH)));
    }
    return records;
  }

  TempDirectory dir;
  Drives drives;
  testing::RecordingTerminal terminal;
  std::string prior;

 private:
  std::unique_ptr<ProgramRun> run_;
};

TEST(Sumupdat, TheFiscalYearAnswerDecidesWhatTheYearFiguresCarry) {
  enum class Outcome { carried, new_year, abandoned };
  const struct {
    const char* keys;
    Outcome outcome;
  } cases[] = {
      {"N", Outcome::carried},
      {"yn<F1>N", Outcome::carried},  // lower case and a function key ask again
      {"Y<F2>N", Outcome::carried},
      {"Y<ENTER>", Outcome::new_year},
      {"Y<BS>", Outcome::new_year},
      {"Y<F3>", Outcome::new_year},
      {"YZ<ENTER>", Outcome::new_year},  // a typed character is not taken
      {"Y<F2>Y<ENTER>", Outcome::new_year},
      {"Y<F1>", Outcome::abandoned},
      {"Y<F2>Y<F1>", Outcome::abandoned},
  };
  for (const auto& c : cases) {
    SumupdatRig rig(c.keys);
    EXPECT_EQ(rig.run(), hand_over("REPORTER")) << c.keys;
    EXPECT_EQ(testing::read_file(rig.dir / "ZKR04009.DAT"), "") << c.keys;
    const std::vector<ReportSummaryRecord> month = rig.month_summaries();
    switch (c.outcome) {
      case Outcome::carried:
        EXPECT_EQ(testing::read_file(rig.dir / "ZKR04010.DAT"), rig.prior) << c.keys;
        ASSERT_EQ(month.size(), 2u) << c.keys;
        EXPECT_EQ(month[1].double_2, 3) << c.keys;
        EXPECT_EQ(month[1].double_4, 7) << c.keys;
        break;
      case Outcome::new_year:
        EXPECT_EQ(testing::read_file(rig.dir / "ZKR04010.DAT"), "") << c.keys;
        ASSERT_EQ(month.size(), 1u) << c.keys;
        EXPECT_EQ(month[0].summary_key, "0111     ");
        EXPECT_EQ(month[0].double_2, 1) << c.keys;
        EXPECT_EQ(month[0].double_4, 1) << c.keys;
        break;
      case Outcome::abandoned:
        EXPECT_EQ(testing::read_file(rig.dir / "ZKR04010.DAT"), rig.prior) << c.keys;
        EXPECT_TRUE(month.empty()) << c.keys;
        break;
    }
    EXPECT_EQ(testing::read_file(rig.dir / "ZKSORTK.DAT").substr(0, 8), "XXXXXXXX") << c.keys;
  }
}

// What the directory holds: each file with its bytes, a directory by its
// name alone.
testing::DirectorySnapshot directory_contents(const std::filesystem::path& directory) {
  testing::DirectorySnapshot contents;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    contents[name] = entry.is_directory() ? "(a directory)" : testing::read_file(entry.path());
  }
  return contents;
}

// Every input is checked before anything is emptied: a damaged one stops
// the run with every file of the directory as it was, and none created.
TEST(Sumupdat, ADamagedInputStopsTheRunWithEveryFileAsItWas) {
  constexpr std::size_t L = REPORT_SUMMARY_RECORD_LENGTH;
  const struct {
    const char* label;
    std::function<void(SumupdatRig&)> damage;
    const char* message;
  } cases[] = {
      {"prior summaries swapped",
       [](SumupdatRig& rig) {
         testing::write_file(rig.dir / "ZKR04010.DAT", rig.prior.substr(L) + rig.prior.substr(0, L));
       },
       "ZKR04010.DAT record 2: its key \"0110     \" is below that of record 1"},
      {"a prior summary zeroed",
       [](SumupdatRig& rig) {
         testing::write_file(rig.dir / "ZKR04010.DAT", rig.prior.substr(0, L) + std::string(L, '\0'));
       },
       "ZKR04010.DAT record 2: its key \"\\x00"},
      {"prior summaries cut",
       [](SumupdatRig& rig) { testing::write_file(rig.dir / "ZKR04010.DAT", rig.prior.substr(0, 2 * L - 1)); },
       "ZKR04010.DAT: its last 89 bytes make no whole record"},
      {"work index cut",
       [](SumupdatRig& rig) {
         testing::write_file(rig.dir / "ZKR04007.RDX", testing::read_file(rig.dir / "ZKR04007.RDX").substr(0, 16));
       },
       "ZKR04007.RDX: its last 16 bytes make no whole record"},
      {"work file extended",
       [](SumupdatRig& rig) {
         testing::write_file(rig.dir / "ZKR04007.DAT", testing::read_file(rig.dir / "ZKR04007.DAT") + "x");
       },
       "ZKR04007.DAT: its last 1 bytes make no whole record"},
      {"a directory where the staging file is emptied",
       [](SumupdatRig& rig) {
         std::filesystem::remove(rig.dir / "ZKR04009.DAT");
         std::filesystem::create_directory(rig.dir / "ZKR04009.DAT");
       },
       "cannot empty "},
      {"work file missing, and no prior summaries",
       [](SumupdatRig& rig) {
         std::filesystem::remove(rig.dir / "ZKR04007.DAT");
         std::filesystem::remove(rig.dir / "ZKR04010.DAT");
       },
       "entry 1 of ZKR04007.RDX: names record 1, but ZKR04007.DAT holds 0 records"},
  };
  for (const auto& c : cases) {
    SumupdatRig rig("N");
    c.damage(rig);
    const testing::DirectorySnapshot before = directory_contents(rig.dir.path());
    try {
      rig.run();
      ADD_FAILURE() << c.label << ": the run went on";
    } catch (const PlatformError& error) {
      EXPECT_EQ(std::string(error.what()).find(c.message), 0U) << c.label << ": " << error.what();
    }
    EXPECT_EQ(directory_contents(rig.dir.path()), before) << c.label;
  }
}

}  // namespace
}  // namespace firedesk
