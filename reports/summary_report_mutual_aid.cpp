/*
 * Prints one line of aid counts and service times per district, then a total line. The whole first
 * record is kept by take_totals, because the totals are spread over six of its fields, and
 * print_totals reads only that copy.
 */
#include "reports/summary_report_mutual_aid.h"

#include "reports/summary_report_codes.h"
#include "reports/summary_report_figures.h"

namespace firedesk {

void MutualAidReport::print_column_headings(SummaryReportPage& page) {
  page.at(5, "CO INSP");
  page.at(24, "AID GIVEN      TIME OUT OF SERVICE      AID RECEIVED");
  page.end_line();
  page.at(6, "DIST");
  page.at(21, "MONTH     Y-T-D");
  page.at(41, "MONTH     Y-T-D");
  page.at(63, "MONTH     Y-T-D");
  page.end_line();
}

void MutualAidReport::print_record(SummaryReportPage& page, const ReportSummaryRecord& record) {
  page.at(7, summary_code(record.summary_key, 3, 3));
  page.at(22, static_cast<double>(record.double_1), "###");
  // The fields do not follow the print order: the year's aid given is in double_4, and double_2
  // holds the month's aid received.
  page.at(32, static_cast<double>(record.double_4), "###");
  page.at(38, hours_and_minutes(static_cast<double>(record.double_3)));
  page.at(48, hours_and_minutes(record.single_2));
  page.at(64, static_cast<double>(record.double_2), "###");
  page.at(74, record.single_1, "###");
  page.end_line_and_blank();
}

// The report's totals: month given, received and minutes in single 3 to 5,
// the year's in single 6 to 8.
void MutualAidReport::print_totals(SummaryReportPage& page) {
  page.at(7, "TOTAL");
  // The count masks are wider here and start further left, so totals end in the same columns as
  // the district counts.
  page.at(21, totals_.single_3, "####");
  page.at(30, totals_.single_6, "#####");
  page.at(38, hours_and_minutes(totals_.single_5));
  page.at(48, hours_and_minutes(totals_.single_8));
  page.at(63, totals_.single_4, "####");
  page.at(72, totals_.single_7, "#####");
  page.end_line();
}

}  // namespace firedesk
