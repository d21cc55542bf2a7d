#pragma once

// A small current month for DELREPRT's tests: reports 1 to 5 (exposure 0) in
// ZKR04001.DAT with a sorted index, casualties and comment pages for some
// of them, an empty code description table, and EOD04.DAT record 1 counting
// every file.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/index_file.h"
#include "records/casualty_records.h"
#include "records/code_description_record.h"
#include "records/comment_page_record.h"
#include "records/entry_counts_record.h"
#include "records/incident_master_record.h"
#include "records/working_files.h"
#include "tests/support/temp_directory.h"

namespace firedesk::testing {

inline std::string incident_bytes(int incident, char status_mark = STATUS_ORDINARY) {
  IncidentMasterRecord record;
  record.report_number = make_report_number(incident, 0);
  record.exposure_number = 0;
  record.status_mark = status_mark;
  return encode_incident_record(record);
}

inline std::string civilian_bytes(int incident, int casualty, char status_mark = ' ') {
  CivilianCasualtyRecord record;
  record.report_number = make_report_number(incident, 0);
  record.casualty_key = make_casualty_key(record.report_number, casualty);
  record.casualty_number = casualty;
  record.status_mark = status_mark;
  return encode_civilian_casualty(record);
}

inline std::string fire_service_bytes(int incident, int casualty, char status_mark = ' ') {
  FireServiceCasualtyRecord record;
  record.report_number = make_report_number(incident, 0);
  record.casualty_key = make_casualty_key(record.report_number, casualty);
  record.casualty_number = casualty;
  record.status_mark = status_mark;
  return encode_fire_service_casualty(record);
}

inline std::string comment_bytes(int incident, int page, int part, char status_mark = ' ') {
  CommentPageRecord record;
  record.report_number = make_report_number(incident, 0);
  record.comment_key = make_comment_key(record.report_number, page, part);
  record.comment_page = page * 10 + part;
  record.status_mark = status_mark;
  return encode_comment_page(record);
}

// Entry n of an index for record n: the key as the first `key_length` bytes.
inline std::string index_of(const std::vector<std::string>& records, std::size_t key_length) {
  std::string index;
  for (std::size_t n = 0; n < records.size(); ++n) {
    append_index_entry(index, std::string_view(records[n]).substr(0, key_length), static_cast<std::uint32_t>(n + 1),
                       key_length);
  }
  return index;
}

inline std::string joined(const std::vector<std::string>& records) {
  std::string all;
  for (const std::string& record : records) all += record;
  return all;
}

struct TestMonth {
  std::vector<std::string> incidents;
  std::vector<std::string> civilians;
  std::vector<std::string> comments;
  std::vector<std::string> fire_service;
  double code_index_count = 0;

  // The month as its four files, their indexes (in record order, which is
  // key order for these records), a code table of no records (the printouts
  // then show no descriptions) and EOD04.DAT.
  void write(const TempDirectory& directory) const {
    const std::vector<std::string>* files[] = {&incidents, &civilians, &comments, &fire_service};
    EntryCountsRecord counts;
    for (std::size_t n = 0; n < WORKING_FILES.size(); ++n) {
      write_file(directory / WORKING_FILES[n].data_file, joined(*files[n]));
      write_file(directory / WORKING_FILES[n].index_file, index_of(*files[n], WORKING_FILES[n].key_length));
      counts.values[WORKING_FILES[n].count_value] = static_cast<double>(files[n]->size());
    }
    write_file(directory / CODE_DESCRIPTION_FILE, "");
    write_file(directory / CODE_DESCRIPTION_INDEX_FILE, "");
    counts.values[EntryCountValue::code_index_count] = code_index_count;
    write_file(directory / EOD04_FILE, encode_entry_counts(counts));
  }
};

// Reports 1 to 5. Report 2 has two civilian casualties, a fire service
// casualty and comment pages; report 3 a civilian casualty only; report 5 a
// comment page. A civilian casualty of report 4 came from data entry
// already marked "D".
inline TestMonth small_month() {
  TestMonth month;
  for (int n = 1; n <= 5; ++n) month.incidents.push_back(incident_bytes(n));
  month.civilians = {civilian_bytes(2, 1), civilian_bytes(2, 2), civilian_bytes(3, 1), civilian_bytes(4, 1, 'D')};
  month.comments = {comment_bytes(2, 0, 1), comment_bytes(2, 1, 2), comment_bytes(5, 0, 1)};
  month.fire_service = {fire_service_bytes(2, 3)};
  return month;
}

inline EntryCountsRecord entry_counts_of(const TempDirectory& directory) {
  return decode_entry_counts(read_file(directory / EOD04_FILE));
}

}  // namespace firedesk::testing
