#pragma once

namespace firedesk {

// The two editions of the foundation library. The reports edition serves
// EDTMONTH, HISTPRNT, MONSUMRY, DELREPRT, REPORTER, YTDPURGE, SUMUPDAT,
// SUMBUILD and CALLLIST; the utilities edition BACKREST, MONTHEND, TOOLMENU
// and HISTLOAD. They differ only on screen: `number_to_text` of a negative
// number, the numeric editor's default, and the cursor that the message line
// and the painter leave.
enum class Edition { reports, utilities };

}  // namespace firedesk
