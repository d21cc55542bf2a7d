#pragma once

#include "records/summary_records.h"

namespace firedesk {

// How one summary record of the month is made from the prior summary of its
// key and the month's work records of that key, report by report (the
// figures each field holds: records/summary_records.h and the report table).

// Minutes from an alarm to a later time of the same call, both HHMM numbers
// as a work record holds them: each is written as four digits with leading
// zeros (its magnitude, only the last four digits of a larger number) and
// read as HH * 60 + MM. An end before the alarm lies on the next day, so an
// alarm at 2350 and back in service at 0010 are 20 minutes apart.
int elapsed_minutes(long double end_time, double alarm_time);

// The running totals of one report, cleared at the start of each report.
// Counts and minutes are kept exactly and rounded only when they are put
// into the summary's fields.
struct ReportTotals {
  long double month_count = 0;
  long double year_count = 0;
  long double month_minutes = 0;
  long double year_minutes = 0;
  long double month_given = 0;
  long double year_given = 0;
  long double month_received = 0;
  long double year_received = 0;
  long double month_loss = 0;
  long double year_loss = 0;
  bool operator==(const ReportTotals&) const = default;
};

// A prior summary of `out`'s key: its year figures are carried into `out`
// and added to the report's year totals; its key, and the code table keys of
// the reports that show a code description, become `out`'s. The highest and
// lowest elapsed times of reports 03 and 05 describe the month alone and are
// not carried. A key whose report is not 01 to 17 is std::invalid_argument.
void apply_prior_summary(const ReportSummaryRecord& prior, ReportSummaryRecord& out, ReportTotals& totals);

// One work record of `out`'s key, counted into the month and year figures of
// `out` and into the report's totals; its key and code table keys become
// `out`'s as for a prior summary. A key whose report is not 01 to 17 is
// std::invalid_argument.
void apply_work_record(const SummaryWorkRecord& work, ReportSummaryRecord& out, ReportTotals& totals);

// Puts a report's finished totals into the total fields of one of its
// records (report 07 has none). A report outside 01 to 17 is
// std::invalid_argument.
void place_report_totals(int report, const ReportTotals& totals, ReportSummaryRecord& record);

}  // namespace firedesk
