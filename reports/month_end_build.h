#pragma once

#include <string>
#include <string_view>

#include "records/working_file_images.h"
#include "reports/incident_edit.h"
#include "reports/month_end_output.h"

namespace firedesk {

// The month-end run's file building: the month's copies of the reports it
// edits, the records carried to the next month and the NFIRS transfer
// lines, all written into `output`.
class MonthEndBuild : public MonthEndSteps {
 public:
  MonthEndBuild(const WorkingFileImages& files, MonthEndOutput& output, std::string_view fire_department_id);

  // The incident as read, then its civilian casualty reports, fire service
  // casualty reports and comment pages, each as read.
  void carry_forward_incident(const IncidentMasterRecord& incident, std::string_view record) override;
  // A delete report sends line 10 only; a change report sends the lines of
  // a new report, its casualty reports found by number (a number without a
  // report is passed over, and the search gives up after number 999).
  void transaction_step(const IncidentMasterRecord& incident) override;
  // The incident as read, its comment pages as read, and its lines.
  void build_month_files(const IncidentMasterRecord& incident, std::string_view record) override;
  // Lines 50 and 51, then the copy, which carries the blanks that line 50
  // put in place of a birth month or year of "00".
  void civilian_casualty_checked(CivilianCasualtyRecord& casualty) override;
  void fire_service_casualty_checked(const FireServiceCasualtyRecord& casualty) override;

 private:
  void begin_report(const IncidentMasterRecord& incident);
  void write_report_lines(const IncidentMasterRecord& incident);
  void write_civilian_lines(CivilianCasualtyRecord& casualty);
  void write_fire_service_lines(const FireServiceCasualtyRecord& casualty);
  void copy_related(const WorkingFileImage& source, std::string_view report_number, MonthEndTable& target);

  const WorkingFileImages& files_;
  MonthEndOutput& output_;
  std::string fire_department_id_;
  // The report whose lines are being written.
  std::string key_;
  char code_ = ' ';
  // Each line of a report is built here in turn, in the storage of the one
  // before.
  TransferLine line_;
};

}  // namespace firedesk
