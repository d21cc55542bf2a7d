#pragma once

#include <string_view>

#include "records/code_descriptions.h"
#include "reports/summary_report_layout.h"

namespace firedesk {

// The count reports by code (situation type, level of origin, equipment
// involved, ignition factor, method of extinguishment): one line a code with
// its month and year counts and their shares of the report's totals.
//
//                                                     MONTH         Y-T-D
//    CODE              DESCRIPTION               # CALLS  PCT  # CALLS  PCT
//
//     11   STRUCTURE FIRE                            3    60.0     12   66.6
//
//     32   RESCUE CALL                               2    40.0      6   33.3
//
//                                        TOTAL       5             18

// How the code of one of these reports stands in its summary_key and how
// its description is found.
struct CodeCountForm {
  std::string_view title;
  int code_first;   // first character of the code in summary_key (from 1)
  int code_width;   // 1 or 2 digits
  int code_column;  // where the code prints
};

// A 1-digit code is described from the table key as stored, a 2-digit code
// from its decade.
class CodeCountReport : public MonthAndYearTotalLayout {
 public:
  CodeCountReport(const CodeCountForm& form, CodeDescriptionTable& codes) : form_(form), codes_(codes) {}

  std::string_view title() const override { return form_.title; }
  void print_column_headings(SummaryReportPage& page) override;
  void print_record(SummaryReportPage& page, const ReportSummaryRecord& record) override;
  void print_totals(SummaryReportPage& page) override;

 private:
  CodeCountForm form_;
  CodeDescriptionTable& codes_;
};

// The figures of a count line and its headings, shared with the counts by
// district: the month count at 51, its share at 57, the year count at 65,
// its share at 71.
void print_count_column_headings(SummaryReportPage& page);
void print_count_figures(SummaryReportPage& page, double month, double month_total, double year, double year_total);
// "TOTAL" at 41, the month total at 50, the year total at 64; the line ended.
void print_count_total_line(SummaryReportPage& page, double month_total, double year_total);

}  // namespace firedesk
