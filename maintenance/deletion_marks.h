#pragma once

#include <string>
#include <string_view>

#include "maintenance/deletion_flags.h"
#include "records/working_files.h"

namespace firedesk {

// How DELREPRT reads and marks the records of the four files it deletes
// from. An incident is marked deleted with "X" in its status mark, a casualty
// or comment record with "D"; a marked record stays in its file, listed in
// its index, until the file's compaction drops it.
//
// Every function takes a whole record of the file's length
// (std::invalid_argument otherwise); any content decodes.

// The file, its index and the count of EOD04.DAT record 1 that counts it.
const WorkingFile& deleted_file_of(DeletedFile file);

// The status mark that marks a record of the file deleted.
char deletion_mark_of(DeletedFile file);

bool is_marked_deleted(DeletedFile file, std::string_view record);

// The record's report number field (not its key).
std::string report_number_of(DeletedFile file, std::string_view record);

// The record's index key: the report number of an incident, the casualty or
// comment key of the others.
std::string index_key_of(DeletedFile file, std::string_view record);

// The record decoded and encoded again, so that its digit fields come out
// normalised, with its status mark set to the deletion mark.
std::string marked_deleted(DeletedFile file, std::string_view record);

// The record decoded and encoded again, its status mark as it was.
std::string normalised(DeletedFile file, std::string_view record);

}  // namespace firedesk
