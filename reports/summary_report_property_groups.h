#pragma once

#include "records/code_descriptions.h"
#include "reports/summary_report_groups.h"
#include "reports/summary_report_layout.h"

namespace firedesk {

// The two reports grouped by the first digit of the fixed property use:
// "FIXED PROPERTY USE", a line for each 3-digit use, and "AREA OF ORIGIN BY
// FIXED PROPERTY USE", a line for each use and area of origin that shows the
// area only. A group opens with its digit and description (again after every
// page heading) and closes with a sub total; the report ends with the total.
//
//                                                         MONTH         Y-T-D
//          FIXED PROPERTY DESCRIPTION                # CALLS  PCT  # CALLS  PCT
//
//    0. UNCLASSIFIED
//
//       000  USE NOT CLASSIFIED                          1    20.0      1    5.5
//
//       005  USE FIVE                                    1    20.0      2   11.1
//
//                                    SUB TOTAL           2    40.0      3   16.6
//
//    4. RESIDENTIAL
//
//       419  ONE OR TWO FAMILY DWELLING                  3    60.0     15   83.3
//
//                                    SUB TOTAL           3    60.0     15   83.3
//
//                                        TOTAL           5             18
class PropertyUseGroupReport : public MonthAndYearTotalLayout {
 public:
  enum class Lines { property_use, area_of_origin };

  PropertyUseGroupReport(Lines lines, CodeDescriptionTable& codes) : lines_(lines), codes_(codes) {}

  std::string_view title() const override;
  void print_column_headings(SummaryReportPage& page) override;
  void after_heading(SummaryReportPage& page) override;
  void take_totals(const ReportSummaryRecord& first) override;
  void print_record(SummaryReportPage& page, const ReportSummaryRecord& record) override;
  void print_totals(SummaryReportPage& page) override;

 private:
  void print_group_heading(SummaryReportPage& page);
  void print_sub_total(SummaryReportPage& page);

  Lines lines_;
  CodeDescriptionTable& codes_;
  ReportGroup first_digit_;
  // The group's description comes from the table of its first record.
  std::string group_table_key_;
};

}  // namespace firedesk
