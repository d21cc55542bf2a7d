#include "records/master_information_record.h"

#include <stdexcept>

#include "records/fixed_fields.h"

namespace firedesk {

namespace {

constexpr std::size_t ID_OFFSET = 0, ID_WIDTH = 5;
constexpr std::size_t NAME_OFFSET = 5, NAME_WIDTH = 30;
constexpr std::size_t RESERVED_CODE_OFFSET = 35;
constexpr std::size_t RESERVED_1_OFFSET = 36, RESERVED_WIDTH = 10;  // five fields of 10, one after another
constexpr std::size_t AMBULANCE_OFFSET = 86;
constexpr std::size_t UNUSED_OFFSET = 87, UNUSED_WIDTH = 33;
static_assert(UNUSED_OFFSET + UNUSED_WIDTH == MASTER_INFORMATION_RECORD_LENGTH);

constexpr std::size_t reserved_offset(int n) {
  return RESERVED_1_OFFSET + static_cast<std::size_t>(n - 1) * RESERVED_WIDTH;
}
static_assert(reserved_offset(5) + RESERVED_WIDTH == AMBULANCE_OFFSET);

void require_master_file(const RecordFile& fdmast) {
  if (fdmast.record_length() != MASTER_INFORMATION_RECORD_LENGTH) {
    throw std::invalid_argument(fdmast.path().string() + " opened with records of " +
                                std::to_string(fdmast.record_length()) + " bytes; master information records are " +
                                std::to_string(MASTER_INFORMATION_RECORD_LENGTH));
  }
}

}  // namespace

MasterInformationRecord decode_master_information(std::string_view bytes) {
  require_record_length(bytes, MASTER_INFORMATION_RECORD_LENGTH, "a master information record");
  MasterInformationRecord record;
  record.fire_department_id = read_text(bytes, ID_OFFSET, ID_WIDTH);
  record.fire_department_name = read_text(bytes, NAME_OFFSET, NAME_WIDTH);
  record.master_reserved_code = bytes[RESERVED_CODE_OFFSET];
  record.master_reserved_1 = read_text(bytes, reserved_offset(1), RESERVED_WIDTH);
  record.master_reserved_2 = read_text(bytes, reserved_offset(2), RESERVED_WIDTH);
  record.master_reserved_3 = read_text(bytes, reserved_offset(3), RESERVED_WIDTH);
  record.master_reserved_4 = read_text(bytes, reserved_offset(4), RESERVED_WIDTH);
  record.master_reserved_5 = read_text(bytes, reserved_offset(5), RESERVED_WIDTH);
  record.submit_ambulance_reports = bytes[AMBULANCE_OFFSET];
  record.unused = read_text(bytes, UNUSED_OFFSET, UNUSED_WIDTH);
  return record;
}

std::string encode_master_information(const MasterInformationRecord& record) {
  std::string bytes(MASTER_INFORMATION_RECORD_LENGTH, ' ');
  write_text(bytes, ID_OFFSET, ID_WIDTH, record.fire_department_id);
  write_text(bytes, NAME_OFFSET, NAME_WIDTH, record.fire_department_name);
  bytes[RESERVED_CODE_OFFSET] = record.master_reserved_code;
  write_text(bytes, reserved_offset(1), RESERVED_WIDTH, record.master_reserved_1);
  write_text(bytes, reserved_offset(2), RESERVED_WIDTH, record.master_reserved_2);
  write_text(bytes, reserved_offset(3), RESERVED_WIDTH, record.master_reserved_3);
  write_text(bytes, reserved_offset(4), RESERVED_WIDTH, record.master_reserved_4);
  write_text(bytes, reserved_offset(5), RESERVED_WIDTH, record.master_reserved_5);
  bytes[AMBULANCE_OFFSET] = record.submit_ambulance_reports;
  write_text(bytes, UNUSED_OFFSET, UNUSED_WIDTH, record.unused);
  return bytes;
}

RecordStatus read_master_information(RecordFile& fdmast, MasterInformationRecord& out) {
  require_master_file(fdmast);
  std::string bytes;
  const RecordStatus status = fdmast.read(1, bytes);
  if (status == RecordStatus::ok) out = decode_master_information(bytes);
  return status;
}

MasterInformationRecord read_installed_master_information(const std::filesystem::path& data_directory) {
  RecordFile fdmast =
      RecordFile::open_existing(data_directory / std::string(FDMAST_FILE), MASTER_INFORMATION_RECORD_LENGTH);
  return decode_master_information(fdmast.read_required(1));
}

void write_master_information(RecordFile& fdmast, const MasterInformationRecord& record) {
  require_master_file(fdmast);
  fdmast.write(1, encode_master_information(record));
}

}  // namespace firedesk
