#pragma once

#include "foundation/console.h"
#include "foundation/record_file.h"

namespace firedesk {

// TOOLMENU's master information screen over FDMAST.DAT (open with 120-byte
// records): shows record 1 and takes the department id, the department name
// and whether ambulance incidents go to the state, each field offering its
// current value, then "DATA CORRECT (Y/N)". F2 in a field goes straight to
// DATA CORRECT; "N" there starts again at the id with the values typed; F1
// in a field leaves at once and nothing is written. "Y" writes record 1 with
// the three fields and every other byte as it was read, and flushes the file.
//
// A file without record 1 (a new installation) shows the fields blank, and
// saving creates the record. The ambulance answer is a capital "Y" or "N";
// one left unanswered by F2 (a new record's blank) is asked for before the
// record is written.
void edit_master_information(Console& console, RecordFile& fdmast);

}  // namespace firedesk
