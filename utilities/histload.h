#pragma once

#include "foundation/program.h"

namespace firedesk {

// HISTLOAD: reads a month's history diskette set, as MONTHEND wrote it, back
// into the data directory as HST04001.DAT to HST04004.IDX and EODH04.DAT, for
// HISTPRNT to print from. The operator names the drive, puts in the set's
// first diskette and confirms the set's date; the eight files are read in
// their order over the set's diskettes, with every check of the diskette
// sets (a file's first piece must be number 1, its later pieces follow in
// order with the same date), and EODH04.DAT is then taken from the diskette
// in the drive, the set's last (asked for while it is not in). A piece cut
// in a record, or whose header holds what none can, is a diskette that
// cannot be read (Enter reads it again, F1 abandons); a file that starts on
// a diskette of another date is a wrong diskette. Before anything is put in
// place the month is checked against the counts of its EODH04.DAT, by which
// HISTPRNT searches it (utilities/history_set_check.h): a mismatch is a
// PlatformError naming the file, and nothing changes.
//
// The nine files take their places together, once all of them have been
// read: a run refused at the confirmation ("N", back to the drive screen),
// abandoned after a diskette fault (F1) or broken off at any moment leaves
// the month restored before whole, never a mix of two months. Started by
// TOOLMENU without a hand-off record; returns to the utilities menu through
// ZKSORTK.DAT on every way out (F1 or F3 at the drive screen, an abandoned
// run, the end).
NextProgram run_histload(ProgramContext& context);

}  // namespace firedesk
