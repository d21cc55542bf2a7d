#pragma once

#include <array>
#include <string>
#include <string_view>

namespace firedesk {

// One month's history file as HISTLOAD has read it back from its set, not
// yet in place: the records of the data file and of its index.
struct RestoredHistoryFile {
  std::string data;
  std::string index;
};

// The month read back (HST04001 to HST04004, in that order), checked against
// `counts_record`, record 1 of the EODH04.DAT that came with it, before any
// of it is put in place: HISTPRNT searches each index by the value of
// EODH04.DAT that counts it, so
//
// - values 1 to 4, and 6 (the code descriptions' entries, by which HISTPRNT
//   looks the month's codes up), are whole numbers of entries, none
//   negative;
// - each index holds exactly as many entries as its value;
// - and the files pass the working-file check (records/working_file_check.h):
//   keys in ascending order, each entry naming a record of its data file
//   whose key is the entry's, the texts of the records printable.
//
// The first fault is a PlatformError that names the file or value and what
// disagrees, e.g. "HST04002.IDX: holds 3 entries, but EODH04.DAT counts 4".
void check_history_set(const std::array<RestoredHistoryFile, 4>& files, std::string_view counts_record);

}  // namespace firedesk
