/*
 * Writes the month end's output as the incident edit calls it report by report: records copied
 * into the month's tables, records carried into the next month's tables, and transfer lines.
 * begin_report sets the key and transaction code that the casualty lines are written with. The two
 * casualty_checked steps don't set them, so they must follow build_month_files of the report they
 * belong to, before another report begins. Carrying a report forward touches neither and writes no
 * lines.
 */
#include "reports/month_end_build.h"

#include <variant>

namespace firedesk {

namespace {

// Casualty numbers have three digits.
constexpr int LAST_CASUALTY_NUMBER = 999;

// The slots that month() and carried() are asked for. Comments stand between the two casualty
// files, an order the first four entry counts share.
enum WorkingFileSlot : std::size_t {
  incidents = 0,
  civilian_casualties = 1,
  comments = 2,
  fire_service_casualties = 3
};

}  // namespace

// Files and output are held by reference and must outlive this object; the department id is
// copied.
MonthEndBuild::MonthEndBuild(const WorkingFileImages& files, MonthEndOutput& output,
                             std::string_view fire_department_id)
    : files_(files), output_(output), fire_department_id_(fire_department_id) {}

void MonthEndBuild::carry_forward_incident(const IncidentMasterRecord& incident, std::string_view record) {
  output_.carried(incidents).append(record, incident.report_number);
  // A count only decides whether to look. copy_related then takes what the index scan finds, be it
  // more or fewer than the count says.
  if (incident.civilian_report_count != 0) {
    copy_related(files_.civilian_casualties, incident.report_number, output_.carried(civilian_casualties));
  }
  if (incident.fire_service_report_count != 0) {
    copy_related(files_.fire_service_casualties, incident.report_number, output_.carried(fire_service_casualties));
  }
  if (incident.comment_page_count != 0) {
    copy_related(files_.comments, incident.report_number, output_.carried(comments));
  }
}

void MonthEndBuild::transaction_step(const IncidentMasterRecord& incident) {
  begin_report(incident);
  write_report_lines(incident);
  const int reports = incident.civilian_report_count + incident.fire_service_report_count;
  if (!report_transfers_casualties(incident) || reports == 0) return;
  int found_reports = 0;
  for (int number = 1; number <= LAST_CASUALTY_NUMBER && found_reports < reports; ++number) {
    // A local copy: the blanks write_civilian_lines may put into it go out in the lines and are
    // then dropped, as no copy is made for the month here.
    CasualtyReport report = find_casualty_report(files_, incident.report_number, number);
    if (auto* casualty = std::get_if<CivilianCasualtyRecord>(&report)) {
      write_civilian_lines(*casualty);
      ++found_reports;
    } else if (const auto* fire_fighter = std::get_if<FireServiceCasualtyRecord>(&report)) {
      write_fire_service_lines(*fire_fighter);
      ++found_reports;
    }
  }
}

void MonthEndBuild::build_month_files(const IncidentMasterRecord& incident, std::string_view record) {
  output_.month(incidents).append(record, incident.report_number);
  if (incident.comment_page_count != 0) copy_related(files_.comments, incident.report_number, output_.month(comments));
  // Also sets the key and code for the casualties of this report that are checked next.
  begin_report(incident);
  write_report_lines(incident);
}

void MonthEndBuild::civilian_casualty_checked(CivilianCasualtyRecord& casualty) {
  // Must come before the encoding, because it changes casualty through the reference: a birth
  // month of "00" is two blanks by the time the copy is made.
  write_civilian_lines(casualty);
  output_.month(civilian_casualties).append(encode_civilian_casualty(casualty), casualty.casualty_key);
}

void MonthEndBuild::fire_service_casualty_checked(const FireServiceCasualtyRecord& casualty) {
  write_fire_service_lines(casualty);
  output_.month(fire_service_casualties).append(encode_fire_service_casualty(casualty), casualty.casualty_key);
}

// The code is blank for a new report, '1' for a delete and '2' for a change.
void MonthEndBuild::begin_report(const IncidentMasterRecord& incident) {
  key_ = transfer_key(fire_department_id_, incident.report_number);
  code_ = transaction_code(incident.status_mark);
}

void MonthEndBuild::write_report_lines(const IncidentMasterRecord& incident) {
  send_report_transfer_lines(incident, key_, line_,
                             [this](const TransferLine& line) { output_.write_transfer_line(line); });
}

void MonthEndBuild::write_civilian_lines(CivilianCasualtyRecord& casualty) {
  output_.write_transfer_line(civilian_person_transfer_line(casualty, key_, code_));
  output_.write_transfer_line(civilian_details_transfer_line(casualty, key_, code_));
}

void MonthEndBuild::write_fire_service_lines(const FireServiceCasualtyRecord& casualty) {
  output_.write_transfer_line(fire_service_injury_transfer_line(casualty, key_, code_));
  output_.write_transfer_line(protective_equipment_transfer_line(casualty, key_, code_));
}

// The records of the report in a casualty or comment file, found as a scan of
// its index from the first entry finds them, copied as read with their keys.
void MonthEndBuild::copy_related(const WorkingFileImage& source, std::string_view report_number,
                                 MonthEndTable& target) {
  // Records are appended in index order and numbered anew in the target, so their old record
  // numbers are not kept. Comment page 1, stored after page 2 in the source, becomes the first
  // record of the copy.
  for (std::uint32_t entry_number : source.index.scan(report_number)) {
    const IndexEntry entry = source.index.entry(entry_number);
    target.append(source.records.required_record(entry.record_number), entry.key);
  }
}

}  // namespace firedesk
