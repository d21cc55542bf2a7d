#pragma once

#include "reports/summary_report_layout.h"

namespace firedesk {

// "CASUALTY SUMMARY": the injuries and deaths of civilians, firefighters and
// others, a MONTH line and a Y-T-D line, each followed by a blank line (4
// lines a record). The report has no total line.
//
//                          CIVILIAN           FIREFIGHTER           OTHER
//                      INJURIES  DEATHS    INJURIES  DEATHS    INJURIES  DEATHS
//
//          MONTH            2       0           1       0           0       0
//
//          Y-T-D            5       1           3       0           2       0
class CasualtyReport : public SummaryReportLayout {
 public:
  std::string_view title() const override { return "CASUALTY SUMMARY"; }
  void print_column_headings(SummaryReportPage& page) override;
  void take_totals(const ReportSummaryRecord&) override {}
  void print_record(SummaryReportPage& page, const ReportSummaryRecord& record) override;
  void print_totals(SummaryReportPage&) override {}
};

}  // namespace firedesk
