#include "reports/sumupdat.h"

#include <optional>

#include "foundation/commit_journal.h"
#include "foundation/function_keys.h"
#include "foundation/index_image.h"
#include "foundation/record_file.h"
#include "foundation/record_image.h"
#include "foundation/regular_file.h"
#include "foundation/replacement_file.h"
#include "foundation/sort_handoff.h"
#include "foundation/text_field.h"
#include "foundation/whole_records.h"
#include "records/report_indexes.h"
#include "records/summary_file_check.h"
#include "records/summary_records.h"
#include "reports/summary_merge.h"

namespace firedesk {

namespace {

enum class FiscalYearChoice { keep_prior_summaries, start_new_year, abandon };

struct WorkRecords {
  IndexImage index;
  RecordImage records;
};

// The whole records of an input, a missing file read as an empty one and
// not created, so that a run that stops on its inputs changes nothing.
RecordImage read_input(const ProgramContext& context, std::string_view name, std::size_t record_length) {
  std::optional<WholeRecords> file = read_whole_records_if_present(context.data_file(name), record_length);
  if (!file) return RecordImage("", record_length, std::string(name));
  require_whole_records(*file);
  return std::move(file->records);
}

WorkRecords read_work_records(const ProgramContext& context) {
  WorkRecords work{IndexImage(read_input(context, SUMMARY_WORK_INDEX_FILE, SUMMARY_WORK_INDEX_RECORD_LENGTH),
                              SUMMARY_WORK_INDEX_KEY_LENGTH),
                   read_input(context, SUMMARY_WORK_FILE, SUMMARY_WORK_RECORD_LENGTH)};
  check_summary_work(work.index, work.records);
  return work;
}

// The prior summaries, checked whole; none when there is no file.
RecordImage read_prior_summaries(const ProgramContext& context) {
  std::optional<RecordImage> prior = read_checked_report_summaries(context.data_file(PRIOR_SUMMARY_FILE));
  return prior ? std::move(*prior) : RecordImage("", REPORT_SUMMARY_RECORD_LENGTH, std::string(PRIOR_SUMMARY_FILE));
}

char ask_first_month_of_fiscal_year(Console& console) {
  Screen& screen = console.screen();
  screen.clear();
  screen.write_at(12, 24, "FIRST MONTH OF FISCAL YEAR (Y/N) _");
  TextField answer{12, 57, 1, "", ""};
  enter_text_field(console, answer);
  return answer.result.size() == 1 ? answer.result[0] : '\0';
}

void show_warning(Screen& screen) {
  screen.clear();
  screen.write_at(4, 16, "W A R N I N G - THE SELECTION JUST MADE WILL ELIMINATE");
  screen.write_at(6, 16, "THE YEAR TO DATE SUMMARIES FOR THE PRIOR FISCAL YEAR.");
  screen.write_at(8, 16, "BE SURE THAT ALL REPORTS FOR THE PRIOR FISCAL YEAR HAVE");
  screen.write_at(10, 16, "BEEN RUN BEFORE PROCEEDING WITH THIS SELECTION.  IF YOU");
  screen.write_at(12, 16, "WISH TO CHANGE YOUR SELECTION, THE FOLLOWING OPTIONS ARE");
  screen.write_at(14, 16, "PRESENTED:");
  screen.write_at(16, 21, "PRESS 'F1' IF YOU WISH TO ABORT THIS JOB");
  screen.write_at(18, 21, "PRESS 'F2' IF YOU WISH TO CHANGE YOUR SELECTION");
  screen.write_at(20, 21, "PRESS 'ENTER' IF YOU WISH TO CONTINUE");
}

// The question, asked until it is answered with a capital "Y" or "N"; after
// "Y" the warning decides. A character typed on the warning is not taken:
// only F1, F2 or an empty field (Enter, backspace, another function key)
// end it.
FiscalYearChoice take_fiscal_year_choice(Console& console) {
  for (;;) {
    const char answer = ask_first_month_of_fiscal_year(console);
    if (answer == 'N') return FiscalYearChoice::keep_prior_summaries;
    if (answer != 'Y') continue;
    show_warning(console.screen());
    for (;;) {
      TextField key{24, 1, 1, "", ""};
      enter_text_field(console, key);
      if (console.field_exit_code == EXIT_F1) return FiscalYearChoice::abandon;
      if (console.field_exit_code == EXIT_F2) break;
      if (key.result.empty()) return FiscalYearChoice::start_new_year;
    }
  }
}

NextProgram hand_back_to_reporter(ProgramContext& context) {
  context.console.screen().clear();
  write_sort_handoff(context.data_directory, SortHandoffRecord{"XXXXXXXX", 'X', "XXXXXXXX", 0});
  return hand_over("REPORTER");
}

}  // namespace

NextProgram run_sumupdat(ProgramContext& context) {
  start_program(context.console);
  // Every input is checked before anything is emptied, so that a damaged
  // one stops the run with the files as they were.
  const WorkRecords work = read_work_records(context);
  const RecordImage checked_prior = read_prior_summaries(context);
  // Emptied before the question, so that whatever happens next no month's
  // summaries are left that do not match this month's work file; both are
  // known to be files that can be emptied before either is.
  for (const std::string_view name : {MONTH_SUMMARY_FILE, STAGING_SUMMARY_FILE}) {
    require_regular_file_or_none(context.data_file(name), "cannot empty");
  }
  RecordFile::create_empty(context.data_file(MONTH_SUMMARY_FILE), REPORT_SUMMARY_RECORD_LENGTH);
  RecordFile::create_empty(context.data_file(STAGING_SUMMARY_FILE), REPORT_SUMMARY_RECORD_LENGTH);

  const FiscalYearChoice choice = take_fiscal_year_choice(context.console);
  if (choice == FiscalYearChoice::abandon) return hand_back_to_reporter(context);

  show_please_wait(context.console);
  // A new fiscal year starts from no prior summaries. The prior year's are
  // emptied only together with the month's summaries taking their place, so
  // that a run stopped half-way leaves them to be asked about again.
  const bool new_year = choice == FiscalYearChoice::start_new_year;
  const RecordImage prior =
      new_year ? RecordImage("", REPORT_SUMMARY_RECORD_LENGTH, std::string(PRIOR_SUMMARY_FILE)) : checked_prior;
  ReplacementFile month_summaries(context.data_file(MONTH_SUMMARY_FILE), REPORT_SUMMARY_RECORD_LENGTH);
  merge_summaries(prior, work.index, work.records, context.data_file(STAGING_SUMMARY_FILE), month_summaries.file());
  FileCommit commit(context.data_directory, new_year ? "SUMUPDAT: the month's summaries of a new fiscal year"
                                                     : "SUMUPDAT: the month's summaries");
  commit.replace(month_summaries);
  std::optional<ReplacementFile> emptied_prior;
  if (new_year) {
    emptied_prior.emplace(context.data_file(PRIOR_SUMMARY_FILE), REPORT_SUMMARY_RECORD_LENGTH);
    commit.replace(*emptied_prior);
  }
  commit.commit();
  return hand_back_to_reporter(context);
}

}  // namespace firedesk
