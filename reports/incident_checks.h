#pragma once

#include <vector>

#include "records/incident_master_record.h"

namespace firedesk {

// The checks that the incident edit makes on an incident report by itself,
// after the exposure sequence (codes 1 and 15) and before its casualty
// reports are read. Returns the problem codes that the incident raises, in
// the order the edit makes the checks: 5; then, unless `situation_found`
// is 14 or 15 (trees, brush, grass and refuse fires, for which the property,
// equipment and ignition codes are not required), 9, 14 and 23 to 40 in
// order; then 41; then 6.
//
// The first or second digit of a code is that digit of the stored code (a
// blank digit counts as 0); a code "is 41" when its digits read as a whole
// number are 41, so a two-digit field stored "08" is 8. The rules:
//   5  `mutual_aid` is 'G' (given) and the incident has casualty reports:
//      `civilian_report_count` + `fire_service_report_count` is above 0.
//      The injury and fatality summary values are not reports and do not
//      count here.
//   9  `mobile_property_type` has a first digit 2 to 6 and a second digit
//      other than 0, and no mobile property detail is given: the year is 0
//      and make, model, serial number and licence number are all blank. Any
//      one detail given means the information is there.
//  14  `equipment_involved` has a first digit 2 to 7 and a second digit other
//      than 0, and no equipment detail is given: the year is 0 and make,
//      model and serial number are all blank.
//  23  the first two digits of `fixed_property_use` are 41 and `complex` is
//      none of 0, 40, 41, 47.
//  24  `situation_found` 13 and `mobile_property_type` 8.
//  25  `situation_found` 12 and the first digit of `area_of_origin` 2, 3 or 7,
//      or 0 with a second digit other than 0.
//  26  `situation_found` 12 and the first digit of `area_of_origin` 8.
//  27  `heat_of_ignition_form` 41, 42 or 43 and `equipment_involved` neither
//      80 nor 87.
//  28  `heat_of_ignition_form` 66 or 97 and `ignition_factor` none of 11, 12,
//      21, 22.
//  29  `ignition_factor` 34 and `heat_of_ignition_form` neither 40 nor 47.
//  30  `heat_of_ignition_form` 73 and `ignition_factor` neither 80 nor 84.
//  31  `ignition_factor` 35 and `heat_of_ignition_form` none of 40, 41, 42.
//  32  `exposure_number` above 0 and the first digit of
//      `heat_of_ignition_form` not 8.
//  33  `ignition_factor` 84 and `heat_of_ignition_form` neither 70 nor 73.
//  34  `equipment_involved` 87 and `heat_of_ignition_form` none of 40 to 43.
//  35  the first digit of `heat_of_ignition_form` 8 and `exposure_number` 0.
//  36  `material_ignited_type` 97 and `ignition_factor` none of 11, 12, 21, 22.
//  37  `material_ignited_form` 97 and `ignition_factor` none of 11, 12, 21, 22.
//  38  the first digit of `material_ignited_type` 1 and the first digit of
//      `material_ignited_form` 1.
//  39  the first digit of `material_ignited_type` 2 and the first digit of
//      `material_ignited_form` 1.
//  40  `extinguishment_method` 1 and `action_taken` 1.
//  41  `situation_found` 11 and `level_of_origin` 7.
//   6  `fire_service_injuries` + `fire_service_fatalities` + `other_injuries`
//      + `other_fatalities` above `civilian_report_count` +
//      `fire_service_report_count`.
std::vector<int> incident_problems(const IncidentMasterRecord& incident);

}  // namespace firedesk
