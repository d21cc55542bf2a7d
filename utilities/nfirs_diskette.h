#pragma once

#include <optional>

#include "foundation/program.h"
#include "foundation/record_file.h"

namespace firedesk {

// The NFIRS diskette: the month's transfer lines (ZKR04901.DAT, written by
// the month-end edit list) sorted by report and written as the transfer file
// on one or more blank diskettes for the state. It takes two TOOLMENU runs
// with a ZKSORT run between them; the state between them is ZKR04901.RDX and
// the sort hand-off record. `fdmast` is TOOLMENU's open FDMAST.DAT, whose
// department id names the transfer file.
//
// A department id that cannot name a file (it must be 1 to 5 letters or
// digits, leading and trailing blanks aside) is refused in both runs with a
// screen that asks for it to be corrected in master information; nothing is
// written then. An empty ZKR04901.DAT (the edit list has not been run since
// the last month-end reset, or found errors) shows the not-run screen in
// both runs and the empty file is deleted.

// The first run, from the month-end menu: the notice (F1 returns, nullopt,
// without opening a file), then ZKR04901.RDX built afresh with one entry for
// each line, the sort request (TOOLMENU, restart point "3", ZKR04901.RDX,
// 23) and the hand-over to ZKSORT. nullopt: back to the month-end menu.
std::optional<NextProgram> start_nfirs_diskette(ProgramContext& context, RecordFile& fdmast);

// The second run, on restart point "3": asks for the drive (A to P) and
// whether it is correct (F1 at either returns and leaves ZKR04901.RDX), waits
// for a blank diskette, and writes the lines in the order of the sorted
// index, LINES_PER_DISKETTE to a diskette. When a diskette is full it asks
// for another, and refuses one that already holds a transfer file of the
// same name with data in it; the first diskette's file, if any, is replaced.
// Then it deletes ZKR04901.RDX and tells how many reports went over;
// ZKR04901.DAT stays. Returns to the month-end menu.
//
// Each diskette's file is written in full under a temporary name and renamed
// into place, so a failing diskette never holds a partial file under the
// real name. A drive that is not ready, or a diskette that is write-protected
// or cannot be written, is the diskette fault screen: Enter writes that
// diskette's file again, F1 returns to the month-end menu as F1 at the drive
// prompt does, leaving ZKR04901.RDX for the next transfer (a diskette already
// done keeps its file). An index that does not match the lines (a missing
// ZKR04901.RDX, another number of entries, an entry naming no line or a line
// of another key, entries out of order or naming a line twice), and lines
// gone while the index lists some, are a PlatformError, before anything is
// written.
//
// In both runs the lines are checked first (check_transfer_lines): damaged
// lines are a PlatformError before any file is written.
void continue_nfirs_diskette(ProgramContext& context, RecordFile& fdmast);

}  // namespace firedesk
