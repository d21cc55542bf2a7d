#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace firedesk {

// The monthly summaries pass through these files, all with records of fixed
// length in the current directory:
//
//   ZKR04007.DAT  summary work file: one SummaryWorkRecord per counted fact,
//                 rebuilt by each summary build
//   ZKR04007.RDX  its index by summary_key, sorted (report_indexes.h)
//   ZKR04008.DAT  the summaries of the month being reported
//   ZKR04009.DAT  staging for the records of one report until its totals
//                 are known
//   ZKR04010.DAT  the prior summaries: the fiscal year to date through the
//                 last month updated
inline constexpr std::string_view SUMMARY_WORK_FILE = "ZKR04007.DAT";
inline constexpr std::string_view SUMMARY_WORK_INDEX_FILE = "ZKR04007.RDX";
inline constexpr std::string_view MONTH_SUMMARY_FILE = "ZKR04008.DAT";
inline constexpr std::string_view STAGING_SUMMARY_FILE = "ZKR04009.DAT";
inline constexpr std::string_view PRIOR_SUMMARY_FILE = "ZKR04010.DAT";

inline constexpr std::size_t SUMMARY_WORK_RECORD_LENGTH = 55;
inline constexpr std::size_t REPORT_SUMMARY_RECORD_LENGTH = 90;

// A summary_key is the 2-digit report number followed by the report's
// grouping code, blank-padded to 9 characters; the report numbers of the
// seventeen monthly reports:
inline constexpr std::size_t SUMMARY_KEY_LENGTH = 9;
inline constexpr int REPORT_SITUATION_TYPE = 1;
inline constexpr int REPORT_CALLS_PER_SHIFT = 2;
inline constexpr int REPORT_RESPONSE_TIME = 3;
inline constexpr int REPORT_INCIDENTS_BY_DISTRICT = 4;
inline constexpr int REPORT_OUT_OF_SERVICE_TIME = 5;
inline constexpr int REPORT_MUTUAL_AID = 6;
inline constexpr int REPORT_CASUALTIES = 7;
inline constexpr int REPORT_FIXED_PROPERTY_USE = 8;
inline constexpr int REPORT_AREA_OF_ORIGIN_BY_PROPERTY_USE = 9;
inline constexpr int REPORT_LEVEL_OF_ORIGIN = 10;
inline constexpr int REPORT_EQUIPMENT_INVOLVED = 11;
inline constexpr int REPORT_IGNITION_FACTOR = 12;
inline constexpr int REPORT_EXTINGUISHMENT_METHOD = 13;
inline constexpr int REPORT_LOSS_BY_SITUATION_TYPE = 14;
inline constexpr int REPORT_LOSS_BY_FIXED_PROPERTY = 15;
inline constexpr int REPORT_LOSS_BY_AREA_OF_ORIGIN = 16;
inline constexpr int REPORT_LOSS_BY_MOBILE_PROPERTY = 17;
inline constexpr int FIRST_SUMMARY_REPORT = REPORT_SITUATION_TYPE;
inline constexpr int LAST_SUMMARY_REPORT = REPORT_LOSS_BY_MOBILE_PROPERTY;

// The report number in two digits, then the grouping code, blank-padded or
// cut to SUMMARY_KEY_LENGTH: report 7 with no grouping code is "07" and
// seven blanks. A report number outside 1 to 17 is std::out_of_range.
std::string summary_key(int report_number, std::string_view grouping_code);

// The report number of a key: its first two characters as a number, 0 when
// they are not two digits.
int summary_report_number(std::string_view summary_key);

// ZKR04007.DAT record:
//
//   offset  width  encoding    field
//        0      9  text        summary_key
//        9      7  text        table_key         code table key of the grouping
//                                                code's description (report 06:
//                                                the mutual-aid flag)
//       16      7  text        second_table_key  report 09 only, else blank
//       23      8  MBF double  work_amount
//       31      4  MBF single  work_value_1
//       35      4  MBF single  work_value_2
//       39      4  MBF single  work_value_3
//       43      4  MBF single  work_value_4
//       47      4  MBF single  work_value_5
//       51      4  -           (not used) kept as read; blanks in a new record
//
// What the amount and values mean depends on the report; a figure a report
// does not use is 0.
struct SummaryWorkRecord {
  std::string summary_key;
  std::string table_key;
  std::string second_table_key;
  long double work_amount = 0;
  double work_value_1 = 0;
  double work_value_2 = 0;
  double work_value_3 = 0;
  double work_value_4 = 0;
  double work_value_5 = 0;
  std::string unused = std::string(4, ' ');
  bool operator==(const SummaryWorkRecord&) const = default;
};

// ZKR04008.DAT, ZKR04009.DAT and ZKR04010.DAT record:
//
//   offset  width  encoding    field
//        0      9  text        summary_key
//        9      7  text        table_key
//       16      7  text        second_table_key
//       23      8  MBF double  double_1
//       31      8  MBF double  double_2
//       39      8  MBF double  double_3
//       47      8  MBF double  double_4
//       55      4  MBF single  single_1
//      ...
//       83      4  MBF single  single_8
//       87      3  -           (not used) kept as read; blanks in a new record
//
// Month figures, year figures and report totals lie in these fields as each
// report defines; every record of a report carries the report's totals.
struct ReportSummaryRecord {
  std::string summary_key;
  std::string table_key;
  std::string second_table_key;
  long double double_1 = 0;
  long double double_2 = 0;
  long double double_3 = 0;
  long double double_4 = 0;
  double single_1 = 0;
  double single_2 = 0;
  double single_3 = 0;
  double single_4 = 0;
  double single_5 = 0;
  double single_6 = 0;
  double single_7 = 0;
  double single_8 = 0;
  std::string unused = std::string(3, ' ');
  bool operator==(const ReportSummaryRecord&) const = default;
};

// Texts come back exactly as stored, full width. `bytes` must be exactly the
// record length (std::invalid_argument); any content decodes.
SummaryWorkRecord decode_summary_work(std::string_view bytes);
// The same into `record`, every field of which is replaced; a pass over many
// work records decodes each into one record and keeps its text buffers.
void decode_summary_work(std::string_view bytes, SummaryWorkRecord& record);
ReportSummaryRecord decode_report_summary(std::string_view bytes);

// Texts are blank-padded or cut to their widths. A number that MBF cannot
// hold (NaN, infinite, too large) throws std::range_error.
std::string encode_summary_work(const SummaryWorkRecord& record);
std::string encode_report_summary(const ReportSummaryRecord& record);

// encode_summary_work's bytes appended to `records`, for a file built in
// memory one record after another. A number MBF cannot hold throws
// std::range_error and leaves `records` as it was.
void append_summary_work(std::string& records, const SummaryWorkRecord& record);

}  // namespace firedesk
