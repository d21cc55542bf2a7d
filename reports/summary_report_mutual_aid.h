#pragma once

#include "reports/summary_report_layout.h"

namespace firedesk {

// "MUTUAL AID SUMMARY": by inspection district, the aid calls given and
// received and the time out of service they took, for the month and the
// year.
//
//    CO INSP            AID GIVEN      TIME OUT OF SERVICE      AID RECEIVED
//     DIST           MONTH     Y-T-D     MONTH     Y-T-D       MONTH     Y-T-D
//
//      012              1         3       1:05      3:20          0         1
//
//      TOTAL            2         5       2:10      6:40          1         2
class MutualAidReport : public SummaryReportLayout {
 public:
  std::string_view title() const override { return "MUTUAL AID SUMMARY"; }
  void print_column_headings(SummaryReportPage& page) override;
  void take_totals(const ReportSummaryRecord& first) override { totals_ = first; }
  void print_record(SummaryReportPage& page, const ReportSummaryRecord& record) override;
  void print_totals(SummaryReportPage& page) override;

 private:
  ReportSummaryRecord totals_;
};

}  // namespace firedesk
