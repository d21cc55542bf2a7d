#pragma once

#include "records/master_information_record.h"

namespace firedesk {

// The master information as the month-end edit list builds on it: the fire
// department id, which starts the key of every NFIRS transfer line, and the
// name, which heads the listing, hold printable characters only (0x20 to
// 0x7E), and the answer to SUBMIT AMBULANCE REPORTS TO STATE is "Y" or "N",
// the only answers the master information takes. Anything else is damage to
// FDMAST.DAT: a PlatformError naming the file, the record and the field, its
// bytes that cannot be shown written \xNN.
void check_master_information(const MasterInformationRecord& master);

// The fire department id and name alone, as every program that prints them
// in its headings takes them (read_installed_master_information checks
// them): printable characters only, with the same messages.
void check_master_heading(const MasterInformationRecord& master);

}  // namespace firedesk
