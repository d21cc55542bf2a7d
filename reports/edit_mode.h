#pragma once

namespace firedesk {

// The two runs of the incident edit: the trial run of the reports menu, which
// only prints the listing, and the month-end run of EDTMONTH, which also
// builds the month-end files. They differ in which incidents they pass over,
// in the order of the tally comparison and in the listing's form feeds.
enum class EditMode { trial, month_end };

}  // namespace firedesk
