#pragma once

#include "records/code_descriptions.h"
#include "reports/summary_report_groups.h"
#include "reports/summary_report_layout.h"

namespace firedesk {

// "INCIDENT SUMMARY BY CO INSP DIST": the situation type counts of the
// count reports, grouped by inspection district. Each district opens with
// its heading (again after every page heading) and closes with a sub total
// of its counts and their shares of the report's totals.
//
//    CO INSP DIST  012
//
//     11   STRUCTURE FIRE                            3    60.0     12   66.6
//
//     32   RESCUE CALL                               1    20.0      2   11.1
//
//                                    SUB TOTAL       4    80.0     14   77.7
//
//    CO INSP DIST  014
//
//     11   STRUCTURE FIRE                            1    20.0      4   22.2
//
//                                    SUB TOTAL       1    20.0      4   22.2
//
//                                        TOTAL       5             18
class DistrictCountReport : public MonthAndYearTotalLayout {
 public:
  explicit DistrictCountReport(CodeDescriptionTable& codes) : codes_(codes) {}

  std::string_view title() const override { return "INCIDENT SUMMARY BY CO INSP DIST"; }
  void print_column_headings(SummaryReportPage& page) override;
  void after_heading(SummaryReportPage& page) override;
  void take_totals(const ReportSummaryRecord& first) override;
  void print_record(SummaryReportPage& page, const ReportSummaryRecord& record) override;
  void print_totals(SummaryReportPage& page) override;

 private:
  void print_group_heading(SummaryReportPage& page);
  void print_sub_total(SummaryReportPage& page);

  CodeDescriptionTable& codes_;
  ReportGroup district_;
};

}  // namespace firedesk
