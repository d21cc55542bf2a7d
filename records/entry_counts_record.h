#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/missing_control_record.h"
#include "foundation/record_file.h"
#include "foundation/replacement_file.h"

namespace firedesk {

// EOD04.DAT holds the record and index-entry counts of the working files
// (record 1), of the month's edited copies (record 2) and of the files
// carried to the next month (record 3); EODH04.DAT holds one record, a copy
// of EOD04.DAT record 2 taken at month end. Each record is ten MBF singles:
//
//   offset  width  content
//        0      4  value 1   incident_count: entries of the incident index
//        4      4  value 2   civilian_casualty_count
//        8      4  value 3   comment_count
//       12      4  value 4   fire_service_casualty_count
//       16      4  value 5   carried, not interpreted
//       20      4  value 6   code_index_count: entries of the code description index
//       24     16  values 7 to 10, carried, not interpreted
//       40     35  (not used) kept as read; blanks in a new record
//
// Each count is both the number of records of a data file and the number of
// entries of its index; a search by key takes its entry count from here.
inline constexpr std::string_view EOD04_FILE = "EOD04.DAT";
inline constexpr std::string_view EODH04_FILE = "EODH04.DAT";
inline constexpr std::size_t ENTRY_COUNTS_RECORD_LENGTH = 75;
inline constexpr std::size_t ENTRY_COUNT_VALUES = 10;

// Indexes into EntryCountsRecord::values (value n of the record is index n - 1).
enum EntryCountValue : std::size_t {
  incident_count = 0,
  civilian_casualty_count = 1,
  comment_count = 2,
  fire_service_casualty_count = 3,
  code_index_count = 5,
};

struct EntryCountsRecord {
  std::array<double, ENTRY_COUNT_VALUES> values{};
  std::string unused = std::string(35, ' ');
  bool operator==(const EntryCountsRecord&) const = default;
};

// `bytes` must be exactly ENTRY_COUNTS_RECORD_LENGTH bytes
// (std::invalid_argument); any content decodes.
EntryCountsRecord decode_entry_counts(std::string_view bytes);

// A value that MBF cannot hold (NaN, infinite, too large) throws
// std::range_error. `unused` is blank-padded or cut to its 35 bytes.
std::string encode_entry_counts(const EntryCountsRecord& record);

// Reads record `record_number` of EOD04.DAT or EODH04.DAT; beyond_end leaves
// `out` alone. The file must have been opened with ENTRY_COUNTS_RECORD_LENGTH
// (std::invalid_argument), as for the writer.
RecordStatus read_entry_counts(RecordFile& file, std::uint32_t record_number, EntryCountsRecord& out);
void write_entry_counts(RecordFile& file, std::uint32_t record_number, const EntryCountsRecord& record);

// EOD04.DAT record 1 of an installation as stored, for a program that
// cannot run without it. A missing file (no installation) is a
// PlatformError naming it; a file without record 1 throws
// missing_working_counts(); one whose last bytes make no whole record is a
// PlatformError naming it. Nothing is created.
std::string read_installed_entry_counts(const std::filesystem::path& data_directory);

// EOD04.DAT without record 1, as the operator is told of it.
MissingControlRecord missing_working_counts();

// A stored count as a number of records: rounded to the nearest whole number
// (halves away from zero). A negative value counts as 0 records, so a search
// sees an empty index; NaN, and values beyond what a record number can be
// (above 4294967295), are corrupt counts: PlatformError.
std::uint32_t whole_count(double value);

// Value `value_index` (from 0) of record `counts_record` of the counts file
// `counts_file` (EOD04.DAT or EODH04.DAT), which counts the entries of
// `index_file`, taken as it must be for a check that builds nothing on a
// guess: a whole number, 0 or more. Anything else (negative, a fraction,
// NaN, beyond any record number) is a PlatformError naming the value, e.g.
// "EOD04.DAT record 2 value 1 (the entry count of ZKR06401.IDX): -1 is not a
// number of entries".
std::uint32_t exact_entry_count(const EntryCountsRecord& counts, std::string_view counts_file,
                                std::uint32_t counts_record, std::size_t value_index, std::string_view index_file);

// EOD04.DAT with values of record 1 changed, as a replacement for the
// caller to commit with the files the counts describe: record 1 is read,
// `change` alters it, and all ten values are written back to record 1 of
// the replacement. Values that `change` leaves as they were keep their bytes
// exactly, and so do bytes 40 to 74 and the other records. A missing
// EOD04.DAT is a PlatformError, one without record 1 throws
// missing_working_counts(), and nothing is created.
ReplacementFile updated_entry_counts(const std::filesystem::path& eod04,
                                     const std::function<void(EntryCountsRecord&)>& change);

// The bytes of `record` written over a record that held `old_bytes`: every
// value it leaves as it was keeps its old bytes exactly (a zero may have
// stray bits in its mantissa), the others are encoded afresh.
std::string encode_entry_counts_over(std::string_view old_bytes, const EntryCountsRecord& record);

// The month-end reset of EOD04.DAT record 1: values 1 to 4 become record 3's
// values 1 to 4, each rounded to a whole number (whole_count); values 5 to
// 10 and the unused bytes stay as in record 1.
EntryCountsRecord reset_for_next_month(const EntryCountsRecord& record1, const EntryCountsRecord& record3);

}  // namespace firedesk
