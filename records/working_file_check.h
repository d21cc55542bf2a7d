#pragma once

#include "records/working_file_images.h"

namespace firedesk {

// Checks the four working files of a month against each other and against
// the entry counts kept for them, so that no pass builds a shorter month, a
// month without its comment pages or a transfer file of raw bytes from
// damaged files. For each file, in the order ZKR04001 to ZKR04004:
//
// - the index holds whole entries only, exactly as many as its search count
//   (the EOD04.DAT record 1 value, or that of the record the set names);
// - its keys stand in ascending order of their bytes (equal keys may follow
//   each other), since the searches are binary and miss keys out of order;
// - every entry names a record of the data file (1 to its record count)
//   whose own key (incident: report number; casualty: casualty key;
//   comment: comment key) is the entry's key;
// - in the incident and casualty records found, every text that the NFIRS
//   transfer lines carry holds printable characters only (0x20 to 0x7E),
//   and so does every key.
//
// The first mismatch is a PlatformError that names the file, the entry or
// record and what disagrees, e.g. "ZKR04001.IDX entry 31: names record 31
// of ZKR04001.DAT, whose report number is "1053  00", not "1052  00"";
// bytes that are not printable are shown as \xNN. One pass over each
// index, each entry checking the bytes of the record it names; only a
// record at fault is decoded, to word the message.
void check_working_files(const WorkingFileImages& files);

}  // namespace firedesk
