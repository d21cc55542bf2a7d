#include "reports/summary_work_build.h"

#include <optional>
#include <string_view>

#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/text.h"
#include "records/fixed_fields.h"
#include "records/report_indexes.h"
#include "reports/summary_incident_fields.h"

namespace firedesk {

namespace {

// The code table keys of the descriptions that each report's grouping code
// is printed with.
constexpr std::string_view SITUATION_TYPE_TABLE = "1052100";
constexpr std::string_view FIXED_PROPERTY_TABLE = "1091000";
constexpr std::string_view MOBILE_PROPERTY_TABLE = "1092100";
constexpr std::string_view AREA_OF_ORIGIN_TABLE = "1101100";
constexpr std::string_view LEVEL_OF_ORIGIN_TABLE = "1102100";
constexpr std::string_view EQUIPMENT_TABLE = "1111100";
constexpr std::string_view IGNITION_FACTOR_TABLE = "1123100";
constexpr std::string_view EXTINGUISHMENT_TABLE = "1181100";

constexpr int MUTUAL_AID_TABLE_KEY_WIDTH = 7;
constexpr int FIRE_SITUATION_DIGIT = 1;
// Fire service case severities 5 and above are deaths.
constexpr int FIRST_FATAL_CASE_SEVERITY = 5;

SummaryWorkRecord work_record(int report, std::string_view grouping_code, std::string_view table_key = {}) {
  SummaryWorkRecord record;
  record.summary_key = summary_key(report, grouping_code);
  record.table_key = std::string(table_key);
  return record;
}

// Reports 02, 05 and 06 time an incident from alarm to back in service.
SummaryWorkRecord in_service_record(int report, std::string_view grouping_code, const IncidentMasterRecord& incident,
                                    std::string_view table_key = {}) {
  SummaryWorkRecord record = work_record(report, grouping_code, table_key);
  record.work_amount = incident.in_service_time;
  record.work_value_1 = incident.alarm_time;
  return record;
}

SummaryWorkRecord loss_record(int report, std::string_view grouping_code, std::string_view table_key,
                              const IncidentMasterRecord& incident) {
  SummaryWorkRecord record = work_record(report, grouping_code, table_key);
  record.work_amount = digits_value(incident.estimated_dollar_loss);
  return record;
}

void append_fire_records(const IncidentMasterRecord& incident, std::vector<SummaryWorkRecord>& out) {
  const std::string situation = incident.situation_found.text();
  const std::string property = incident.fixed_property_use.text();
  const std::string area = incident.area_of_origin.text();
  out.push_back(work_record(REPORT_FIXED_PROPERTY_USE, property, FIXED_PROPERTY_TABLE));
  SummaryWorkRecord area_by_property =
      work_record(REPORT_AREA_OF_ORIGIN_BY_PROPERTY_USE, property + area, FIXED_PROPERTY_TABLE);
  area_by_property.second_table_key = std::string(AREA_OF_ORIGIN_TABLE);
  out.push_back(std::move(area_by_property));
  out.push_back(work_record(REPORT_LEVEL_OF_ORIGIN, incident.level_of_origin.text(), LEVEL_OF_ORIGIN_TABLE));
  out.push_back(work_record(REPORT_EQUIPMENT_INVOLVED, incident.equipment_involved.text(), EQUIPMENT_TABLE));
  out.push_back(work_record(REPORT_IGNITION_FACTOR, incident.ignition_factor.text(), IGNITION_FACTOR_TABLE));
  out.push_back(
      work_record(REPORT_EXTINGUISHMENT_METHOD, incident.extinguishment_method.text(), EXTINGUISHMENT_TABLE));
  out.push_back(loss_record(REPORT_LOSS_BY_SITUATION_TYPE, situation, SITUATION_TYPE_TABLE, incident));
  out.push_back(loss_record(REPORT_LOSS_BY_FIXED_PROPERTY, property, FIXED_PROPERTY_TABLE, incident));
  out.push_back(loss_record(REPORT_LOSS_BY_AREA_OF_ORIGIN, area, AREA_OF_ORIGIN_TABLE, incident));
  out.push_back(loss_record(REPORT_LOSS_BY_MOBILE_PROPERTY, incident.mobile_property_type.text(),
                            MOBILE_PROPERTY_TABLE, incident));
}

// The incident that a casualty belongs to, when it is in the incident index.
std::optional<std::string_view> casualty_incident(const WorkingFileImage& incidents, std::string_view report_number) {
  const IndexSearchResult found = incidents.index.find(incidents.search_count, report_number);
  if (!found.found) return std::nullopt;
  return incidents.records.required_record(found.record_number);
}

template <typename Casualty, typename Decode, typename ToWorkRecord>
void append_casualty_records(const WorkingFileImage& casualties, const WorkingFileImage& incidents,
                             int month_end_date, Decode decode, ToWorkRecord to_work_record, SummaryWork& work) {
  IncidentMasterRecord incident;
  for (std::uint32_t entry = 1; entry <= casualties.index.entry_count(); ++entry) {
    const Casualty casualty = decode(casualties.records.required_record(casualties.index.entry(entry).record_number));
    const std::optional<std::string_view> incident_bytes = casualty_incident(incidents, casualty.report_number);
    if (!incident_bytes) continue;
    decode_incident_summary_fields(*incident_bytes, incident);
    if (counts_in_summaries(incident, month_end_date)) append_work_record(work, to_work_record(casualty));
  }
}

}  // namespace

void append_work_record(SummaryWork& work, const SummaryWorkRecord& record) {
  if (work.record_count == INDEX_MAX_RECORD_NUMBER) {
    throw PlatformError(std::string(SUMMARY_WORK_FILE),
                        "the month gives more than 999999 work records, more than its index can number");
  }
  append_summary_work(work.work_records, record);
  ++work.record_count;
  append_index_entry(work.index_entries, record.summary_key, work.record_count, SUMMARY_WORK_INDEX_KEY_LENGTH);
}

bool counts_in_summaries(const IncidentMasterRecord& incident, int month_end_date) {
  return incident_date_number(incident) <= month_end_date && incident.exposure_number <= 0 &&
         !is_change_or_delete(incident.status_mark) && incident.status_mark != STATUS_DELETED;
}

void incident_work_records(const IncidentMasterRecord& incident, std::vector<SummaryWorkRecord>& out) {
  out.clear();
  const std::string situation = incident.situation_found.text();
  const std::string& district = incident.inspection_district;
  out.push_back(work_record(REPORT_SITUATION_TYPE, situation, SITUATION_TYPE_TABLE));
  out.push_back(in_service_record(REPORT_CALLS_PER_SHIFT, incident.shift, incident));
  SummaryWorkRecord response = work_record(REPORT_RESPONSE_TIME, district);
  response.work_amount = incident.arrival_time;
  response.work_value_1 = incident.alarm_time;
  out.push_back(std::move(response));
  // The district is padded so that the situation type always stands at the
  // same place of the key, whatever the district's length.
  out.push_back(work_record(REPORT_INCIDENTS_BY_DISTRICT, pad_right(district, 3) + situation, SITUATION_TYPE_TABLE));
  out.push_back(in_service_record(REPORT_OUT_OF_SERVICE_TIME, district, incident));
  if (incident.mutual_aid == 'G' || incident.mutual_aid == 'R') {
    out.push_back(in_service_record(REPORT_MUTUAL_AID, district, incident,
                                    pad_right(std::string(1, incident.mutual_aid), MUTUAL_AID_TABLE_KEY_WIDTH)));
  }
  if (incident.situation_found.digit(0) == FIRE_SITUATION_DIGIT) append_fire_records(incident, out);
}

SummaryWorkRecord civilian_casualty_work_record(const CivilianCasualtyRecord& casualty) {
  constexpr int OTHER_EMERGENCY_PERSON = 2;
  constexpr int CIVILIAN = 3;
  constexpr int INJURY = 1;
  constexpr int DEATH = 2;
  SummaryWorkRecord record = work_record(REPORT_CASUALTIES, "");
  if (casualty.affiliation == CIVILIAN && casualty.severity == INJURY) record.work_amount = 1;
  if (casualty.affiliation == CIVILIAN && casualty.severity == DEATH) record.work_value_1 = 1;
  if (casualty.affiliation == OTHER_EMERGENCY_PERSON && casualty.severity == INJURY) record.work_value_4 = 1;
  if (casualty.affiliation == OTHER_EMERGENCY_PERSON && casualty.severity == DEATH) record.work_value_5 = 1;
  return record;
}

SummaryWorkRecord fire_service_casualty_work_record(const FireServiceCasualtyRecord& casualty) {
  SummaryWorkRecord record = work_record(REPORT_CASUALTIES, "");
  if (casualty.case_severity.value() < FIRST_FATAL_CASE_SEVERITY) {
    record.work_value_2 = 1;
  } else {
    record.work_value_3 = 1;
  }
  return record;
}

SummaryWork build_summary_work(const WorkingFileImages& files, int month_end_date) {
  SummaryWork work;
  // Room for the most a month can give (a fire with mutual aid: 16 records
  // an incident), so that the files are never copied while they grow; only
  // the pages written are ever touched.
  constexpr std::size_t MOST_RECORDS_OF_AN_INCIDENT = 16;
  const std::size_t most_records = std::size_t{files.incidents.index.entry_count()} * MOST_RECORDS_OF_AN_INCIDENT +
                                   files.civilian_casualties.index.entry_count() +
                                   files.fire_service_casualties.index.entry_count();
  work.work_records.reserve(most_records * SUMMARY_WORK_RECORD_LENGTH);
  work.index_entries.reserve(most_records * SUMMARY_WORK_INDEX_RECORD_LENGTH);

  const WorkingFileImage& incidents = files.incidents;
  IncidentMasterRecord incident;
  std::vector<SummaryWorkRecord> records;
  for (std::uint32_t entry = 1; entry <= incidents.index.entry_count(); ++entry) {
    // The summaries read a few fields of each incident; the others are never
    // decoded.
    decode_incident_summary_fields(incidents.records.required_record(incidents.index.entry(entry).record_number),
                                   incident);
    if (!counts_in_summaries(incident, month_end_date)) continue;
    incident_work_records(incident, records);
    for (const SummaryWorkRecord& record : records) append_work_record(work, record);
  }

  append_casualty_records<CivilianCasualtyRecord>(
      files.civilian_casualties, incidents, month_end_date,
      [](std::string_view bytes) { return decode_civilian_casualty(bytes); }, civilian_casualty_work_record, work);
  append_casualty_records<FireServiceCasualtyRecord>(
      files.fire_service_casualties, incidents, month_end_date,
      [](std::string_view bytes) { return decode_fire_service_casualty(bytes); }, fire_service_casualty_work_record,
      work);
  return work;
}

}  // namespace firedesk
