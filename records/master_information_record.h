#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/missing_control_record.h"
#include "foundation/record_file.h"

namespace firedesk {

// FDMAST.DAT, the department's master information: a file of 120-byte
// records of which only record 1 is used. Every field is text.
//
//   offset  width  field
//        0      5  fire_department_id      also the start of the NFIRS transfer file's name
//        5     30  fire_department_name    printed in report headings
//       35      1  master_reserved_code    not interpreted; written back as read
//       36     10  master_reserved_1       not interpreted; written back as read
//       46     10  master_reserved_2       likewise
//       56     10  master_reserved_3       likewise
//       66     10  master_reserved_4       likewise
//       76     10  master_reserved_5       likewise
//       86      1  submit_ambulance_reports  "Y" or "N"
//       87     33  (not used)              kept as read; blanks in a new record
inline constexpr std::string_view FDMAST_FILE = "FDMAST.DAT";
inline constexpr std::size_t MASTER_INFORMATION_RECORD_LENGTH = 120;

struct MasterInformationRecord {
  std::string fire_department_id;
  std::string fire_department_name;
  char master_reserved_code = ' ';
  std::string master_reserved_1;
  std::string master_reserved_2;
  std::string master_reserved_3;
  std::string master_reserved_4;
  std::string master_reserved_5;
  char submit_ambulance_reports = ' ';
  std::string unused = std::string(33, ' ');
  bool operator==(const MasterInformationRecord&) const = default;
};

// Texts come back exactly as stored, full width with their trailing blanks.
// `bytes` must be exactly MASTER_INFORMATION_RECORD_LENGTH bytes
// (std::invalid_argument); any content decodes.
MasterInformationRecord decode_master_information(std::string_view bytes);

// Texts are blank-padded or cut to their widths; `unused` likewise.
std::string encode_master_information(const MasterInformationRecord& record);

// Reads record 1 of FDMAST.DAT. A file without record 1 gives
// RecordStatus::beyond_end and leaves `out` alone. The file must have been
// opened with MASTER_INFORMATION_RECORD_LENGTH (std::invalid_argument).
RecordStatus read_master_information(RecordFile& fdmast, MasterInformationRecord& out);

// The master information of an installation, for a program that cannot
// run without it: record 1 of FDMAST.DAT in `data_directory`. Without the
// record, or without the file (an installation made before the master
// information was entered), it throws missing_master_information(), and
// nothing is created. A record whose department id or name holds bytes that
// are not printable is damaged: a PlatformError naming the field
// (check_master_heading, records/master_information_check.h).
MasterInformationRecord read_installed_master_information(const std::filesystem::path& data_directory);

// FDMAST.DAT without record 1, as the operator is told of it.
MissingControlRecord missing_master_information();

// Writes record 1 of FDMAST.DAT, creating it in an empty file. The caller
// syncs the file when it is done with it.
void write_master_information(RecordFile& fdmast, const MasterInformationRecord& record);

}  // namespace firedesk
