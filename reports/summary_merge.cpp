/*
 * Merges the prior report summaries with the month's sorted work records, key by key, into one new
 * summary file. check_summary_work comes first, because merge_summaries relies on the index being
 * in key order and on its entries matching their work records. The merge makes one summary for
 * each key and hands it to ReportStaging, which holds a report's records in a scratch file while
 * the report's totals are still growing. When the report number changes, and once more at the end,
 * the staged records are read back, given the finished totals and appended to the output.
 */
#include "reports/summary_merge.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/escaped_text.h"
#include "foundation/platform_error.h"
#include "records/report_indexes.h"
#include "records/summary_file_check.h"
#include "records/summary_records.h"
#include "reports/summary_rules.h"

namespace firedesk {

namespace {

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Works for prior summaries and work records alike, as both begin with the key. The result is a
// view into the record and lasts only as long as its bytes.
std::string_view key_of(std::string_view record) { return record.substr(0, SUMMARY_KEY_LENGTH); }

// Offsets count from 0 and the two fields adjoin: bytes 9 to 15, then bytes 16 to 22.
constexpr std::size_t TABLE_KEY_OFFSET = 9, SECOND_TABLE_KEY_OFFSET = 16, TABLE_KEY_WIDTH = 7;

// What is wrong with the table keys of a work record of a sound key, or
// nothing. Report 06 keeps the mutual-aid flag where the reports with
// descriptions keep the table of their codes; the others' are never read.
std::optional<std::string> work_table_key_fault(std::string_view record) {
  // Relies on the caller having passed the key through summary_key_fault, since the report number
  // is taken from the key here without a check.
  const int report = summary_report_number(key_of(record));
  const std::string report_name = "report " + std::string(key_of(record).substr(0, 2));
  const std::string_view table_key = record.substr(TABLE_KEY_OFFSET, TABLE_KEY_WIDTH);
  const std::string_view second = record.substr(SECOND_TABLE_KEY_OFFSET, TABLE_KEY_WIDTH);
  if (report == REPORT_MUTUAL_AID) {
    // The flag is one letter padded with six blanks to the width of the field. The return also
    // leaves the second table key of this report unchecked.
    if (table_key == "G      " || table_key == "R      ") return std::nullopt;
    return "its table key " + quoted_record_text(table_key) + " is not \"G\" or \"R\", the mutual-aid flag of " +
           report_name;
  }
  const std::string_view expected = report_table_key(report);
  // An all-blank expected key means that there is nothing to compare, so whatever the record holds
  // there is accepted.
  if (expected.find_first_not_of(' ') != std::string_view::npos && table_key != expected) {
    return "its table key " + quoted_record_text(table_key) + " is not " + quoted_record_text(expected) +
           ", that of " + report_name;
  }
  const std::string_view expected_second = report_second_table_key(report);
  if (expected_second.find_first_not_of(' ') != std::string_view::npos && second != expected_second) {
    return "its second table key " + quoted_record_text(second) + " is not " + quoted_record_text(expected_second) +
           ", that of " + report_name;
  }
  return std::nullopt;
}

// The records of one report while its totals are still being counted.
class ReportStaging {
 public:
  // The scratch file is opened from path_, not from the parameter, which has been moved from by
  // then; path_ must therefore stay declared before staging_. The output is held by reference and
  // has to outlive this object.
  ReportStaging(std::filesystem::path path, RecordFile& output)
      : path_(std::move(path)),
        staging_(RecordFile::create_empty(path_, REPORT_SUMMARY_RECORD_LENGTH)),
        output_(output) {}

  // Clears the totals without flushing, so flush() must come first; otherwise records still staged
  // would receive the totals of the next report.
  void start_report(int report) {
    report_ = report;
    totals_ = ReportTotals{};
  }
  int report() const { return report_; }
  ReportTotals& totals() { return totals_; }

  // Records are numbered from 1, hence the increment before the write. The report's totals are not
  // yet in the record at this point.
  void stage(const ReportSummaryRecord& record) { staging_.write(++staged_, encode_report_summary(record)); }

  // Every staged record with the report's totals, in the order staged, to
  // the output; the staging file starts afresh.
  void flush() {
    // The first change of report and a merge with no input both arrive here with nothing staged.
    if (staged_ == 0) return;
    const std::string staged = staging_.read_all_records();
    std::string finished;
    finished.reserve(staged.size());
    for (std::size_t at = 0; at < staged.size(); at += REPORT_SUMMARY_RECORD_LENGTH) {
      ReportSummaryRecord record =
          decode_report_summary(std::string_view(staged).substr(at, REPORT_SUMMARY_RECORD_LENGTH));
      // Only now are the totals complete, as the report's last record may still have added to
      // them.
      place_report_totals(report_, totals_, record);
      finished += encode_report_summary(record);
    }
    output_.append_records(finished);
    staging_ = RecordFile::create_empty(path_, REPORT_SUMMARY_RECORD_LENGTH);
    // The next report numbers its records from 1 again. The totals stay as they are until
    // start_report() clears them.
    staged_ = 0;
  }

 private:
  std::filesystem::path path_;
  RecordFile staging_;
  RecordFile& output_;
  std::uint32_t staged_ = 0;
  int report_ = 0;
  ReportTotals totals_;
};

}  // namespace

// Throws a PlatformError at the first fault and writes nothing. The order of the checks matters:
// the record must exist before its key is compared, and the key must be sound before
// work_table_key_fault takes the report number from it.
void check_summary_work(const IndexImage& work_index, const RecordImage& work) {
  // The previous entry's key where it lies in its work record (the same
  // bytes, checked), never copied.
  std::string_view previous_key;
  // One slot more than there are records, so that a record number counted from 1 can be used as
  // the index: 3 records need slots up to 3.
  std::vector<bool> named(work.record_count() + 1, false);
  for (std::uint32_t n = 1; n <= work_index.entry_count(); ++n) {
    const IndexEntry entry = work_index.entry(n);
    // Named only for a fault: building it for every entry cost more than
    // the checks themselves.
    const auto what = [&] { return "entry " + std::to_string(n) + " of " + work_index.name(); };
    const std::optional<std::string_view> record = work.record(entry.record_number);
    if (!record) {
      throw PlatformError(what(), "names record " + std::to_string(entry.record_number) + ", but " + work.name() +
                                    " holds " + std::to_string(work.record_count()) + " records");
    }
    if (key_of(*record) != entry.key) {
      throw PlatformError(what(), "has the key " + in_quotes(entry.key) + ", but record " +
                                    std::to_string(entry.record_number) + " of " + work.name() + " has " +
                                    in_quotes(key_of(*record)));
    }
    if (const std::optional<std::string> fault = summary_key_fault(entry.key)) {
      throw PlatformError(what(), "the key " + *fault);
    }
    if (const std::optional<std::string> fault = work_table_key_fault(*record)) {
      throw PlatformError("record " + std::to_string(entry.record_number) + " of " + work.name(), *fault);
    }
    // Equal keys may follow each other, since many work records can belong to one summary; only a
    // smaller key is a fault.
    if (n > 1 && entry.key < previous_key) {
      throw PlatformError(what(), "the key " + in_quotes(entry.key) + " stands after " + in_quotes(previous_key) +
                                    ": the index is not sorted");
    }
    if (named[entry.record_number]) {
      throw PlatformError(what(), "names record " + std::to_string(entry.record_number) + " of " + work.name() +
                                    ", which an earlier entry names too");
    }
    // Distinct record numbers within range, together with the equal counts required after the
    // loop, prove that each record is named exactly once.
    named[entry.record_number] = true;
    // Points into the work image because entry, and the key it holds, is gone at the end of this
    // pass.
    previous_key = key_of(*record);
  }
  // Every record named once: an index with fewer entries would leave work
  // records out of the month without a word.
  if (work_index.entry_count() != work.record_count()) {
    throw PlatformError(work_index.name(), "holds " + std::to_string(work_index.entry_count()) + " entries, but " +
                                               work.name() + " holds " + std::to_string(work.record_count()) +
                                               " records");
  }
}

// Both inputs must ascend by key, which is not checked here. With prior keys A and C and work keys
// B, B and C, the output is A from the prior record alone, B from two work records, and C from the
// prior record and one work record.
void merge_summaries(const RecordImage& prior, const IndexImage& work_index, const RecordImage& work,
                     const std::filesystem::path& staging_file, RecordFile& output) {
  ReportStaging staging(staging_file, output);
  std::uint32_t next_prior = 1;
  std::uint32_t next_entry = 1;
  std::optional<IndexEntry> entry;
  SummaryWorkRecord work_record;  // each work record decoded into it in turn
  const auto load_entry = [&] {
    // Past the last index entry this stays empty, which tells the loop that the work side is used
    // up.
    entry.reset();
    if (next_entry <= work_index.entry_count()) entry = work_index.entry(next_entry);
  };
  load_entry();
  while (next_prior <= prior.record_count() || entry) {
    std::string key;
    const bool has_prior = next_prior <= prior.record_count();
    if (has_prior) key = std::string(key_of(*prior.record(next_prior)));
    // The smaller of the two next keys is taken. On a tie the prior key stands, and both sides
    // then add to the same record below.
    if (entry && (!has_prior || entry->key < key)) key = entry->key;

    const int report = summary_report_number(key);
    if (report != staging.report()) {
      // The old report is written out before its totals are cleared.
      staging.flush();
      staging.start_report(report);
    }
    ReportSummaryRecord out;
    // A key that is new this month has no prior record and starts from an empty summary; a prior
    // key without work this month is still carried into the output.
    if (has_prior && key_of(*prior.record(next_prior)) == key) {
      apply_prior_summary(decode_report_summary(*prior.record(next_prior)), out, staging.totals());
      ++next_prior;
    }
    while (entry && entry->key == key) {
      // The index gives the order, and the record number in the entry finds the data, as the work
      // file itself is not in key order.
      decode_summary_work(work.required_record(entry->record_number), work_record);
      apply_work_record(work_record, out, staging.totals());
      ++next_entry;
      load_entry();
    }
    staging.stage(out);
  }
  // The last report has no change of report after it to write it out.
  staging.flush();
}

}  // namespace firedesk
