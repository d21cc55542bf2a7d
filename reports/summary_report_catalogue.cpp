/*
 * Maps a report number to a newly built layout object that the caller owns. Reports that differ
 * only in title and code position share one class and get a constant form; the others have a class
 * of their own. Layouts that print descriptions also receive the code table. A new object on each
 * call means that no totals or group sums carry over from an earlier report.
 */
#include "reports/summary_report_catalogue.h"

#include <stdexcept>
#include <string>

#include "records/summary_records.h"
#include "reports/summary_report_casualties.h"
#include "reports/summary_report_counts.h"
#include "reports/summary_report_district_counts.h"
#include "reports/summary_report_losses.h"
#include "reports/summary_report_mutual_aid.h"
#include "reports/summary_report_property_groups.h"
#include "reports/summary_report_shift_calls.h"
#include "reports/summary_report_time_analysis.h"

namespace firedesk {

namespace {

// clang-format off
constexpr CodeCountForm SITUATION_TYPE{"INCIDENT SUMMARY BY SITUATION TYPE", 3, 2, 6};
// The numbers are the code's first character in the summary key, its width and its print column. A
// 1-digit code prints at 7 and a 2-digit code at 6, so both end in column 7. The width also picks
// the lookup: 1 searches the table key as stored, 2 the code's decade.
constexpr CodeCountForm LEVEL_OF_ORIGIN{"LEVEL OF ORIGIN", 3, 1, 7};
constexpr CodeCountForm EQUIPMENT_INVOLVED{"EQUIPMENT INVOLVED IN IGNITION", 3, 2, 6};
constexpr CodeCountForm IGNITION_FACTOR{"IGNITION FACTOR", 3, 2, 6};
constexpr CodeCountForm EXTINGUISHMENT_METHOD{"METHOD OF EXTINGUISHMENT", 3, 1, 7};

// These forms give only width and print column, because LossReport itself reads the code from
// character 3.
constexpr LossReportForm LOSS_BY_SITUATION_TYPE{"SUMMARY OF FIRE LOSSES - SITUATION TYPE", 2, 6};
// Width 3 makes LossReport use the property use lookup instead of the decade one; starting at 5,
// the code still ends in column 7.
constexpr LossReportForm LOSS_BY_FIXED_PROPERTY{"SUMMARY OF FIRE LOSSES - FIXED PROPERTY", 3, 5};
constexpr LossReportForm LOSS_BY_AREA_OF_ORIGIN{"SUMMARY OF FIRE LOSSES - AREA OF ORIGIN", 2, 6};
constexpr LossReportForm LOSS_BY_MOBILE_PROPERTY{"SUMMARY OF FIRE LOSSES - MOBILE PROPERTY TYPE", 2, 6};
// clang-format on

}  // namespace

// The code count, district, property use and loss layouts take `codes`; the other cases ignore it.
std::unique_ptr<SummaryReportLayout> make_summary_report_layout(int report_number, CodeDescriptionTable& codes) {
  using Lines = PropertyUseGroupReport::Lines;
  switch (report_number) {
    case REPORT_SITUATION_TYPE:
      return std::make_unique<CodeCountReport>(SITUATION_TYPE, codes);
    case REPORT_CALLS_PER_SHIFT:
      return std::make_unique<ShiftCallsReport>();
    case REPORT_RESPONSE_TIME:
      return std::make_unique<ResponseTimeReport>();
    case REPORT_INCIDENTS_BY_DISTRICT:
      return std::make_unique<DistrictCountReport>(codes);
    case REPORT_OUT_OF_SERVICE_TIME:
      return std::make_unique<OutOfServiceTimeReport>();
    case REPORT_MUTUAL_AID:
      return std::make_unique<MutualAidReport>();
    case REPORT_CASUALTIES:
      return std::make_unique<CasualtyReport>();
    case REPORT_FIXED_PROPERTY_USE:
      // This report and the next share a class, and the Lines value alone tells them apart.
      return std::make_unique<PropertyUseGroupReport>(Lines::property_use, codes);
    case REPORT_AREA_OF_ORIGIN_BY_PROPERTY_USE:
      return std::make_unique<PropertyUseGroupReport>(Lines::area_of_origin, codes);
    case REPORT_LEVEL_OF_ORIGIN:
      return std::make_unique<CodeCountReport>(LEVEL_OF_ORIGIN, codes);
    case REPORT_EQUIPMENT_INVOLVED:
      return std::make_unique<CodeCountReport>(EQUIPMENT_INVOLVED, codes);
    case REPORT_IGNITION_FACTOR:
      return std::make_unique<CodeCountReport>(IGNITION_FACTOR, codes);
    case REPORT_EXTINGUISHMENT_METHOD:
      return std::make_unique<CodeCountReport>(EXTINGUISHMENT_METHOD, codes);
    case REPORT_LOSS_BY_SITUATION_TYPE:
      return std::make_unique<LossReport>(LOSS_BY_SITUATION_TYPE, codes);
    case REPORT_LOSS_BY_FIXED_PROPERTY:
      return std::make_unique<LossReport>(LOSS_BY_FIXED_PROPERTY, codes);
    case REPORT_LOSS_BY_AREA_OF_ORIGIN:
      return std::make_unique<LossReport>(LOSS_BY_AREA_OF_ORIGIN, codes);
    case REPORT_LOSS_BY_MOBILE_PROPERTY:
      return std::make_unique<LossReport>(LOSS_BY_MOBILE_PROPERTY, codes);
    default:
      // Throwing here means a caller never receives a null layout for an unknown number.
      throw std::out_of_range("no monthly summary report " + std::to_string(report_number));
  }
}

}  // namespace firedesk
