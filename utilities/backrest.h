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
// A back-up first checks the eight files against each other and against
// EOD04.DAT (utilities/backup_source_check.h): a damaged one is a
// PlatformError naming it, before the drive screen asks for a diskette.
//
// A restore reads the whole set first, file after file with a record-count
// screen after each, into replacements beside the files; only when every
// file is read do they all take their places in one commit, with the four
// working files' counts in EOD04.DAT record 1, the rebuilt ZKR04001.IDX
// (entry n for record n), DRVNAM.$$$ (the drive) and the request to sort
// that index. "N" at the confirmation, F1 on a diskette fault, a full disk
// or a kill before the commit leave every file as it was; after it the
// whole set is in place. Then the indexes are rebuilt one run at a time:
// ZKSORT sorts the index and starts BACKREST again with the file's number
// as restart point, and it rebuilds the next index from its restored file
// (the prior summaries have none), commits it with the drive and its sort
// request, and hands it to ZKSORT; restart point "8" shows the final
// screen. A resumed run reads no diskette, so it needs no drive; it leaves
// the sort request in place until its own commit replaces it, so a run
// broken off at any moment resumes where it was, and the start after a kill
// sorts the index the request names. A restart point that is not one of
// BACKREST's ("1" to "4", "6" to "8" with BACKREST to run next) is a
// leftover of another program: the menu.
//
// A restore needs an installation (EOD04.DAT with record 1): without one it
// is a PlatformError naming it before anything is read or changed.
//
// BACKREST always ends by handing over to TOOLMENU with restart point "1",
// on a cleared screen with the cursor at (1, 1) hidden, and leaves no
// DRVNAM.$$$ behind.
NextProgram run_backrest(ProgramContext& context);

}  // namespace firedesk
