#pragma once

#include <array>
#include <string>

namespace firedesk {

// The four working files as a restore has read them back (the records of
// ZKR04001.DAT to ZKR04004.DAT, in that order), checked before they are put
// in place, as every program that reads them checks them
// (records/working_file_check.h): with the indexes the restore builds for
// them, entry n for record n sorted by key, and each count the number of
// its records. The keys then always match and stand in order, so what is
// left to find is a record whose texts sent to the state are not printable
// (a zeroed or overwritten record): a PlatformError naming the file and the
// record, e.g. "ZKR04001.DAT record 5: the report number "\x00..." holds
// byte 0x00, which is not a printable character". n log n in the records.
void check_restored_working_files(const std::array<std::string, 4>& records);

}  // namespace firedesk
