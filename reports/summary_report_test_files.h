#pragma once

// The files the monthly summary reports are printed from, built for their
// tests: a small code description table with EOD04.DAT counting its index,
// and report summary records as SUMUPDAT leaves them in ZKR04008.DAT.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record_file.h"
#include "records/code_description_files.h"
#include "records/code_list.h"
#include "records/entry_counts_record.h"
#include "records/summary_records.h"

namespace firedesk::testing {

inline constexpr std::string_view SUMMARY_REPORT_CODES =
    "TABLE 1052100 TYPE OF SITUATION FOUND\n"
    "1052100 05 FIVE\n"
    "1052100 11 STRUCTURE FIRE\n"
    "1052100 32 RESCUE CALL\n"
    "TABLE 1091000 FIXED PROPERTY USE\n"
    "1091000 0 UNCLASSIFIED\n"
    "1091000 4 RESIDENTIAL\n"
    "1091000 000 USE NOT CLASSIFIED\n"
    "1091000 005 USE FIVE\n"
    "1091000 419 ONE OR TWO FAMILY DWELLING\n"
    "TABLE 1092100 MOBILE PROPERTY TYPE\n"
    "1092100 12 PASSENGER CAR\n"
    "TABLE 1101100 AREA OF ORIGIN\n"
    "1101100 14 COMMON ROOM\n"
    "1101100 21 BEDROOM\n"
    "TABLE 1102100 LEVEL OF ORIGIN\n"
    "1102100 1 GRADE LEVEL\n"
    "TABLE 1111100 EQUIPMENT INVOLVED IN IGNITION\n"
    "1111100 21 FURNACE\n"
    "TABLE 1123100 IGNITION FACTOR\n"
    "1123100 31 ABANDONED MATERIAL\n"
    "TABLE 1181100 METHOD OF EXTINGUISHMENT\n"
    "1181100 3 HAND EXTINGUISHER\n";

// ZKR06001.DAT and ZKR06001.IDX of SUMMARY_REPORT_CODES in `directory`, and
// EOD04.DAT record 1 counting the index entries.
inline void write_summary_report_codes(const std::filesystem::path& directory) {
  CodeDescriptionFiles files =
      prepare_code_description_files(directory, build_code_description_records(parse_code_list(SUMMARY_REPORT_CODES)));
  files.data.commit();
  files.index.commit();
  RecordFile eod04(directory / std::string(EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
  EntryCountsRecord counts;
  counts.values[EntryCountValue::code_index_count] = files.entry_count;
  write_entry_counts(eod04, 1, counts);
}

// A summary record: its key, table keys, the four doubles and the eight
// singles in field order.
inline ReportSummaryRecord summary(std::string_view key, std::string_view table_key, std::vector<double> doubles,
                                   std::vector<double> singles = {}, std::string_view second_table_key = "") {
  ReportSummaryRecord record;
  record.summary_key = std::string(key) + std::string(SUMMARY_KEY_LENGTH - key.size(), ' ');
  record.table_key = std::string(table_key) + std::string(7 - table_key.size(), ' ');
  record.second_table_key = std::string(second_table_key) + std::string(7 - second_table_key.size(), ' ');
  doubles.resize(4);
  singles.resize(8);
  record.double_1 = doubles[0];
  record.double_2 = doubles[1];
  record.double_3 = doubles[2];
  record.double_4 = doubles[3];
  double* fields[] = {&record.single_1, &record.single_2, &record.single_3, &record.single_4,
                      &record.single_5, &record.single_6, &record.single_7, &record.single_8};
  for (std::size_t i = 0; i < 8; ++i) *fields[i] = singles[i];
  return record;
}

// The records one after the other, as ZKR04008.DAT holds them.
inline std::string summary_file_bytes(const std::vector<ReportSummaryRecord>& records) {
  std::string bytes;
  for (const ReportSummaryRecord& record : records) bytes += encode_report_summary(record);
  return bytes;
}

}  // namespace firedesk::testing
