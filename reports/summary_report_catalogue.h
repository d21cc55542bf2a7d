#pragma once

#include <memory>

#include "records/code_descriptions.h"
#include "reports/summary_report_layout.h"

namespace firedesk {

// The layout of monthly summary report `report_number` (1 to 17), its
// descriptions taken from `codes`, which must outlive it. Another number is
// std::out_of_range.
std::unique_ptr<SummaryReportLayout> make_summary_report_layout(int report_number, CodeDescriptionTable& codes);

}  // namespace firedesk
