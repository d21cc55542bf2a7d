#pragma once

#include <string>
#include <string_view>

#include "foundation/printer.h"
#include "records/casualty_records.h"
#include "records/incident_master_record.h"
#include "records/master_information_record.h"
#include "records/working_file_images.h"
#include "reports/edit_mode.h"

namespace firedesk {

// The file-building steps of the month-end run, called by the edit at its
// points in the pass. Once the edit has found a problem the month-end files
// are going to be thrown away, so the edit calls none of these any more.
class MonthEndSteps {
 public:
  virtual ~MonthEndSteps() = default;
  // An incident dated after the month end, with its casualty reports and
  // comment pages, for the next month. `record` is the incident as read.
  virtual void carry_forward_incident(const IncidentMasterRecord& incident, std::string_view record) = 0;
  // A change or delete report of the month: its transfer lines only.
  virtual void transaction_step(const IncidentMasterRecord& incident) = 0;
  // A report of the month whose edit found nothing so far: its copy, its
  // comment pages and its own transfer lines.
  virtual void build_month_files(const IncidentMasterRecord& incident, std::string_view record) = 0;
  // A casualty report of an incident just built, after its checks; the
  // civilian one may be changed by its transfer lines before it is copied.
  virtual void civilian_casualty_checked(CivilianCasualtyRecord& casualty) = 0;
  virtual void fire_service_casualty_checked(const FireServiceCasualtyRecord& casualty) = 0;
};

struct EditRun {
  EditMode mode = EditMode::trial;
  int month_end_date = 0;  // yymmdd
  std::string department_name;
  // "N": the month-end run leaves ambulance incidents (situation found 32)
  // out, since the state does not take them.
  char submit_ambulance_reports = 'Y';
};

// Edits every incident of the working files in the order of their index
// (report number), prints the problems on the listing and returns whether
// any was found. An incident dated after the month end is not edited (the
// month-end run carries it forward); the month-end run also passes over
// ambulance incidents the state does not take, and hands change and delete
// reports to the transaction step instead of editing them. `steps` is used
// by the month-end run only.
bool run_incident_edit(const WorkingFileImages& files, const EditRun& run, Printer& printer, MonthEndSteps* steps);

}  // namespace firedesk
