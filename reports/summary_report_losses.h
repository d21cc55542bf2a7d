#pragma once

#include <string_view>

#include "records/code_descriptions.h"
#include "reports/summary_report_layout.h"

namespace firedesk {

// The four "SUMMARY OF FIRE LOSSES" reports: by code, the estimated dollar
// loss of the month and of the year. A loss too wide for "###,###,###"
// prints whole.
//
//          SUMMARY OF FIRE LOSSES - SITUATION TYPE        DATE 01-31-88  PAGE  1
//
//                                                         EST DOLLAR LOSS
//    CODE              DESCRIPTION                    MONTH            Y-T-D
//
//     11   STRUCTURE FIRE                            2,500,000        7,350,000
//
//                                        TOTAL       2,500,000      1,000,000,000

// How the code of one of these reports stands in its summary_key: 2 digits
// described from their decade, or 3 digits of fixed property use.
struct LossReportForm {
  std::string_view title;
  int code_width;   // 2 or 3 digits, from character 3
  int code_column;  // where the code prints
};

class LossReport : public MonthAndYearTotalLayout {
 public:
  LossReport(const LossReportForm& form, CodeDescriptionTable& codes) : form_(form), codes_(codes) {}

  std::string_view title() const override { return form_.title; }
  void print_column_headings(SummaryReportPage& page) override;
  void print_record(SummaryReportPage& page, const ReportSummaryRecord& record) override;
  void print_totals(SummaryReportPage& page) override;

 private:
  LossReportForm form_;
  CodeDescriptionTable& codes_;
};

}  // namespace firedesk
