#include "reports/sumbuild.h"

#include <string>

#include "foundation/commit_journal.h"
#include "foundation/platform_error.h"
#include "foundation/regular_file.h"
#include "foundation/replacement_file.h"
#include "foundation/sort_handoff.h"
#include "records/date_files.h"
#include "records/entry_counts_record.h"
#include "records/fixed_fields.h"
#include "records/report_indexes.h"
#include "records/summary_file_check.h"
#include "records/summary_records.h"
#include "records/working_file_images.h"
#include "reports/summary_work_build.h"

namespace firedesk {

namespace {

// The month-end date as the yymmdd number incident dates are compared with:
// the year, month and day items joined in that order.
int take_month_end_date(const std::filesystem::path& data_directory) {
  const std::optional<ReportMonthEnd> date = read_report_month_end(data_directory);
  if (!date) {
    throw PlatformError("the monthly report file has no month-end date",
                        std::string(TEST_DATE_FILE) +
                            " is missing; the file is built from REPORTER's \"CREATE MONTHLY REPORT FILE\"");
  }
  return digits_value(date->year + date->month + date->day);
}

ReplacementFile prepare_records(const std::filesystem::path& path, std::size_t record_length,
                                const std::string& records) {
  ReplacementFile file(path, record_length);
  file.file().append_records(records);
  file.flush();
  return file;
}

}  // namespace

NextProgram run_sumbuild(ProgramContext& context) {
  start_program(context.console);
  show_please_wait(context.console);
  const WorkingFileImages files = read_working_files(
      context.data_directory, decode_entry_counts(read_installed_entry_counts(context.data_directory)));
  const SummaryWork work = build_summary_work(files, take_month_end_date(context.data_directory));
  // The prior summaries that the update will merge the month with are
  // checked here too, before anything is written, so that a damaged file
  // stops the monthly report file before the work file or the sort request
  // of a build that cannot be merged changes.
  (void)read_checked_report_summaries(context.data_file(PRIOR_SUMMARY_FILE));
  // So are the files the update empties: a directory or a FIFO standing
  // under one would stop the update after the sort request is in place.
  for (const std::string_view name : {MONTH_SUMMARY_FILE, STAGING_SUMMARY_FILE}) {
    require_regular_file_or_none(context.data_file(name), "cannot empty");
  }

  ReplacementFile work_file =
      prepare_records(context.data_file(SUMMARY_WORK_FILE), SUMMARY_WORK_RECORD_LENGTH, work.work_records);
  ReplacementFile index =
      prepare_records(context.data_file(SUMMARY_WORK_INDEX_FILE), SUMMARY_WORK_INDEX_RECORD_LENGTH, work.index_entries);
  ReplacementFile handoff = prepare_sort_handoff(
      context.data_directory, SortHandoffRecord{"SUMUPDAT", '0', std::string(SUMMARY_WORK_INDEX_FILE),
                                                static_cast<double>(SUMMARY_WORK_INDEX_RECORD_LENGTH)});
  // An index without its work file, or a sort request for an index of an
  // earlier build, would have the update merge the wrong month.
  FileCommit commit(context.data_directory, "SUMBUILD: the summary work file handed to the sort");
  commit.replace(work_file);
  commit.replace(index);
  commit.replace(handoff);
  commit.commit();
  return hand_over("ZKSORT");
}

}  // namespace firedesk
