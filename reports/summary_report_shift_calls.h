#pragma once

#include "reports/summary_report_layout.h"

namespace firedesk {

// "CALLS PER SHIFT SUMMARY": one line a shift with its average minutes from
// alarm to back in service, its calls and their share, for the month and the
// year. The averages print through the mask, rounded to whole minutes.
//
//                        MONTH                              Y-T-D
//    SHIFT    AVG TIME/CALL  # CALLS   PCT       AVG TIME/CALL  # CALLS   PCT
//
//    A              13            2    40.0            25           10    62.5
//
//    B               0            3    60.0            17            6    37.5
//
//    TOTAL          30            5                    22           16
class ShiftCallsReport : public SummaryReportLayout {
 public:
  std::string_view title() const override { return "CALLS PER SHIFT SUMMARY"; }
  void print_column_headings(SummaryReportPage& page) override;
  void take_totals(const ReportSummaryRecord& first) override;
  void print_record(SummaryReportPage& page, const ReportSummaryRecord& record) override;
  void print_totals(SummaryReportPage& page) override;

 private:
  double month_calls_ = 0, year_calls_ = 0, month_minutes_ = 0, year_minutes_ = 0;
};

}  // namespace firedesk
