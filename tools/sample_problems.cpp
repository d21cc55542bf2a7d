/*
 * Turns chosen reports of an edited-clean month into reports with one problem each.
 * give_sample_problems gathers the reports that can take a problem, draws the wanted number
 * without repeats, sorts them back into keyed order and deals the kinds out in rotation. The
 * incidents are changed in place, and only after the checks on the count have passed.
 */
#include "tools/sample_problems.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "tools/sample_causes.h"

namespace firedesk {

namespace {

// A report must be below this limit to be chosen, since casualty_report_missing adds one to its
// count: 8 may become 9, but 9 is passed over.
constexpr int MOST_CASUALTY_REPORTS_OF_A_KIND = 9;

// The order decides which kind the first, second and later chosen reports get, and which kinds
// repeat when the count is not a multiple of five.
constexpr std::array<SampleProblem, 5> PROBLEMS = {
    SampleProblem::dwelling_in_wrong_complex, SampleProblem::torch_without_torch_equipment,
    SampleProblem::exposure_heat_without_exposure, SampleProblem::self_extinguished_and_extinguished,
    SampleProblem::casualty_report_missing};

// The situation of an ambulance call, which the month-end edit passes over
// where ambulance reports are not sent to the state.
constexpr int AMBULANCE_SITUATION = 32;

// The kind is not known yet when a report is tested, so it must meet the conditions of all the
// kinds at once.
bool can_take_a_problem(const std::vector<IncidentMasterRecord>& incidents, std::size_t i, int month_end_date,
                        bool ambulance_calls_edited) {
  const IncidentMasterRecord& incident = incidents[i];
  const int situation = incident.situation_found.value();
  // Relies on exposures standing directly after their incident; the bounds test keeps the last
  // report from reading past the end.
  const bool exposures_follow = i + 1 < incidents.size() && incidents[i + 1].exposure_number > 0;
  return incident.status_mark == STATUS_ORDINARY && incident.exposure_number == 0 && !exposures_follow &&
         incident.mutual_aid == ' ' && situation != 14 && situation != 15 &&
         (ambulance_calls_edited || situation != AMBULANCE_SITUATION) &&
         incident.civilian_report_count < MOST_CASUALTY_REPORTS_OF_A_KIND &&
         incident_date_number(incident) <= month_end_date;
}

// Each problem changes only what it needs; the torch and the exposure heat
// clear the rest of the cause, which would otherwise add problems of its own.
void give(IncidentMasterRecord& incident, SampleProblem problem) {
  switch (problem) {
    case SampleProblem::dwelling_in_wrong_complex:
      incident.fixed_property_use = CodeDigits<3>::of(419);
      incident.complex = CodeDigits<2>::of(5);
      break;
    case SampleProblem::torch_without_torch_equipment:
      set_fire_cause(incident, {0, 43, 0, 0, 0});
      break;
    case SampleProblem::exposure_heat_without_exposure:
      set_fire_cause(incident, {0, 85, 0, 0, 0});
      break;
    case SampleProblem::self_extinguished_and_extinguished:
      incident.extinguishment_method = CodeDigits<1>::of(1);
      incident.action_taken = CodeDigits<1>::of(1);
      break;
    case SampleProblem::casualty_report_missing:
      // No casualty report is added to match, so the count is one higher than before while the
      // reports stay the same.
      incident.civilian_report_count += 1;
      break;
  }
}

}  // namespace

void give_sample_problems(std::vector<IncidentMasterRecord>& incidents, int count, int month_end_date,
                          bool ambulance_calls_edited, SampleRandom& random) {
  if (count < 0) throw std::invalid_argument("the number of problems cannot be negative");
  // Returns before a random number is drawn, so a month without problems leaves the generator's
  // state as it was.
  if (count == 0) return;
  std::vector<std::size_t> eligible;
  for (std::size_t i = 0; i < incidents.size(); ++i) {
    if (can_take_a_problem(incidents, i, month_end_date, ambulance_calls_edited)) eligible.push_back(i);
  }
  const auto wanted = static_cast<std::size_t>(count);
  if (wanted > eligible.size()) {
    throw std::invalid_argument("only " + std::to_string(eligible.size()) + " of the " +
                                std::to_string(incidents.size()) + " reports can be given a problem");
  }
  // A partial shuffle: step i swaps in one of the entries not yet fixed, so no index is drawn
  // twice. With 4 eligible and 2 wanted, the first draw is among 4 and the second among the
  // remaining 3.
  for (std::size_t i = 0; i < wanted; ++i) {
    std::swap(eligible[i], eligible[i + static_cast<std::size_t>(random.below(static_cast<int>(eligible.size() - i)))]);
  }
  eligible.resize(wanted);
  std::sort(eligible.begin(), eligible.end());
  for (std::size_t i = 0; i < eligible.size(); ++i) give(incidents[eligible[i]], PROBLEMS[i % PROBLEMS.size()]);
}

}  // namespace firedesk
