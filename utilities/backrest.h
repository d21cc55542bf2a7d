#pragma once

#include "foundation/program.h"

namespace firedesk {

// BACKREST: backs the eight permanent data files (utilities/backrest_files.h)
// up onto a diskette set, as .BUP files, and restores them from one.
//
// Started by TOOLMENU without a hand-off record, it shows its menu. A
// back-up is one run: the drive, capacity and date screens, the eight files
// one after another over as many diskettes as they need, a record-count
// screen after each, the final screen.
//
// A restore is a chain of runs, one per index: each restored file takes its
// place in one commit with its rebuilt index (entry n for record n), its
// count in EOD04.DAT record 1 (the four working files), DRVNAM.$$$ (the
// drive) and the sort request, which hands the index to ZKSORT; ZKSORT starts
// BACKREST again with the file's number as restart point, and it goes on
// with the next file. The prior summaries, which have no index, go on to the
// next file in the same run; restart point "8" shows the final screen. A
// resumed run leaves the sort request and DRVNAM.$$$ in place until its own
// commit replaces them, so a run broken off at any moment resumes where it
// was. A restart point that is not one of BACKREST's ("1" to "4", "6" to "8"
// with BACKREST to run next) is a leftover of another program: the menu.
//
// A restore needs an installation (EOD04.DAT with record 1): without one it
// is a PlatformError naming it before anything is read or changed. "N" at
// the restore's confirmation, or F1 on a diskette fault, leaves the data
// directory as it was; a file read back replaces the current one only once
// it is complete.
//
// BACKREST always ends by handing over to TOOLMENU with restart point "1",
// on a cleared screen with the cursor at (1, 1) hidden, and leaves no
// DRVNAM.$$$ behind.
NextProgram run_backrest(ProgramContext& context);

}  // namespace firedesk
