#pragma once

#include "reports/summary_report_layout.h"

namespace firedesk {

// The two time analyses by inspection district, with averages cut to whole
// minutes and the month's highest and lowest elapsed minutes. Both take
// their totals of calls and minutes from single_3 to single_6.
class TimeAnalysisReport : public SummaryReportLayout {
 public:
  void take_totals(const ReportSummaryRecord& first) override;

 protected:
  double month_calls_ = 0, year_calls_ = 0, month_minutes_ = 0, year_minutes_ = 0;
};

// "RESPONSE TIME ANALYSIS": minutes from alarm to arrival, with each
// district's calls and their share of the report's calls.
//
// CO INSP  AVERAGE TIME PER CALL   PERIOD   PERIOD        MONTH         Y-T-D
//  DIST      MONTH      Y-T-D       HIGH     LOW     # CALLS  PCT  # CALLS  PCT
//
//   012        12          7         20        4         2    40.0      9   56.2
//
//   014         5          4          9        1         3    60.0      7   43.7
//
//  TOTAL        8          6                             5             16
class ResponseTimeReport : public TimeAnalysisReport {
 public:
  std::string_view title() const override { return "RESPONSE TIME ANALYSIS"; }
  void print_column_headings(SummaryReportPage& page) override;
  void print_record(SummaryReportPage& page, const ReportSummaryRecord& record) override;
  void print_totals(SummaryReportPage& page) override;
};

// "OUT OF SERVICE TIME ANALYSIS": minutes from alarm to back in service,
// with each district's calls and their time out of service in hours and
// minutes. The total line is followed by a blank line.
class OutOfServiceTimeReport : public TimeAnalysisReport {
 public:
  std::string_view title() const override { return "OUT OF SERVICE TIME ANALYSIS"; }
  void print_column_headings(SummaryReportPage& page) override;
  void print_record(SummaryReportPage& page, const ReportSummaryRecord& record) override;
  void print_totals(SummaryReportPage& page) override;
};

}  // namespace firedesk
