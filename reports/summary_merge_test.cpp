/*
 * Encodes small prior and work inputs into memory images, merges them and compares the summaries
 * that come out, then gives the work check damaged pairs of file and index. Single records come
 * from work() and prior(); Month and prior_image() turn lists of them into the images. The merge
 * tests go through merged(), which makes both input checks first, merges in a temporary directory
 * and decodes the output again. The double_ and single_ fields carry different figures from report
 * to report, so an expected value must be read with the report number, the first two characters of
 * the key.
 */
#include "reports/summary_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/platform_error.h"
#include "records/report_indexes.h"
#include "records/summary_file_check.h"
#include "records/summary_records.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;

// Without a table key, the one that the summary build gives the report.
SummaryWorkRecord work(std::string key, std::string table_key = "", long double amount = 0, double value_1 = 0) {
  SummaryWorkRecord record;
  record.summary_key = key;
  // Only an empty argument takes the report's own table key. A single space counts as given, which
  // is how the missing mutual-aid flag below gets into a record.
  record.table_key = table_key.empty() ? std::string(report_table_key(summary_report_number(key))) : table_key;
  record.work_amount = amount;
  record.work_value_1 = value_1;
  return record;
}

// Sets only the carried year figure. Month figures and totals are left alone because the merge has
// to supply them: a prior of 4 with no work must come out as month 0, year 4.
ReportSummaryRecord prior(std::string key, long double year_figure, std::string table_key = "") {
  ReportSummaryRecord record;
  record.summary_key = key;
  record.table_key = table_key.empty() ? std::string(report_table_key(summary_report_number(key))) : table_key;
  record.double_2 = year_figure;
  return record;
}

// The work records as SUMBUILD writes them, with the index as ZKSORT leaves
// it: sorted by key, then by record number.
struct Month {
  // The work bytes keep the order of the list while the index is sorted, so a test may list its
  // work in any order. Keys 0113, 0111, 0113, 1411 become records 1 to 4, and the index names them
  // 2, 1, 3, 4.
  explicit Month(const std::vector<SummaryWorkRecord>& records) {
    std::vector<IndexEntry> entries;
    for (std::size_t n = 0; n < records.size(); ++n) {
      work_bytes += encode_summary_work(records[n]);
      // Record numbers start at 1, so the record at position 0 is named 1.
      entries.push_back({records[n].summary_key, static_cast<std::uint32_t>(n + 1)});
    }
    // std::sort does not keep the order of equal elements, so the record number has to settle
    // equal keys; without it the index bytes of a repeated key could vary.
    std::sort(entries.begin(), entries.end(), [](const IndexEntry& a, const IndexEntry& b) {
      return a.key != b.key ? a.key < b.key : a.record_number < b.record_number;
    });
    for (const IndexEntry& entry : entries) index_bytes += encode_index_entry(entry, SUMMARY_WORK_INDEX_KEY_LENGTH);
  }
  RecordImage work() const { return RecordImage(work_bytes, SUMMARY_WORK_RECORD_LENGTH, "ZKR04007.DAT"); }
  IndexImage index() const {
    return IndexImage(RecordImage(index_bytes, SUMMARY_WORK_INDEX_RECORD_LENGTH, "ZKR04007.RDX"),
                      SUMMARY_WORK_INDEX_KEY_LENGTH);
  }
  std::string work_bytes;
  std::string index_bytes;
};

// Nothing is sorted here: the list must already be in ascending key order, or the check in
// merged() refuses it.
RecordImage prior_image(const std::vector<ReportSummaryRecord>& records) {
  std::string bytes;
  for (const ReportSummaryRecord& record : records) bytes += encode_report_summary(record);
  return RecordImage(bytes, REPORT_SUMMARY_RECORD_LENGTH, "ZKR04010.DAT");
}

std::vector<ReportSummaryRecord> merged(const std::vector<ReportSummaryRecord>& prior_records, const Month& month) {
  // Declared first so that it is destroyed last, after the files opened inside it.
  TempDirectory directory;
  const RecordImage prior_summaries = prior_image(prior_records);
  const Month checked = month;
  check_report_summaries(WholeRecords{prior_summaries, 0});
  check_summary_work(checked.index(), checked.work());
  std::vector<ReportSummaryRecord> result;
  {
    // The inner block ends the life of the output file once its records are decoded; the result
    // stands outside it to survive.
    RecordFile output(directory / "ZKR04008.DAT", REPORT_SUMMARY_RECORD_LENGTH);
    merge_summaries(prior_summaries, checked.index(), checked.work(), directory / "ZKR04009.DAT", output);
    const std::string bytes = output.read_all_records();
    for (std::size_t at = 0; at < bytes.size(); at += REPORT_SUMMARY_RECORD_LENGTH) {
      result.push_back(decode_report_summary(std::string_view(bytes).substr(at, REPORT_SUMMARY_RECORD_LENGTH)));
    }
  }
  // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and cannot stand in
  // a function that returns one.
  EXPECT_EQ(RecordFile(directory / "ZKR04009.DAT", REPORT_SUMMARY_RECORD_LENGTH).record_count(), 0u)
      << "the staging file is left empty";
  return result;
}

std::vector<std::string> keys_of(const std::vector<ReportSummaryRecord>& records) {
  std::vector<std::string> keys;
  for (const ReportSummaryRecord& record : records) keys.push_back(record.summary_key);
  return keys;
}

// Report 01 has the month counts 0, 1 and 2, total 3, and the year counts 4, 2 + 1 and 0 + 2,
// total 9. All three of its records must carry both totals, including the key without work.
TEST(SummaryMerge, TakesTheUnionOfKeysReportByReportWithEachReportsTotals) {
  const std::vector<ReportSummaryRecord> prior_summaries = {
      prior("0110     ", 4, "1052100"),  // only before this month
      prior("0111     ", 2, "1052100"),  // before and this month
      prior("08419    ", 7, "1091000"),  // a report with no work this month
  };
  const Month month({work("0113     ", "1052100"), work("0111     ", "1052100"), work("0113     ", "1052100"),
                     work("1411     ", "1052100", 300)});
  const std::vector<ReportSummaryRecord> result = merged(prior_summaries, month);
  // Must be an ASSERT: it proves there are five results, and the loop below indexes the five
  // expected rows by result position.
  ASSERT_EQ(keys_of(result),
            (std::vector<std::string>{"0110     ", "0111     ", "0113     ", "08419    ", "1411     "}));

  const struct {
    long double month, year, month_total, year_total;
  } expected[] = {
      {0, 4, 3, 9},  // only prior: month 0, year carried
      {1, 3, 3, 9},  // both
      {2, 2, 3, 9},  // only this month: year equals month
      {0, 7, 0, 7},  // a report only in the prior file: month figures and totals 0
      {300, 300, 300, 300},
  };
  for (std::size_t i = 0; i < result.size(); ++i) {
    EXPECT_EQ(result[i].double_1, expected[i].month) << result[i].summary_key;
    EXPECT_EQ(result[i].double_2, expected[i].year) << result[i].summary_key;
    EXPECT_EQ(result[i].double_3, expected[i].month_total) << result[i].summary_key;
    EXPECT_EQ(result[i].double_4, expected[i].year_total) << result[i].summary_key;
  }
  EXPECT_EQ(result[0].table_key, "1052100");
  EXPECT_EQ(result[3].table_key, "1091000");
}

TEST(SummaryMerge, AReportInterleavedBetweenTheInputsIsFlushedOnceWithAllItsTotals) {
  // The prior file moves on to report 02 while the work still has keys of
  // report 01: the report's totals must still cover all its keys.
  const std::vector<ReportSummaryRecord> prior_summaries = {prior("0110     ", 1), prior("02A      ", 5)};
  // The amount 1210 with the value 1200 gives the 10 month minutes expected below. The key 0250
  // comes before 02A because digits sort before letters.
  const Month month({work("0119     "), work("0250     ", "", 1210, 1200)});
  const std::vector<ReportSummaryRecord> result = merged(prior_summaries, month);
  ASSERT_EQ(keys_of(result), (std::vector<std::string>{"0110     ", "0119     ", "0250     ", "02A      "}));
  for (int i : {0, 1}) {
    EXPECT_EQ(result[i].double_3, 1) << i;
    EXPECT_EQ(result[i].double_4, 2) << i;
  }
  // The year calls are the 5 carried by 02A plus the one new call of 0250, and both records show
  // the sum.
  for (int i : {2, 3}) {
    EXPECT_EQ(result[i].single_1, 1) << i;   // month calls
    EXPECT_EQ(result[i].single_2, 6) << i;   // year calls
    EXPECT_EQ(result[i].single_3, 10) << i;  // month minutes
  }
}

TEST(SummaryMerge, AFiscalYearResetLeavesEveryYearFigureEqualToTheMonths) {
  const Month month({work("0111     "), work("03001    ", "", 1207, 1200), work("03001    ", "", 1215, 1200),
                     work("1411     ", "", 50)});
  // An empty prior list stands for the reset: with nothing to carry, year figures can come only
  // from the month's work.
  const std::vector<ReportSummaryRecord> result = merged({}, month);
  ASSERT_EQ(result.size(), 3u);
  for (const ReportSummaryRecord& record : result) EXPECT_EQ(record.double_1, record.double_2) << record.summary_key;
  // For report 03 these two fields are no month and year totals: the calls took 7 and 15 minutes,
  // so the highest is 15 and the lowest 7.
  EXPECT_EQ(result[1].double_3, 15);  // highest
  EXPECT_EQ(result[1].double_4, 7);   // lowest
  EXPECT_EQ(result[1].single_1, result[1].single_2);
  EXPECT_EQ(result[1].single_5, result[1].single_6);
}

TEST(SummaryMerge, EmptyInputs) {
  EXPECT_TRUE(merged({}, Month({})).empty());
  // With a single carried key, the report's year total is that key's own year figure, 3.
  const std::vector<ReportSummaryRecord> carried = merged({prior("0111     ", 3)}, Month({}));
  ASSERT_EQ(carried.size(), 1u);
  EXPECT_EQ(carried[0].double_1, 0);
  EXPECT_EQ(carried[0].double_2, 3);
  EXPECT_EQ(carried[0].double_4, 3);
}

// Three work records share one key and give one summary. The two injuries make double_1 2 and
// raise the carried single_3 from 4 to 6; the death makes both double_4 and single_6 1, so here
// double_4 is no year total.
TEST(SummaryMerge, ACasualtyReportHasOneRecordForAllCasualties) {
  SummaryWorkRecord injury = work("07       ", "", 1);
  SummaryWorkRecord death = work("07       ");
  death.work_value_3 = 1;
  ReportSummaryRecord before = prior("07       ", 0);
  before.single_3 = 4;
  const std::vector<ReportSummaryRecord> result = merged({before}, Month({injury, death, injury}));
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0].double_1, 2);
  EXPECT_EQ(result[0].double_4, 1);
  EXPECT_EQ(result[0].single_3, 6);
  EXPECT_EQ(result[0].single_6, 1);
}

TEST(SummaryInputsCheck, DamageIsAnErrorNamingTheEntry) {
  const Month good({work("0111     "), work("0110     ")});
  // The messages also fix which fault is reported first. The second case has too few entries as
  // well, yet the wrong key is named, not the count. In the twice-named case the count agrees and
  // equal keys are in order, so only the repeated record number can give it away.
  const struct {
    const char* label;
    std::string work_bytes;
    std::string index_bytes;
    const char* message;
  } cases[] = {
      {"an entry beyond the work file", good.work_bytes,
       good.index_bytes + encode_index_entry({"0112     ", 3}, SUMMARY_WORK_INDEX_KEY_LENGTH),
       "entry 3 of ZKR04007.RDX: names record 3, but ZKR04007.DAT holds 2 records"},
      {"an entry whose record has another key", good.work_bytes,
       encode_index_entry({"0110     ", 1}, SUMMARY_WORK_INDEX_KEY_LENGTH),
       "entry 1 of ZKR04007.RDX: has the key \"0110     \", but record 1 of ZKR04007.DAT has \"0111     \""},
      {"an index out of order", good.work_bytes,
       encode_index_entry({"0111     ", 1}, SUMMARY_WORK_INDEX_KEY_LENGTH) +
           encode_index_entry({"0110     ", 2}, SUMMARY_WORK_INDEX_KEY_LENGTH),
       "entry 2 of ZKR04007.RDX: the key \"0110     \" stands after \"0111     \": the index is not sorted"},
      {"an entry fewer than work records", good.work_bytes,
       encode_index_entry({"0111     ", 1}, SUMMARY_WORK_INDEX_KEY_LENGTH),
       "ZKR04007.RDX: holds 1 entries, but ZKR04007.DAT holds 2 records"},
      {"a record named twice", good.work_bytes,
       encode_index_entry({"0111     ", 1}, SUMMARY_WORK_INDEX_KEY_LENGTH) +
           encode_index_entry({"0111     ", 1}, SUMMARY_WORK_INDEX_KEY_LENGTH),
       "entry 2 of ZKR04007.RDX: names record 1 of ZKR04007.DAT, which an earlier entry names too"},
      {"a key of no report", encode_summary_work(work("19       ")),
       encode_index_entry({"19       ", 1}, SUMMARY_WORK_INDEX_KEY_LENGTH),
       "entry 1 of ZKR04007.RDX: the key \"19       \" names no report (its report number is \"19\", not 01 to 17)"},
      {"a key whose grouping code is no code", encode_summary_work(work("011A     ")),
       encode_index_entry({"011A     ", 1}, SUMMARY_WORK_INDEX_KEY_LENGTH),
       "entry 1 of ZKR04007.RDX: the key \"011A     \" is no key of report 01: its situation type \"1A\" is not 2 "
       "digits"},
      {"a table key that is not the report's", encode_summary_work(work("0111     ", "1091000")),
       encode_index_entry({"0111     ", 1}, SUMMARY_WORK_INDEX_KEY_LENGTH),
       "record 1 of ZKR04007.DAT: its table key \"1091000\" is not \"1052100\", that of report 01"},
      {"a mutual-aid call without its flag", encode_summary_work(work("06001    ", " ")),
       encode_index_entry({"06001    ", 1}, SUMMARY_WORK_INDEX_KEY_LENGTH),
       "record 1 of ZKR04007.DAT: its table key \"       \" is not \"G\" or \"R\", the mutual-aid flag of report 06"},
  };
  for (const auto& c : cases) {
    const RecordImage work_image(c.work_bytes, SUMMARY_WORK_RECORD_LENGTH, "ZKR04007.DAT");
    const IndexImage index(RecordImage(c.index_bytes, SUMMARY_WORK_INDEX_RECORD_LENGTH, "ZKR04007.RDX"),
                           SUMMARY_WORK_INDEX_KEY_LENGTH);
    try {
      check_summary_work(index, work_image);
      // Reached only when the check did not throw. An exception of another type is not caught here
      // and fails the test through googletest.
      ADD_FAILURE() << c.label << ": accepted";
    } catch (const PlatformError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.label;
    }
  }
  // The undamaged pair must pass, otherwise the refusals above could come from the shared test
  // data and not from the damage.
  EXPECT_NO_THROW(check_summary_work(good.index(), good.work()));
}

}  // namespace
}  // namespace firedesk
