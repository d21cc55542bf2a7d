/*
 * Walks the incident index once, decodes each record and decides whether the report is carried
 * forward, passed over, handed to the transaction step or edited. An edited report goes through
 * the exposure sequence, its own checks and its casualty reports, and each problem goes to the
 * listing. The listing also holds the shared error state: building() consults it before each
 * file-building step, so the order of checks and steps decides what is still built.
 */
#include "reports/incident_edit.h"

#include <variant>

#include "reports/casualty_checks.h"
#include "reports/edit_listing.h"
#include "reports/incident_checks.h"

namespace firedesk {

namespace {

// The leading characters of a report number that all exposures of one incident share.
constexpr std::size_t INCIDENT_NUMBER_LENGTH = 6;
constexpr int AMBULANCE_SITUATION = 32;

class IncidentEdit {
 public:
  IncidentEdit(const WorkingFileImages& files, const EditRun& run, Printer& printer, MonthEndSteps* steps)
      : files_(files),
        run_(run),
        steps_(run.mode == EditMode::month_end ? steps : nullptr),
        listing_(printer, run.mode, run.department_name, run.month_end_date) {}

  bool run() {
    const WorkingFileImage& incidents = files_.incidents;
    IncidentMasterRecord incident;
    // Entries are numbered from 1, and the index order matters: the sequence check relies on the
    // reports of an incident following one another.
    for (std::uint32_t entry = 1; entry <= incidents.index.entry_count(); ++entry) {
      const std::string_view record = incidents.records.required_record(incidents.index.entry(entry).record_number);
      decode_incident_record(record, incident);
      take(incident, record);
    }
    listing_.end_listing();
    return listing_.errors_detected();
  }

 private:
  // Month-end files are built only while the run can still keep them.
  MonthEndSteps* building() const { return listing_.errors_detected() ? nullptr : steps_; }

  void take(const IncidentMasterRecord& incident, std::string_view record) {
    // Tested first, so a later-dated ambulance, change or delete report is carried forward too.
    // With a month end of 860331, a report of 860402 leaves here and one of 860331 goes on.
    if (incident_date_number(incident) > run_.month_end_date) {
      if (MonthEndSteps* steps = building()) steps->carry_forward_incident(incident, record);
      return;
    }
    if (run_.mode == EditMode::month_end && incident.situation_found.value() == AMBULANCE_SITUATION &&
        run_.submit_ambulance_reports == 'N') {
      return;
    }
    if (is_change_or_delete(incident.status_mark)) {
      if (MonthEndSteps* steps = building()) steps->transaction_step(incident);
      return;
    }
    edit(incident, record);
  }

  void edit(const IncidentMasterRecord& incident, std::string_view record) {
    listing_.begin_report(incident.report_number);
    check_exposure_sequence(incident);
    for (int code : incident_problems(incident)) listing_.report_problem(code);

    // Asked only after the incident's own checks, so a report that has just raised a problem is
    // not built.
    MonthEndSteps* steps = building();
    if (steps != nullptr) steps->build_month_files(incident, record);
    CasualtyTallies tallies;
    // Mutual aid given needs no casualty reports, and the month-end run
    // that is still building does not read them; otherwise the summary
    // values are compared with the reports found.
    if (steps == nullptr || incident.mutual_aid != 'G') check_casualty_reports(incident, tallies, steps != nullptr);
    for (int code : tally_problems(incident, tallies, run_.mode)) listing_.report_problem(code);
  }

  void check_exposure_sequence(const IncidentMasterRecord& incident) {
    const std::string_view incident_number = std::string_view(incident.report_number).substr(0, INCIDENT_NUMBER_LENGTH);
    if (incident_number != previous_incident_number_) {
      // The first report seen of an incident must be exposure 0. Whatever it holds, the next one
      // is expected to be 1.
      if (incident.exposure_number != 0) listing_.report_problem(15);
      previous_incident_number_ = incident_number;
      expected_exposure_ = 1;
    } else {
      if (incident.exposure_number != expected_exposure_) listing_.report_problem(1);
      // Counts reports instead of following the number found: for exposures 0, 1, 3, 4 both 3 and
      // 4 are reported, against an expected 2 and 3.
      ++expected_exposure_;
    }
  }

  // Casualty numbers 1 to the number of reports announced, looked up among
  // the civilian casualties first and then the fire service casualties.
  void check_casualty_reports(const IncidentMasterRecord& incident, CasualtyTallies& tallies, bool copying) {
    const int reports = incident.civilian_report_count + incident.fire_service_report_count;
    for (int number = 1; number <= reports; ++number) {
      CasualtyReport report = find_casualty_report(files_, incident.report_number, number);
      if (auto* casualty = std::get_if<CivilianCasualtyRecord>(&report)) {
        for (int code : civilian_casualty_problems(incident, *casualty, tallies)) listing_.report_problem(code);
        // building() is asked again because the checks just made may have found a problem; the
        // casualty is then not copied, although its incident was.
        if (MonthEndSteps* steps = building(); steps != nullptr && copying) steps->civilian_casualty_checked(*casualty);
      } else if (const auto* fire_fighter = std::get_if<FireServiceCasualtyRecord>(&report)) {
        for (int code : fire_service_casualty_problems(incident, *fire_fighter, tallies)) {
          listing_.report_problem(code, fire_fighter->casualty_number);
        }
        if (MonthEndSteps* steps = building(); steps != nullptr && copying) {
          steps->fire_service_casualty_checked(*fire_fighter);
        }
      } else {
        // Neither kind of casualty report was found under this number, though the incident's
        // counts announce it.
        listing_.report_problem(8);
      }
    }
  }

  const WorkingFileImages& files_;
  const EditRun& run_;
  MonthEndSteps* steps_;
  EditListing listing_;
  // An owned copy, since the record it comes from is overwritten by the next entry.
  std::string previous_incident_number_;
  int expected_exposure_ = 0;
};

}  // namespace

bool run_incident_edit(const WorkingFileImages& files, const EditRun& run, Printer& printer, MonthEndSteps* steps) {
  return IncidentEdit(files, run, printer, steps).run();
}

}  // namespace firedesk
