/*
 * Writes summary files to a temporary directory and reads them back through the checked reader, so
 * that reading, the whole-record test and the record checks run together. One sound file of five
 * records is the base; a table of damages alters a fresh copy of it each time and names the
 * message expected. Further tests cover figures that may be fractional, table keys that are
 * ignored or compared, and summary_key_fault called directly on single keys.
 */
#include "records/summary_file_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/mbf.h"
#include "foundation/platform_error.h"
#include "records/summary_records.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

// Fills only the four doubles and leaves the singles at 0, which suits reports 01, 09 and 14,
// whose totals are double_3 and double_4.
ReportSummaryRecord summary(std::string key, std::string table_key, long double month, long double year,
                            long double month_total, long double year_total) {
  ReportSummaryRecord record;
  record.summary_key = std::move(key);
  record.table_key = std::move(table_key);
  record.double_1 = month;
  record.double_2 = year;
  record.double_3 = month_total;
  record.double_4 = year_total;
  return record;
}

// A sound file of four reports as the summary update writes them: two
// situation types, a shift, the casualties and a loss.
std::string sound_summaries() {
  // The damages below address records by their place here: 1 is 0110, 2 is 0111, 3 is 02A, 4 is 07
  // and 5 is 1411. Both records of report 01 carry the totals 2 and 8, the sums 0 + 2 and 5 + 3 of
  // their month and year figures.
  ReportSummaryRecord shift;
  shift.summary_key = "02A";
  shift.double_1 = 1;
  shift.double_2 = 11;
  shift.double_3 = 20;
  shift.double_4 = 320;
  shift.single_1 = 1;
  shift.single_2 = 11;
  shift.single_3 = 20;
  shift.single_4 = 320;
  ReportSummaryRecord casualties;
  casualties.summary_key = "07";
  casualties.double_1 = 1;
  casualties.single_6 = 2;
  return encode_report_summary(summary("0110", "1052100", 0, 5, 2, 8)) +
         encode_report_summary(summary("0111", "1052100", 2, 3, 2, 8)) + encode_report_summary(shift) +
         encode_report_summary(casualties) + encode_report_summary(summary("1411", "1052100", 2500.5L, 3500, 2500.5L, 3500));
}

constexpr std::size_t L = REPORT_SUMMARY_RECORD_LENGTH;

struct Damage {
  std::string_view name;
  std::function<void(std::string&)> damage;
  // The start of the expected message, not necessarily all of it.
  std::string_view message;
};

// The file name matters, since the expected messages begin with it.
void check(const std::string& bytes) {
  testing::TempDirectory directory;
  testing::write_file(directory / "ZKR04010.DAT", bytes);
  (void)read_checked_report_summaries(directory / "ZKR04010.DAT");
}

TEST(SummaryFileCheck, TakesTheFilesTheSuiteWrites) {
  EXPECT_NO_THROW(check(sound_summaries()));
  // An empty file has no partial record and no record to fault, so it is taken.
  EXPECT_NO_THROW(check(""));
  testing::TempDirectory directory;
  // A missing file gives nullopt instead of an error, and the snapshot after it shows that the
  // attempt left nothing in the directory.
  EXPECT_FALSE(read_checked_report_summaries(directory / "ZKR04008.DAT"));
  EXPECT_TRUE(testing::snapshot(directory.path()).empty());
}

TEST(SummaryFileCheck, NamesTheFirstFaultOfADamagedFile) {
  // Overwrites only as many bytes as the given text has and keeps the rest of the old key: "18"
  // over record 5 turns 1411 into 1811.
  const auto set_key = [](std::size_t record, std::string_view key) {
    return [=](std::string& bytes) { bytes.replace((record - 1) * L, key.size(), key); };
  };
  // Record and field count from 1, unlike the figures in the checker. Field 2 of record 2 starts
  // at 90 + 23 + 8 = 121.
  const auto set_double = [](std::size_t record, std::size_t field, long double value) {
    return [=](std::string& bytes) { encode_mbf_double(value, bytes.data() + (record - 1) * L + 23 + (field - 1) * 8); };
  };
  // Each damage must trip its own check before another one sees it. The changed total, for
  // instance, is 9, a whole number, so it passes as a count and fails only against the 8 in record
  // 1. The cut file has 5 * 90 - 1 = 449 bytes, four whole records and 89 bytes over.
  const std::vector<Damage> damages = {
      {"cut", [](std::string& b) { b.resize(b.size() - 1); },
       "ZKR04010.DAT: its last 89 bytes make no whole record (the file is cut short or has a piece added)"},
      {"extended", [](std::string& b) { b += "xyz"; }, "ZKR04010.DAT: its last 3 bytes make no whole record"},
      {"zeroed record", [](std::string& b) { b.replace(L, L, std::string(L, '\0')); },
       "ZKR04010.DAT record 2: its key \"\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\" names no report (its report "
       "number is \"\\x00\\x00\", not 01 to 17)"},
      {"0xFF record", [](std::string& b) { b.replace(3 * L, L, std::string(L, '\xff')); },
       "ZKR04010.DAT record 4: its key \"\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xff\" names no report"},
      {"swapped records", [](std::string& b) { b = b.substr(L, L) + b.substr(0, L) + b.substr(2 * L); },
       "ZKR04010.DAT record 2: its key \"0110     \" is below that of record 1: the keys must ascend, each once"},
      {"duplicate key", set_key(2, "0110"),
       "ZKR04010.DAT record 2: its key \"0110     \" is that of record 1: the keys must ascend, each once"},
      {"unknown report number", set_key(5, "18"), "ZKR04010.DAT record 5: its key \"1811     \" names no report"},
      {"code that is not digits", set_key(1, "011A"),
       "ZKR04010.DAT record 1: its key \"011A     \" is no key of report 01: its situation type \"1A\" is not 2 "
       "digits"},
      {"bytes after the grouping code", set_key(4, "07X"),
       "ZKR04010.DAT record 4: its key \"07X      \" is no key of report 07: after its grouping code it holds "
       "\"X      \", not blanks"},
      {"shift with a control character", set_key(3, "02\x1b"),
       "ZKR04010.DAT record 3: its key \"02\\x1b      \" is no key of report 02: its shift \"\\x1b    \" is not printable text"},
      {"table key changed", [](std::string& b) { b[9] = '2'; },
       "ZKR04010.DAT record 1: its table key \"2052100\" is not \"1052100\", that of report 01"},
      {"negative count", set_double(2, 2, -3),
       "ZKR04010.DAT record 2: double_2, a count of report 01, is -3 (bytes \\x00\\x00\\x00\\x00\\x00\\x00\\xc0\\x82), "
       "not a whole number 0 or more"},
      {"count that is no whole number", set_double(1, 1, 0.5L),
       "ZKR04010.DAT record 1: double_1, a count of report 01, is 0.5"},
      {"totals that differ within a report", set_double(2, 4, 9),
       "ZKR04010.DAT record 2: double_4, a total of report 01, is 9, but the report's first record has 8"},
  };
  for (const Damage& damage : damages) {
    std::string bytes = sound_summaries();
    damage.damage(bytes);
    try {
      check(bytes);
      ADD_FAILURE() << damage.name << ": taken";
    } catch (const PlatformError& error) {
      // Position 0 means that the message begins with the expected text; what follows it is left
      // open.
      EXPECT_EQ(std::string(error.what()).find(damage.message), 0U) << damage.name << ": " << error.what();
    }
  }
}

// Report 03 counts double_1, double_2, single_3 and single_4, so 5.5 in double_3 and 7.25 in
// single_1 must pass. As the only record of its report it has no earlier totals to match.
TEST(SummaryFileCheck, LossesAndMinutesNeedNotBeWhole) {
  ReportSummaryRecord response;
  response.summary_key = "03001";
  response.double_1 = 2;
  response.double_2 = 6;
  response.double_3 = 5.5;  // minutes, not counts
  response.single_1 = 7.25;
  response.single_3 = 2;
  response.single_4 = 6;
  EXPECT_NO_THROW(check(encode_report_summary(response)));
}

TEST(SummaryFileCheck, OnlyTheTableKeysOfReportsWithDescriptionsCount) {
  ReportSummaryRecord aid;  // never printed with descriptions: its table key is not read
  aid.summary_key = "06001";
  aid.table_key = "G";
  ReportSummaryRecord area = summary("0941912", "1091000", 1, 1, 1, 1);
  area.second_table_key = "1101100";
  EXPECT_NO_THROW(check(encode_report_summary(aid) + encode_report_summary(area)));
  // The first table key stays right, so the failure can come only from the second, which is
  // compared after it.
  area.second_table_key = "1101101";
  try {
    check(encode_report_summary(area));
    ADD_FAILURE() << "a wrong second table key was taken";
  } catch (const PlatformError& error) {
    EXPECT_STREQ(error.what(),
                 "ZKR04010.DAT record 1: its second table key \"1101101\" is not \"1101100\", that of report 09");
  }
}

// The unsound keys fail in different ways: "094191" leaves a blank in the area code, "1051" has a
// character after a one-digit code, and "00" and "1 1" name no report.
TEST(SummaryKeyFault, KnowsEachReportsGroupingCode) {
  struct Case {
    std::string_view key;
    bool sound;
  };
  const std::vector<Case> cases = {
      {"0105     ", true},  {"02DAY S  ", true},  {"03   ", true},     {"04A  11   ", true}, {"0412 1  ", false},
      {"06001    ", true},  {"07       ", true},  {"08419    ", true},  {"0941912  ", true}, {"094191   ", false},
      {"105      ", true},  {"1051     ", false}, {"131      ", true},  {"17 1     ", false}, {"00       ", false},
      {"1 1      ", false},
  };
  for (const Case& c : cases) {
    // Cuts or pads each key to exactly 9 characters, the length summary_key_fault expects, so the
    // spacing in the table need not be exact.
    const std::string key = std::string(c.key.substr(0, 9)) + std::string(9 - std::min<std::size_t>(9, c.key.size()), ' ');
    EXPECT_EQ(!summary_key_fault(key).has_value(), c.sound) << key;
  }
}

}  // namespace
}  // namespace firedesk
