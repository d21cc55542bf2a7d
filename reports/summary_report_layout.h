#pragma once

#include <string_view>

#include "records/summary_records.h"
#include "reports/summary_report_page.h"

namespace firedesk {

// What one of the seventeen monthly summary reports prints; the run of a
// report (summary_report_run.h) calls it in this order:
//
//   take_totals(first record)    the report's totals, carried by every record
//   (the page heading: title(), print_column_headings(), after_heading())
//   print_record(each record)    its line(s), counted on the page
//   print_totals()               the total line(s), without a page check
//
// A layout keeps what it needs between the calls (totals, group sums), so
// one object prints one report at a time. The pictures in the layouts'
// headers show printed lines from their column 1 directly after the "//".
class SummaryReportLayout {
 public:
  virtual ~SummaryReportLayout() = default;

  // The title line's text from column 11.
  virtual std::string_view title() const = 0;
  // Lines 3 and 4 of the heading, each ended.
  virtual void print_column_headings(SummaryReportPage& page) = 0;
  // What follows every page heading: a grouped report's group heading.
  virtual void after_heading(SummaryReportPage&) {}
  virtual void take_totals(const ReportSummaryRecord& first) = 0;
  virtual void print_record(SummaryReportPage& page, const ReportSummaryRecord& record) = 0;
  virtual void print_totals(SummaryReportPage& page) = 0;
};

// A report whose totals are one month figure and one year figure, in
// double_3 and double_4 of its first record: the counts of 01, 04 and 08 to
// 13, and the losses of 14 to 17.
class MonthAndYearTotalLayout : public SummaryReportLayout {
 public:
  void take_totals(const ReportSummaryRecord& first) override {
    month_total_ = static_cast<double>(first.double_3);
    year_total_ = static_cast<double>(first.double_4);
  }

 protected:
  double month_total_ = 0;
  double year_total_ = 0;
};

}  // namespace firedesk
