/*
 * Builds the monthly summary figures from last period's summaries and the month's work records.
 * For each key, apply_prior_summary first carries the year figures into a fresh record, then
 * apply_work_record adds each work record to that record and to the report's running totals. Once
 * the totals are complete, place_report_totals writes them into the report's records. All three
 * choose the fields by report number, so a field's meaning differs from report to report and a
 * change to one branch usually concerns the matching branches of the others.
 */
#include "reports/summary_rules.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/text.h"

namespace firedesk {

namespace {

constexpr int MINUTES_PER_DAY = 1440;

// The digits of a two-character part of a time, read until the first
// character that is not a digit, as the suite's BASIC reads numbers.
int leading_digits(std::string_view text) {
  // Empty text, or text that starts with another character, gives 0, so ".5" counts as no minutes.
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

int minutes_of_day(long double hhmm) {
  // A whole number of at most four digits, as nearly every time is, reads
  // the same from its value as from its digits, without formatting it.
  const long double magnitude = hhmm < 0 ? -hhmm : hhmm;
  // The size is tested before the cast because converting a value outside the range of int is
  // undefined. Larger values and values with a fraction go on to the digits below.
  if (magnitude < 10000 && magnitude == static_cast<long double>(static_cast<int>(magnitude))) {
    const int whole = static_cast<int>(magnitude);
    // The last two digits are not limited to 59: 1345 gives 13 * 60 + 45 = 825, and 1290 gives 12
    // * 60 + 90 = 810.
    return whole / 100 * 60 + whole % 100;
  }
  // The text is cut to its last four characters, which can include the decimal point. 1234.5
  // leaves "34.5", read as 34 hours and no minutes; 905.25 leaves "5.25", read as 5 hours and 25
  // minutes.
  const std::string digits = format_zero_padded(static_cast<double>(hhmm), 4, Precision::double_precision);
  return leading_digits(std::string_view(digits).substr(0, 2)) * 60 +
         leading_digits(std::string_view(digits).substr(2, 2));
}

// The reports whose records show the description of their grouping code.
bool shows_code_description(int report) {
  return report == REPORT_SITUATION_TYPE || report == REPORT_INCIDENTS_BY_DISTRICT ||
         (report >= REPORT_FIXED_PROPERTY_USE && report <= LAST_SUMMARY_REPORT);
}

bool counts_incidents(int report) {
  return report == REPORT_SITUATION_TYPE || report == REPORT_INCIDENTS_BY_DISTRICT ||
         (report >= REPORT_FIXED_PROPERTY_USE && report <= REPORT_EXTINGUISHMENT_METHOD);
}

bool sums_losses(int report) { return report >= REPORT_LOSS_BY_SITUATION_TYPE && report <= LAST_SUMMARY_REPORT; }

int checked_report(std::string_view key) {
  const int report = summary_report_number(key);
  // Both callers check the key before they change anything, so a refused key leaves the record and
  // the totals as they were.
  if (report < FIRST_SUMMARY_REPORT || report > LAST_SUMMARY_REPORT) {
    throw std::invalid_argument("summary key \"" + std::string(key) + "\" names no monthly report");
  }
  return report;
}

void take_keys(int report, const std::string& key, const std::string& table_key, const std::string& second_table_key,
               ReportSummaryRecord& out) {
  out.summary_key = key;
  // For the other reports the table keys of the output stay untouched. In report 06, for instance,
  // that field of a work record holds the aid flag and not a code table key.
  if (!shows_code_description(report)) return;
  out.table_key = table_key;
  if (report == REPORT_AREA_OF_ORIGIN_BY_PROPERTY_USE) out.second_table_key = second_table_key;
}

// The month's highest and lowest elapsed times. Both fields at 0 mean that
// none has been taken yet this month.
void take_highest_and_lowest(int elapsed, long double& highest, long double& lowest) {
  // Once a time above 0 has been taken, highest is no longer 0, so a later elapsed time of 0 is
  // kept as the lowest: 5 and then 0 leave 5 and 0.
  if (highest == 0 && lowest == 0) {
    highest = elapsed;
    lowest = elapsed;
    return;
  }
  if (elapsed > highest) highest = elapsed;
  if (elapsed < lowest) lowest = elapsed;
}

void take_highest_and_lowest(int elapsed, double& highest, double& lowest) {
  // A long double reference cannot bind to a double, so the values pass through local copies.
  // Their type also makes the call below pick the other overload instead of this one again.
  long double high = highest;
  long double low = lowest;
  take_highest_and_lowest(elapsed, high, low);
  highest = static_cast<double>(high);
  lowest = static_cast<double>(low);
}

void count_call(ReportTotals& totals, int elapsed) {
  totals.month_count += 1;
  totals.year_count += 1;
  totals.month_minutes += elapsed;
  totals.year_minutes += elapsed;
}

}  // namespace

int elapsed_minutes(long double end_time, double alarm_time) {
  int end = minutes_of_day(end_time);
  const int alarm = minutes_of_day(alarm_time);
  // One day is added at most, and equal times stay 0 minutes apart. An end at 1159 after an alarm
  // at 1200 gives 719 + 1440 - 720 = 1439.
  if (end < alarm) end += MINUTES_PER_DAY;
  return end - alarm;
}

void apply_prior_summary(const ReportSummaryRecord& prior, ReportSummaryRecord& out, ReportTotals& totals) {
  const int report = checked_report(prior.summary_key);
  take_keys(report, prior.summary_key, prior.table_key, prior.second_table_key, out);
  if (counts_incidents(report)) {
    // The carried figures are assigned, not added, so the prior summary has to be applied before
    // the work records of its key; afterwards it would wipe out what they had counted. The totals
    // are added to, since they run over all keys of the report.
    out.double_2 = prior.double_2;
    totals.year_count += prior.double_2;
  } else if (sums_losses(report)) {
    out.double_2 = prior.double_2;
    totals.year_loss += prior.double_2;
  } else if (report == REPORT_CALLS_PER_SHIFT || report == REPORT_OUT_OF_SERVICE_TIME) {
    out.double_2 = prior.double_2;
    out.double_4 = prior.double_4;
    totals.year_count += prior.double_2;
    totals.year_minutes += prior.double_4;
  } else if (report == REPORT_RESPONSE_TIME) {
    out.double_2 = prior.double_2;
    // The year's minutes of this report are in single_2, because double_4 holds the month's lowest
    // time.
    out.single_2 = prior.single_2;
    totals.year_count += prior.double_2;
    totals.year_minutes += prior.single_2;
  } else if (report == REPORT_MUTUAL_AID) {
    out.double_4 = prior.double_4;
    out.single_1 = prior.single_1;
    out.single_2 = prior.single_2;
    totals.year_given += prior.double_4;
    totals.year_received += prior.single_1;
    totals.year_minutes += prior.single_2;
  } else {  // casualties: the year's six counts alone
    out.single_3 = prior.single_3;
    out.single_4 = prior.single_4;
    out.single_5 = prior.single_5;
    out.single_6 = prior.single_6;
    out.single_7 = prior.single_7;
    out.single_8 = prior.single_8;
  }
}

void apply_work_record(const SummaryWorkRecord& work, ReportSummaryRecord& out, ReportTotals& totals) {
  const int report = checked_report(work.summary_key);
  take_keys(report, work.summary_key, work.table_key, work.second_table_key, out);
  if (counts_incidents(report)) {
    // One work record is one incident here, whatever its amount.
    out.double_1 += 1;
    out.double_2 += 1;
    totals.month_count += 1;
    totals.year_count += 1;
  } else if (sums_losses(report)) {
    out.double_1 += work.work_amount;
    out.double_2 += work.work_amount;
    totals.month_loss += work.work_amount;
    totals.year_loss += work.work_amount;
  } else if (report == REPORT_CALLS_PER_SHIFT) {
    // In the timed reports work_amount is the end time and work_value_1 the alarm time, so 15 and
    // 2350 make 25 minutes.
    const int elapsed = elapsed_minutes(work.work_amount, work.work_value_1);
    out.double_1 += 1;
    out.double_2 += 1;
    out.double_3 += elapsed;
    out.double_4 += elapsed;
    count_call(totals, elapsed);
  } else if (report == REPORT_RESPONSE_TIME) {
    const int elapsed = elapsed_minutes(work.work_amount, work.work_value_1);
    out.double_1 += 1;
    out.double_2 += 1;
    take_highest_and_lowest(elapsed, out.double_3, out.double_4);
    out.single_1 += elapsed;
    out.single_2 += elapsed;
    count_call(totals, elapsed);
  } else if (report == REPORT_OUT_OF_SERVICE_TIME) {
    const int elapsed = elapsed_minutes(work.work_amount, work.work_value_1);
    out.double_1 += 1;
    out.double_2 += 1;
    take_highest_and_lowest(elapsed, out.single_1, out.single_2);
    out.double_3 += elapsed;
    out.double_4 += elapsed;
    count_call(totals, elapsed);
  } else if (report == REPORT_MUTUAL_AID) {
    const int elapsed = elapsed_minutes(work.work_amount, work.work_value_1);
    // Minutes are summed before the flag is looked at, so aid given and aid received share one
    // figure for the month and one for the year.
    out.double_3 += elapsed;
    out.single_2 += elapsed;
    totals.month_minutes += elapsed;
    totals.year_minutes += elapsed;
    // The flag is "G" for aid given and "R" for aid received.
    if (!work.table_key.empty() && work.table_key[0] == 'R') {
      out.double_2 += 1;
      out.single_1 += 1;
      totals.month_received += 1;
      totals.year_received += 1;
    } else {
      out.double_1 += 1;
      out.double_4 += 1;
      totals.month_given += 1;
      totals.year_given += 1;
    }
  } else {  // casualties: month and year alike, no report totals
    // The six amounts go into the month's fields, double_1 to single_2, and again in the same
    // order into the year's fields, single_3 to single_8.
    out.double_1 += work.work_amount;
    out.double_2 += work.work_value_1;
    out.double_3 += work.work_value_2;
    out.double_4 += work.work_value_3;
    out.single_1 += work.work_value_4;
    out.single_2 += work.work_value_5;
    out.single_3 += static_cast<double>(work.work_amount);
    out.single_4 += work.work_value_1;
    out.single_5 += work.work_value_2;
    out.single_6 += work.work_value_3;
    out.single_7 += work.work_value_4;
    out.single_8 += work.work_value_5;
  }
}

void place_report_totals(int report, const ReportTotals& totals, ReportSummaryRecord& record) {
  if (report < FIRST_SUMMARY_REPORT || report > LAST_SUMMARY_REPORT) {
    throw std::invalid_argument("report " + std::to_string(report) + " is no monthly report");
  }
  const auto single = [](long double value) { return static_cast<double>(value); };
  if (counts_incidents(report)) {
    // Total fields are assigned, so placing the same totals twice does no harm, and the record's
    // own figures in the other fields are kept.
    record.double_3 = totals.month_count;
    record.double_4 = totals.year_count;
  } else if (sums_losses(report)) {
    record.double_3 = totals.month_loss;
    record.double_4 = totals.year_loss;
  } else if (report == REPORT_CALLS_PER_SHIFT) {
    record.single_1 = single(totals.month_count);
    record.single_2 = single(totals.year_count);
    record.single_3 = single(totals.month_minutes);
    record.single_4 = single(totals.year_minutes);
  } else if (report == REPORT_RESPONSE_TIME || report == REPORT_OUT_OF_SERVICE_TIME) {
    record.single_3 = single(totals.month_count);
    record.single_4 = single(totals.year_count);
    record.single_5 = single(totals.month_minutes);
    record.single_6 = single(totals.year_minutes);
  } else if (report == REPORT_MUTUAL_AID) {
    // The month's given, received and minutes come first, then the year's three in the same order.
    record.single_3 = single(totals.month_given);
    record.single_4 = single(totals.month_received);
    record.single_5 = single(totals.month_minutes);
    record.single_6 = single(totals.year_given);
    record.single_7 = single(totals.year_received);
    record.single_8 = single(totals.year_minutes);
  }
}

}  // namespace firedesk
