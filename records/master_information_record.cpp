/*
 * Moves the master information between record 1 of its file and a struct. Decoding and encoding
 * walk the same field layout, one with a reader and one with a writer, so the two directions
 * cannot disagree on an offset. Reading and writing through an open file first confirm its record
 * length; the installed read adds the search for the file and the check of the heading fields.
 */
#include "records/master_information_record.h"

#include <stdexcept>
#include <system_error>

#include "foundation/data_file_names.h"
#include "foundation/platform_error.h"
#include "records/field_visitor.h"
#include "records/fixed_fields.h"
#include "records/master_information_check.h"
#include "records/master_information_layout.h"

namespace firedesk {

namespace {

// Named in the error of a layout that gives a field the wrong width.
constexpr std::string_view RECORD_NAME = "the master information record";

// Throws std::invalid_argument, since a wrong length is a mistake of the calling code and not
// damage to the file.
void require_master_file(const RecordFile& fdmast) {
  if (fdmast.record_length() != MASTER_INFORMATION_RECORD_LENGTH) {
    throw std::invalid_argument(fdmast.path().string() + " opened with records of " +
                                std::to_string(fdmast.record_length()) + " bytes; master information records are " +
                                std::to_string(MASTER_INFORMATION_RECORD_LENGTH));
  }
}

}  // namespace

MasterInformationRecord decode_master_information(std::string_view bytes) {
  // Comes before any field is read, as the layout reaches up to byte 120.
  require_record_length(bytes, MASTER_INFORMATION_RECORD_LENGTH, "a master information record");
  MasterInformationRecord record;
  for_each_master_information_field(record, FieldReader(bytes, RECORD_NAME));
  return record;
}

std::string encode_master_information(const MasterInformationRecord& record) {
  std::string bytes(MASTER_INFORMATION_RECORD_LENGTH, ' ');
  for_each_master_information_field(record, FieldWriter(bytes, RECORD_NAME));
  return bytes;
}

RecordStatus read_master_information(RecordFile& fdmast, MasterInformationRecord& out) {
  require_master_file(fdmast);
  std::string bytes;
  const RecordStatus status = fdmast.read(1, bytes);
  // Decodes only a record that was read, so on another status the caller's `out` keeps its
  // contents.
  if (status == RecordStatus::ok) out = decode_master_information(bytes);
  return status;
}

MasterInformationRecord read_installed_master_information(const std::filesystem::path& data_directory) {
  const std::filesystem::path path = data_file_path(data_directory, FDMAST_FILE);
  // A file that is not there holds no record either; it is made when the
  // master information is first saved.
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  // Has to precede the test of `exists`, which is false after a failed lookup too: a directory
  // that cannot be searched would otherwise be reported as master information not yet entered.
  if (error) throw PlatformError("cannot look for " + path.string(), error.message());
  if (!exists) throw missing_master_information();
  RecordFile fdmast = RecordFile::open_existing(path, MASTER_INFORMATION_RECORD_LENGTH);
  MasterInformationRecord record;
  if (read_master_information(fdmast, record) != RecordStatus::ok) throw missing_master_information();
  // Looks at the id and name only; a wrong ambulance answer is returned as stored.
  check_master_heading(record);
  return record;
}

// Returns the error for the caller to throw, so a missing file and a missing record read the same
// to the operator.
MissingControlRecord missing_master_information() {
  return MissingControlRecord(std::string(FDMAST_FILE), 1, "THE MASTER INFORMATION",
                              "ENTER IT IN THE UTILITIES MENU: 1 - MASTER INFORMATION");
}

void write_master_information(RecordFile& fdmast, const MasterInformationRecord& record) {
  require_master_file(fdmast);
  // Replaces the whole record, so a caller changing one field should start from the record as
  // read, or the reserved fields are lost.
  fdmast.write(1, encode_master_information(record));
}

}  // namespace firedesk
