/*
 * Generates sample months from fixed seeds and checks the result from outside, through the
 * incident edit and by walking the reports for numbering, order, mix and codes. For the edit, a
 * request goes through generate_sample_month into a TestMonth, whose file images run_incident_edit
 * reads, and the problems are then picked out of the printed listing. Because the seeds are fixed,
 * a changed random draw in the generator can shift the counts that are compared with thresholds
 * here.
 */
#include "tools/sample_month.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "foundation/printer.h"
#include "records/code_list.h"
#include "records/code_table_keys.h"
#include "reports/edit_test_month.h"
#include "reports/incident_edit.h"
#include "tools/builtin_code_list.h"
#include "tools/sample_calendar.h"

namespace firedesk {
namespace {

// The problems the incident edit finds in the month, as (report number as
// printed, problem code). Both runs must find the same.
using Problems = testing::ListedProblems;

// Edits the same images twice, so a difference between the two runs comes from the mode and not
// from the input. Comment pages are not loaded, so they have no part in the result.
Problems edit_problems(const SampleMonth& month, int month_end_date) {
  testing::TestMonth files;
  for (const auto& incident : month.incidents) files.add(incident);
  for (const auto& casualty : month.civilian_casualties) files.add(casualty);
  for (const auto& casualty : month.fire_service_casualties) files.add(casualty);
  const WorkingFileImages images = files.images();
  Problems found[2];
  for (EditMode mode : {EditMode::trial, EditMode::month_end}) {
    StringPrintSink sink;
    Printer printer(sink);
    run_incident_edit(images, EditRun{mode, month_end_date, "SAMPLE", 'Y'}, printer, nullptr);
    // The comparison serves as the index: the trial run lands in found[1] and the month-end run in
    // found[0]. Their sizes are compared below, and callers get the trial list.
    found[mode == EditMode::trial] = testing::listed_problems(sink.output);
  }
  EXPECT_EQ(found[0].size(), found[1].size());
  return found[1];
}

// Packs the date as year, month, day in one int so that dates compare as numbers: month 2 of year
// 88 gives 880000 + 200 + 29 = 880229.
int month_end(const SampleRequest& request) {
  return request.year * 10000 + request.month * 100 + days_in_month(request.month, request.year);
}

// The default numbering starts new incidents at 1001 with no report number taken, and
// ambulance_calls_edited keeps its default of true.
SampleMonth sample(int month, int year, int incidents, std::uint64_t seed, int problems = 0) {
  return generate_sample_month({month, year, incidents, seed, problems}, SampleNumbering{});
}

// --- the tests ---------------------------------------------------------

TEST(SampleMonth, PassesTheIncidentEditWithoutAProblem) {
  // The values are month, year, incidents, seed and problems. The rows take in a leap February, a
  // December whose next month lies in another year, and a month of one incident.
  const SampleRequest requests[] = {
      {3, 86, 3000, 1, 0}, {2, 88, 2000, 7, 0}, {12, 89, 1500, 42, 0}, {7, 85, 40, 3, 0}, {1, 90, 1, 9, 0}};
  for (const SampleRequest& request : requests) {
    const SampleMonth month = generate_sample_month(request, {});
    // Exposures, change reports and delete reports stand in the same vector, so they count toward
    // the number asked for and do not come on top of it.
    EXPECT_EQ(month.incidents.size(), static_cast<std::size_t>(request.incidents));
    EXPECT_EQ(edit_problems(month, month_end(request)), Problems{}) << request.month << '/' << request.year;
  }
}

TEST(SampleMonth, GivesEachOfTheProblemsAskedForToADifferentReport) {
  const SampleRequest request{5, 87, 400, 11, 7};
  const SampleMonth month = generate_sample_month(request, {});
  const Problems problems = edit_problems(month, month_end(request));
  ASSERT_EQ(problems.size(), 7u);
  // The set drops repeats, so seven entries prove that no report got two problems; the multiset
  // keeps repeats, so doubled codes stay visible.
  std::set<std::string> reports;
  std::multiset<int> codes;
  for (const auto& [report, code] : problems) {
    reports.insert(report);
    codes.insert(code);
  }
  EXPECT_EQ(reports.size(), 7u);
  // Five kinds of problem are dealt out in turn, so seven problems take kinds 0 1 2 3 4 0 1 and
  // two codes appear twice. Changing the number or order of the kinds changes this list.
  EXPECT_EQ(codes, (std::multiset<int>{8, 23, 23, 27, 27, 35, 40}));
}

TEST(SampleMonth, RefusesMoreProblemsOrIncidentsThanItCanMake) {
  // A report takes one problem at most, so three incidents can never hold four.
  EXPECT_THROW(sample(5, 87, 3, 1, 4), std::invalid_argument);
  SampleNumbering late;
  // From 999990 to 999999 ten six-digit numbers are left, so ten incidents are just accepted and
  // eleven are refused.
  late.first_incident_number = 999990;
  EXPECT_THROW(generate_sample_month({5, 87, 11, 1, 0}, late), std::invalid_argument);
  EXPECT_EQ(generate_sample_month({5, 87, 10, 1, 0}, late).incidents.size(), 10u);
  EXPECT_THROW(sample(13, 87, 10, 1), std::invalid_argument);
}

TEST(SampleMonth, TheSameRequestGivesTheSameMonth) {
  const SampleMonth one = sample(3, 86, 500, 5);
  const SampleMonth again = sample(3, 86, 500, 5);
  EXPECT_EQ(one.incidents, again.incidents);
  EXPECT_EQ(one.civilian_casualties, again.civilian_casualties);
  EXPECT_EQ(one.fire_service_casualties, again.fire_service_casualties);
  EXPECT_EQ(one.comment_pages, again.comment_pages);
  // Without this check, the equalities above would also hold for a generator that ignored its
  // seed.
  EXPECT_NE(one.incidents, sample(3, 86, 500, 6).incidents);
}

TEST(SampleMonth, HasTheMixOfADepartmentsMonth) {
  const SampleRequest request{3, 86, 5000, 1, 0};
  const SampleMonth month = generate_sample_month(request, {});
  std::map<int, int> situations;
  int exposures = 0, changes = 0, deletes = 0, next_month = 0, fires_with_losses = 0, mutual_aid = 0;
  for (const auto& incident : month.incidents) {
    if (incident.status_mark == STATUS_CHANGE) ++changes;
    if (incident.status_mark == STATUS_DELETE) ++deletes;
    // Change and delete reports are counted and then left out, so the tallies below cover ordinary
    // reports alone.
    if (incident.status_mark != STATUS_ORDINARY) continue;
    ++situations[incident.situation_found.value()];
    if (incident.exposure_number > 0) ++exposures;
    if (incident_date_number(incident) > month_end(request)) ++next_month;
    // The leading digit 1 takes in situations such as 11 to 15; a fire with a loss of zero is not
    // counted.
    if (incident.situation_found.digit(0) == 1 && digits_value(incident.estimated_dollar_loss) > 0) {
      ++fires_with_losses;
    }
    if (incident.mutual_aid != ' ') ++mutual_aid;
  }
  EXPECT_GT(situations[32], 2000);  // mostly medical calls
  int false_calls = 0, service_calls = 0;
  for (const auto& [code, count] : situations) {
    // Integer division keeps the tens digit: 73 / 10 is 7, so 70 to 79 add to the false calls and
    // 50 to 59 to the service calls.
    if (code / 10 == 7) false_calls += count;
    if (code / 10 == 5) service_calls += count;
  }
  EXPECT_GT(false_calls, 400);
  EXPECT_GT(service_calls, 250);
  // A situation that never occurred is inserted by operator[] with a count of 0, so it fails the
  // threshold like one that is too rare.
  for (int fire : {11, 12, 13, 14, 15}) EXPECT_GT(situations[fire], 50) << fire;
  EXPECT_GT(exposures, 20);
  EXPECT_GT(changes, 50);
  EXPECT_GT(deletes, 50);
  EXPECT_GT(next_month, 100);
  EXPECT_GT(fires_with_losses, 500);
  EXPECT_GT(mutual_aid, 10);
  EXPECT_GT(month.civilian_casualties.size(), 20u);
  EXPECT_GT(month.fire_service_casualties.size(), 5u);
  EXPECT_GT(month.comment_pages.size(), 100u);
}

TEST(SampleMonth, AlarmsFollowEachOtherAndNumbersRunOn) {
  SampleNumbering numbering;
  numbering.first_incident_number = 2001;
  // A key is the incident number filled with blanks to six characters, then two digits for the
  // exposure. Both numbers lie just below 2001, in the range that change and delete reports draw
  // from.
  numbering.existing_report_numbers = {"1990  00", "1995  00"};
  const SampleMonth month = generate_sample_month({3, 86, 2000, 1, 0}, numbering);
  long previous_moment = 0;
  int expected_number = 2001;
  std::set<std::string> keys;
  for (const auto& incident : month.incidents) {
    EXPECT_TRUE(keys.insert(incident.report_number).second) << incident.report_number;
    const int number = incident_number_of(incident.report_number);
    if (is_change_or_delete(incident.status_mark)) {
      // About an incident of the month before, keyed earlier.
      EXPECT_LT(number, 2001);
      EXPECT_EQ(numbering.existing_report_numbers.count(incident.report_number), 0u);
      EXPECT_EQ(incident.incident_month, "02");
      // Leaving here keeps the earlier month's dates and numbers out of the running checks below,
      // which they would break.
      continue;
    }
    if (incident.exposure_number == 0) {
      // An exposure leaves expected_number where it is; a report without one must carry exactly
      // the next number, so a gap or a repeat fails.
      EXPECT_EQ(number, expected_number++);
    }
    // The date fills the upper digits, so a later day outranks a later time: 860301 with alarm
    // time 930 gives 8603010930. Equal moments pass.
    const long moment = static_cast<long>(incident_date_number(incident)) * 10000 + incident.alarm_time;
    EXPECT_GE(moment, previous_moment) << incident.report_number;
    previous_moment = moment;
  }
}

TEST(SampleMonth, UsesOnlyCodesTheBuiltInListDescribes) {
  std::map<std::string, CodeDescriptionRecord> records;
  // Indexes the records by table key, so each code below needs one lookup instead of a search
  // through the list.
  for (auto& record : build_code_description_records(parse_code_list(builtin_code_list()))) {
    records[record.code_table_key] = record;
  }
  // A code passes if it is all zeros, or if its table record exists and holds a description that
  // is not empty. The check against end() must come first, because record->second is read after
  // it.
  const auto described = [&](std::string_view base_key, const std::string& code) {
    if (code.find_first_not_of('0') == std::string::npos) return true;  // not coded
    const auto record = records.find(code_table_key_for(base_key, code));
    return record != records.end() && !find_code_in_record(record->second, code, static_cast<int>(code.size())).empty();
  };
  const SampleMonth month = sample(3, 86, 5000, 2);
  for (const auto& r : month.incidents) {
    // Each pair joins the base key of a code table with the field coded from it; a wrong key would
    // test the code against another table.
    const std::pair<const char*, std::string> fields[] = {
        {"1052100", r.situation_found.text()},       {"1061100", r.action_taken.text()},
        {"1091000", r.fixed_property_use.text()},    {"1123100", r.ignition_factor.text()},
        {"1051100", r.alarm_method.text()},          {"1085100", r.complex.text()},
        {"1092100", r.mobile_property_type.text()},  {"1101100", r.area_of_origin.text()},
        {"1111100", r.equipment_involved.text()},    {"1112100", r.heat_of_ignition_form.text()},
        {"1121100", r.material_ignited_type.text()}, {"1122100", r.material_ignited_form.text()},
        {"1181100", r.extinguishment_method.text()}, {"1102100", r.level_of_origin.text()},
    };
    for (const auto& [base_key, code] : fields) EXPECT_TRUE(described(base_key, code)) << base_key << ' ' << code;
  }
  for (const auto& c : month.civilian_casualties) {
    // Only the first element spells out the pair type; the element type is deduced from it, so it
    // must stay if the list is reordered.
    for (const auto& [base_key, code] : {std::pair<const char*, std::string>{"2042100", c.location_at_ignition.text()},
                                         {"2043100", c.condition_before_injury.text()},
                                         {"2051100", c.condition_preventing_escape.text()},
                                         {"2052100", c.activity_at_time.text()},
                                         {"2061100", c.nature_of_injury.text()},
                                         {"2062100", c.body_part_injured.text()},
                                         {"2063100", c.disposition.text()}}) {
      EXPECT_TRUE(described(base_key, code)) << base_key << ' ' << code;
    }
  }
  // The injury grades of a fire fighter's case severity (1 to 4) are not in
  // the list; the protective equipment codes are.
  for (const auto& c : month.fire_service_casualties) {
    EXPECT_TRUE(described("3080100", c.coat_worn.text()));
    EXPECT_TRUE(described("3130300", c.breathing_apparatus_problem.text()));
    EXPECT_TRUE(described("3150300", c.special_equipment_problem.text()));
  }
}

}  // namespace
}  // namespace firedesk
