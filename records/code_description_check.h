#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/whole_records.h"

namespace firedesk {

// Checks the code descriptions ZKR06001.DAT against their index
// ZKR06001.IDX and against the entry count kept for the index, before a
// printout looks a code up in them, so that a damaged table is an error
// rather than descriptions printed blank:
//
// - both files hold whole records only;
// - the index holds exactly `entry_count` entries, the count that
//   `count_file` keeps (EOD04.DAT, or EODH04.DAT for a restored month), and
//   one entry for every record of the data file;
// - its keys ascend strictly (each table slice once), since the search is
//   binary;
// - every entry names a record of the data file whose code_table_key is the
//   entry's key.
//
// The first mismatch is a PlatformError naming the file, the entry and what
// disagrees, e.g. "ZKR06001.IDX entry 3: names record 3 of ZKR06001.DAT,
// whose table key is "1052130", not "1052120""; bytes that are not
// printable are shown as \xNN. One pass over the index.
void check_code_descriptions(const WholeRecords& data, const WholeRecords& index, std::uint32_t entry_count,
                             std::string_view count_file);

}  // namespace firedesk
