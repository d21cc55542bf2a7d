#pragma once

#include <optional>
#include <string>

#include "foundation/sort_handoff.h"

namespace firedesk {

// The sort requests the suite's programs make, and the records that ask for
// no sort. ZKSORTK.DAT lies in the data directory, where anything can change
// it; the sort sorts a file in place, so a request is carried out only when
// it is one of these, whole: the index file, its record length and the
// program that reads the sorted index next.
//
//   next program  index file     record length
//   DELREPRT      ZKR04001.IDX   16   (and ZKR04002-04.IDX, 19)
//   BACKREST      ZKR04001.IDX   16   (ZKR04002-04.IDX 19, HSTY4001.IDX 16,
//                                      HSTY4002.IDX and HSTY4004.IDX 19)
//   CALLLIST      ZKR04001.RDX   18
//   SUMUPDAT      ZKR04007.RDX   17
//   TOOLMENU      ZKR04901.RDX   23   (and HSTY4004.IDX 19, YTDPURGE's last)
//   YTDPURGE      HSTY4001.IDX   16   (and HSTY4002.IDX 19)
//
// The file name is matched whatever its case, the program name as written.
bool is_suite_sort_request(const SortHandoffRecord& record);

// Whether the record asks for no sort at all, as a program returning to a
// menu writes it: record length 0 with no file or the next program's name
// in place of one, or YTDPURGE's return to TOOLMENU, no file with length 19.
bool asks_for_no_sort(const SortHandoffRecord& record);

}  // namespace firedesk
