#include "records/entry_counts_record.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "foundation/data_file_names.h"
#include "foundation/mbf.h"
#include "foundation/platform_error.h"
#include "foundation/whole_records.h"
#include "records/fixed_fields.h"

namespace firedesk {

namespace {

constexpr std::size_t VALUES_OFFSET = 0;  // value n at (n - 1) * 4
constexpr std::size_t UNUSED_OFFSET = 40, UNUSED_WIDTH = 35;
static_assert(VALUES_OFFSET + ENTRY_COUNT_VALUES * MBF_SINGLE_SIZE == UNUSED_OFFSET);
static_assert(UNUSED_OFFSET + UNUSED_WIDTH == ENTRY_COUNTS_RECORD_LENGTH);

// Values 1 to 4 are the counts of the four incident files.
constexpr std::size_t RESET_VALUES = 4;

constexpr std::size_t value_offset(std::size_t index) { return VALUES_OFFSET + index * MBF_SINGLE_SIZE; }

void require_counts_file(const RecordFile& file) {
  if (file.record_length() != ENTRY_COUNTS_RECORD_LENGTH) {
    throw std::invalid_argument(file.path().string() + " opened with records of " +
                                std::to_string(file.record_length()) + " bytes; entry count records are " +
                                std::to_string(ENTRY_COUNTS_RECORD_LENGTH));
  }
}

}  // namespace

EntryCountsRecord decode_entry_counts(std::string_view bytes) {
  require_record_length(bytes, ENTRY_COUNTS_RECORD_LENGTH, "an entry counts record");
  EntryCountsRecord record;
  for (std::size_t i = 0; i < ENTRY_COUNT_VALUES; ++i) record.values[i] = read_mbf_single(bytes, value_offset(i));
  record.unused = read_text(bytes, UNUSED_OFFSET, UNUSED_WIDTH);
  return record;
}

std::string encode_entry_counts(const EntryCountsRecord& record) {
  std::string bytes(ENTRY_COUNTS_RECORD_LENGTH, ' ');
  for (std::size_t i = 0; i < ENTRY_COUNT_VALUES; ++i) write_mbf_single(bytes, value_offset(i), record.values[i]);
  write_text(bytes, UNUSED_OFFSET, UNUSED_WIDTH, record.unused);
  return bytes;
}

RecordStatus read_entry_counts(RecordFile& file, std::uint32_t record_number, EntryCountsRecord& out) {
  require_counts_file(file);
  std::string bytes;
  const RecordStatus status = file.read(record_number, bytes);
  if (status == RecordStatus::ok) out = decode_entry_counts(bytes);
  return status;
}

std::string read_installed_entry_counts(const std::filesystem::path& data_directory) {
  RecordFile eod04 = RecordFile::open_existing(data_file_path(data_directory, EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
  std::string record1;
  if (eod04.read(1, record1) != RecordStatus::ok) throw missing_working_counts();
  // A piece of a record after the whole ones is a file cut short or added
  // to: its later counts (the month-end copies') cannot be trusted either.
  require_whole_records(EOD04_FILE, std::filesystem::file_size(eod04.path()), ENTRY_COUNTS_RECORD_LENGTH);
  return record1;
}

MissingControlRecord missing_working_counts() {
  return MissingControlRecord(std::string(EOD04_FILE), 1, "THE COUNTS OF THE INCIDENT FILES",
                              "COPY EOD04.DAT BACK FROM A COPY OF THE DATA FILES");
}

void write_entry_counts(RecordFile& file, std::uint32_t record_number, const EntryCountsRecord& record) {
  require_counts_file(file);
  file.write(record_number, encode_entry_counts(record));
}

std::uint32_t whole_count(double value) {
  if (std::isnan(value)) throw PlatformError("an entry count", "not a number");
  const double rounded = std::round(value);
  if (rounded <= 0) return 0;
  if (rounded > static_cast<double>(std::numeric_limits<std::uint32_t>::max())) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.7g", value);
    throw PlatformError(std::string("an entry count of ") + shown, "more records than a file can number");
  }
  return static_cast<std::uint32_t>(rounded);
}

std::uint32_t exact_entry_count(const EntryCountsRecord& counts, std::string_view counts_file,
                                std::uint32_t counts_record, std::size_t value_index, std::string_view index_file) {
  const double value = counts.values[value_index];
  if (value >= 0 && value == std::floor(value) &&
      value <= static_cast<double>(std::numeric_limits<std::uint32_t>::max())) {
    return static_cast<std::uint32_t>(value);
  }
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.7g", value);
  throw PlatformError(std::string(counts_file) + " record " + std::to_string(counts_record) + " value " +
                          std::to_string(value_index + 1) + " (the entry count of " + std::string(index_file) + ")",
                      std::string(shown) + " is not a number of entries");
}

ReplacementFile updated_entry_counts(const std::filesystem::path& eod04,
                                     const std::function<void(EntryCountsRecord&)>& change) {
  std::error_code error;
  const bool exists = std::filesystem::exists(eod04, error);
  if (error) throw PlatformError("cannot look for " + eod04.string(), error.message());
  // The counts of an installation are never made up here.
  if (!exists) throw PlatformError(eod04.string(), "the file is missing");

  ReplacementFile updated(eod04, ENTRY_COUNTS_RECORD_LENGTH, ReplacementFile::Start::from_current_contents);
  std::string old_bytes;
  if (updated.file().read(1, old_bytes) != RecordStatus::ok) throw missing_working_counts();
  EntryCountsRecord record = decode_entry_counts(old_bytes);
  change(record);
  updated.file().write(1, encode_entry_counts_over(old_bytes, record));
  return updated;
}

std::string encode_entry_counts_over(std::string_view old_bytes, const EntryCountsRecord& record) {
  const EntryCountsRecord old_record = decode_entry_counts(old_bytes);
  std::string bytes = encode_entry_counts(record);
  // A value MBF reads as 0 may have other bits in its mantissa bytes;
  // values left alone keep the bytes they had.
  for (std::size_t i = 0; i < ENTRY_COUNT_VALUES; ++i) {
    if (record.values[i] == old_record.values[i]) {
      bytes.replace(value_offset(i), MBF_SINGLE_SIZE, old_bytes.substr(value_offset(i), MBF_SINGLE_SIZE));
    }
  }
  return bytes;
}

EntryCountsRecord reset_for_next_month(const EntryCountsRecord& record1, const EntryCountsRecord& record3) {
  EntryCountsRecord reset = record1;
  for (std::size_t i = 0; i < RESET_VALUES; ++i) reset.values[i] = whole_count(record3.values[i]);
  return reset;
}

}  // namespace firedesk
