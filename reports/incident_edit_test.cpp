/*
 * Runs the incident edit over small months built in memory and compares the text it prints. Each
 * test fills a TestMonth with records, passes it to listing_of and checks either the exact page
 * text or, through problems_listed, the pairs of report number and problem number. Most tests run
 * the same month in both modes, because the trial and month-end runs differ in page layout, in the
 * reports they select and in the order of some problems. The last test swaps the text for a
 * recorder of the month-end callbacks.
 */
#include "reports/incident_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text.h"
#include "reports/edit_problems.h"
#include "reports/edit_test_month.h"

namespace firedesk {
namespace {

using testing::test_civilian;
using testing::test_incident;
using testing::TestMonth;

// A yymmdd number, the same form as the incident dates it is compared with. The heading prints it
// as 03-31-86.
constexpr int MARCH_END = 860331;
// The trailing blanks belong to the value: the heading prints them before its title, so trimming
// them here would shift the expected text.
const std::string DEPARTMENT = "SPRINGFIELD FIRE DEPARTMENT   ";

// Runs one edit over the month and returns everything printed. The sink and printer are new for
// each call, so page numbers start again and two calls can be compared. Without steps the run gets
// a null pointer, and ambulance reports are submitted unless the caller passes 'N'.
std::string listing_of(const TestMonth& month, EditMode mode, MonthEndSteps* steps = nullptr,
                       char submit_ambulance = 'Y') {
  StringPrintSink sink;
  Printer printer(sink);
  const EditRun run{mode, MARCH_END, DEPARTMENT, submit_ambulance};
  const WorkingFileImages files = month.images();
  const bool errors = run_incident_edit(files, run, printer, steps);
  // Checked in every test that comes through here: the edit reports errors exactly when it has
  // printed something, so a run without problems must leave the listing empty, with no heading
  // either.
  EXPECT_EQ(errors, !sink.output.empty());
  return sink.output;
}

using Problems = testing::ListedProblems;

Problems problems_listed(const std::string& listing) { return testing::listed_problems(listing); }

// The heading of page 1 without a form feed, since only the month-end run puts one before it.
// Later pages are made from this text by replacing the page number.
const std::string HEADING =
    DEPARTMENT + " INCIDENT REPORT EDIT      DATE 03-31-86 PAGE   1\n\nREPORT NUMBER\n" + "      SEVERITY  PROBLEM\n";

// Pins the paper handling of each mode around the same report. The month-end listing opens with a
// form feed line and closes with a blank line and another form feed; the trial listing starts
// directly with the heading and has no blank line before its closing form feed.
TEST(IncidentEditListing, OneProblemInEachRun) {
  TestMonth month;
  month.add(test_incident(124, 1));  // no exposure 0 in the month
  const std::string report = "\n   124-01\n      FATAL     EXPOSURE NUMBER NOT ZERO AND NO PRIMARY INCIDENT FOUND\n";
  EXPECT_EQ(listing_of(month, EditMode::month_end), "\f\n" + HEADING + report + "\n\f\n");
  EXPECT_EQ(listing_of(month, EditMode::trial), HEADING + report + "\f\n");
}

TEST(IncidentEditListing, ABreakAfterLine57PutsTheFormFeedBehindTheProblem) {
  // Seventeen reports of three lines each fill the page to line 56; the
  // eighteenth report's first problem passes 57, and its second problem
  // follows the new heading without the report number.
  TestMonth month;
  for (int number = 101; number <= 117; ++number) month.add(test_incident(number, 1));
  IncidentMasterRecord last = test_incident(118, 1);
  // Property use 419 together with complex 12 gives this report its second problem, the one that
  // has to land on the new page.
  last.fixed_property_use = CodeDigits<3>::of(419);
  last.complex = CodeDigits<2>::of(12);
  month.add(last);
  for (EditMode mode : {EditMode::month_end, EditMode::trial}) {
    const std::string listing = listing_of(month, mode);
    // The form feed stands directly behind the problem text instead of on a line of its own. The
    // replacement covers the eight characters of "PAGE   1", so the heading keeps its width.
    const std::string page_break =
        "   118-01\n      FATAL     EXPOSURE NUMBER NOT ZERO AND NO PRIMARY INCIDENT FOUND\f\n" +
        std::string(HEADING).replace(HEADING.find("PAGE   1"), 8, "PAGE   2") +
        "\n      SUSPECT   PROPERTY USED AS A 1 OR 2 FAMILY DWELLING AND COMPLEX NOT\n" + std::string(19, ' ') +
        "COMPATIBLE\n";
    EXPECT_NE(listing.find(page_break), std::string::npos) << listing;
    // The month-end listing begins with a form feed and a line feed, which puts the heading at
    // offset 2; the trial listing has it at offset 0.
    EXPECT_EQ(listing.find(HEADING), mode == EditMode::trial ? 0U : 2U);
  }
}

TEST(IncidentEdit, ExposuresOfAnIncidentMustFollowOnFromZero) {
  TestMonth month;
  // Three incidents, one for each outcome: 123 has 0 and 1 but jumps to 3, which is problem 1; 124
  // has no exposure 0, which is problem 15; 125 runs 0, 1 and passes. The first pair is spelled
  // out so that the type of the list can be deduced from it.
  for (auto [number, exposure] : {std::pair{123, 0}, {123, 1}, {123, 3}, {124, 1}, {125, 0}, {125, 1}}) {
    month.add(test_incident(number, exposure));
  }
  EXPECT_EQ(problems_listed(listing_of(month, EditMode::trial)), (Problems{{"123-03", 1}, {"124-01", 15}}));
}

TEST(IncidentEdit, SelectsTheReportsEachRunEdits) {
  // Each report carries a problem (no exposure 0), so whether it is listed
  // shows whether it was edited.
  TestMonth month;
  month.add(test_incident(1, 1, "860331"));
  month.add(test_incident(2, 1, "860401"));  // after the month end
  IncidentMasterRecord ambulance = test_incident(3, 1);
  ambulance.situation_found = CodeDigits<2>::of(32);
  month.add(ambulance);
  IncidentMasterRecord change = test_incident(4, 1);
  change.status_mark = STATUS_CHANGE;
  month.add(change);
  IncidentMasterRecord deletion = test_incident(5, 1);
  deletion.status_mark = STATUS_DELETE;
  month.add(deletion);
  IncidentMasterRecord deleted = test_incident(6, 1);
  deleted.status_mark = STATUS_DELETED;  // still edited until the file is compacted
  month.add(deleted);

  // Reports 2, 4 and 5 are missing from both lists: one is dated after the month end, the others
  // are marked for change and deletion.
  const Problems with_ambulance{{"1-01", 15}, {"3-01", 15}, {"6-01", 15}};
  const Problems without_ambulance{{"1-01", 15}, {"6-01", 15}};
  // The trial run lists the ambulance report in spite of the 'N'; the month-end runs below show
  // that the answer counts there.
  EXPECT_EQ(problems_listed(listing_of(month, EditMode::trial, nullptr, 'N')), with_ambulance);
  EXPECT_EQ(problems_listed(listing_of(month, EditMode::month_end, nullptr, 'Y')), with_ambulance);
  EXPECT_EQ(problems_listed(listing_of(month, EditMode::month_end, nullptr, 'N')), without_ambulance);
}

TEST(IncidentEdit, CasualtyReportsAreFoundByNumberInEitherFile) {
  TestMonth month;
  // Two injuries are counted but a single civilian report is on file, and the two report counts
  // together call for a second casualty report that the month does not hold. Both modes must list
  // the same two problems in the same order.
  IncidentMasterRecord incident = test_incident(10);
  incident.civilian_report_count = 1;
  incident.fire_service_report_count = 1;
  incident.other_injuries = 2;  // one report of an injury, and 002 is missing
  month.add(incident);
  month.add(test_civilian(incident, 1));
  for (EditMode mode : {EditMode::trial, EditMode::month_end}) {
    EXPECT_EQ(problems_listed(listing_of(month, mode)), (Problems{{"10-00", 8}, {"10-00", 12}}));
  }
}

TEST(IncidentEdit, TallyComparisonOrderDiffersBetweenRuns) {
  TestMonth month;
  IncidentMasterRecord incident = test_incident(11);
  incident.fire_service_injuries = 1;
  incident.other_injuries = 1;
  month.add(incident);
  // The vectors compare in order, so this catches a swap: the month-end run gives 10 before 12 and
  // the trial run 12 before 10, from the same incident with two injuries and no casualty reports.
  EXPECT_EQ(problems_listed(listing_of(month, EditMode::month_end)),
            (Problems{{"11-00", 6}, {"11-00", 10}, {"11-00", 12}}));
  EXPECT_EQ(problems_listed(listing_of(month, EditMode::trial)),
            (Problems{{"11-00", 6}, {"11-00", 12}, {"11-00", 10}}));
}

TEST(IncidentEdit, MutualAidGivenWithCasualtyReportsIsAWarningInBothRuns) {
  // The warning comes before the month-end run would skip the casualty
  // reports of an aid-given incident, so both runs read them and agree.
  TestMonth month;
  // The one civilian report matches both the report count and the injury count, so nothing but the
  // mutual aid warning, problem 5, can appear.
  IncidentMasterRecord incident = test_incident(12);
  incident.mutual_aid = 'G';
  incident.civilian_report_count = 1;
  incident.other_injuries = 1;
  month.add(incident);
  month.add(test_civilian(incident, 1));
  for (EditMode mode : {EditMode::trial, EditMode::month_end}) {
    EXPECT_EQ(problems_listed(listing_of(month, mode)), (Problems{{"12-00", 5}}));
  }
}

// Writes down each callback as a word and the key of its record, in the order of the calls. Keys
// appear as stored: incident 1 with exposure 00 is "1     00", and its first casualty adds 001 to
// that.
class RecordingSteps : public MonthEndSteps {
 public:
  void carry_forward_incident(const IncidentMasterRecord& incident, std::string_view) override {
    calls.push_back("carry " + incident.report_number);
  }
  void transaction_step(const IncidentMasterRecord& incident) override {
    calls.push_back("transaction " + incident.report_number);
  }
  void build_month_files(const IncidentMasterRecord& incident, std::string_view) override {
    calls.push_back("build " + incident.report_number);
  }
  void civilian_casualty_checked(CivilianCasualtyRecord& casualty) override {
    calls.push_back("civilian " + casualty.casualty_key);
  }
  void fire_service_casualty_checked(const FireServiceCasualtyRecord& casualty) override {
    calls.push_back("fire service " + casualty.casualty_key);
  }
  std::vector<std::string> calls;
};

TEST(IncidentEdit, MonthEndStepsStopAtTheFirstProblem) {
  TestMonth month;
  IncidentMasterRecord first = test_incident(1);
  first.civilian_report_count = 1;
  first.other_injuries = 1;
  month.add(first);
  month.add(test_civilian(first, 1));
  month.add(test_incident(2, 0, "860401"));
  IncidentMasterRecord deletion = test_incident(3);
  deletion.status_mark = STATUS_DELETE;
  month.add(deletion);
  IncidentMasterRecord aid = test_incident(4);
  aid.mutual_aid = 'G';
  month.add(aid);
  month.add(test_incident(5, 1));  // the first problem: not built
  // These three would be an ordinary incident, one dated after the month end and one marked for
  // change. Coming after the problem in report 5, none of them may leave a call.
  month.add(test_incident(6));
  month.add(test_incident(7, 0, "860401"));
  IncidentMasterRecord change = test_incident(8);
  change.status_mark = STATUS_CHANGE;
  month.add(change);

  RecordingSteps steps;
  listing_of(month, EditMode::month_end, &steps);
  // Each kind of report shows its own step: the ordinary incident is built before its casualty is
  // handed over, the April one is carried forward, the deletion becomes a transaction, and the
  // aid-given one is still built.
  EXPECT_EQ(steps.calls, (std::vector<std::string>{"build 1     00", "civilian 1     00001", "carry 2     00",
                                                   "transaction 3     00", "build 4     00"}));
  RecordingSteps unused;
  // Steps are passed to the trial run as well, to show that it leaves them alone.
  listing_of(month, EditMode::trial, &unused);
  EXPECT_TRUE(unused.calls.empty());
}

}  // namespace
}  // namespace firedesk
