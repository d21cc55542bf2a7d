/*
 * Turns the incidents dated within a range into sort keys paired with record numbers and writes
 * them as an unsorted index. incident_list_entries gathers the entries in memory, and
 * prepare_incident_list_index appends them to a replacement file and flushes it. A caller then
 * commits that file with others of its own, or uses build_incident_list_index, which commits it
 * alone.
 */
#include "reports/incident_list_index.h"

#include <string>

#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "records/incident_master_record.h"
#include "records/report_indexes.h"

namespace firedesk {

std::string incident_list_entries(const RecordImage& incidents, int from_date, int thru_date) {
  std::string entries;
  IncidentMasterRecord incident;
  // Record numbers start at 1, and a skipped incident still uses up its number, so an entry points
  // at the incident's place in the data file. With record 1 deleted, the first entry carries 2.
  for (std::uint32_t record_number = 1; record_number <= incidents.record_count(); ++record_number) {
    decode_incident_list_key_fields(*incidents.record(record_number), incident);
    if (incident.status_mark == STATUS_DELETED) continue;
    const int date = incident_date_number(incident);
    if (date < from_date || date > thru_date) continue;
    append_index_entry(
        entries,
        incident_list_key(incident.incident_year, incident.incident_month, incident.incident_day, incident.alarm_time),
        record_number, INCIDENT_LIST_KEY_LENGTH);
  }
  return entries;
}

ReplacementFile prepare_incident_list_index(const std::filesystem::path& data_directory, const RecordImage& incidents,
                                            int from_date, int thru_date) {
  const std::string entries = incident_list_entries(incidents, from_date, thru_date);
  ReplacementFile index(data_file_path(data_directory, INCIDENT_LIST_INDEX_FILE), INCIDENT_LIST_INDEX_RECORD_LENGTH);
  index.file().append_records(entries);
  index.flush();
  return index;
}

std::uint32_t build_incident_list_index(const std::filesystem::path& data_directory, const RecordImage& incidents,
                                        int from_date, int thru_date) {
  ReplacementFile index = prepare_incident_list_index(data_directory, incidents, from_date, thru_date);
  const std::uint32_t entry_count = index.file().record_count();
  index.commit();
  return entry_count;
}

}  // namespace firedesk
