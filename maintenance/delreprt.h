#pragma once

#include "foundation/program.h"

namespace firedesk {

// DELREPRT: deletes incident reports of the current month with their
// casualty reports and comment pages.
//
// Started by TOOLMENU, it shows ZKS06010 until F1. The operator names a
// report (ZKR04001.IDX is searched over its whole length), may print it in
// the deletion edition of the incident printout first, and confirms with
// "Y": the incident is marked "X" and every civilian casualty, comment page
// and fire service casualty with its report number "D", the counts of
// EOD04.DAT record 1 lowered by the records marked, all in one commit
// (maintenance/report_deletion.h). A report marked earlier in the run can be
// chosen, printed and deleted again; that marks only what is left unmarked,
// and a report found marked already (a run broken off before it left) has
// its files compacted when this run leaves, its counts not lowered again.
//
// F1 without deletions hands over to TOOLMENU with restart point "1". F1
// after deletions writes DLTFLAG.DAT (which files were marked) and compacts
// the first marked file: the compacted file, its new index, DLTFLAG.DAT and
// the sort request go in one commit, and ZKSORT sorts the index and starts
// DELREPRT again at restart point "1" to "4" (the file just compacted). A
// resumed run compacts the next marked file in one commit with the next sort
// request, and after the last one removes the request and starts afresh at
// ZKS06010. A resumed run leaves the sort request in place until its own
// commit replaces it, so a run broken off at any moment resumes at the same
// file. Without DLTFLAG.DAT (or with one that holds anything but four flags
// of 0 or 1) a resumed run compacts every later file that holds a marked
// record.
//
// A hand-off record that is not DELREPRT's own is a leftover: it is removed
// and the run starts afresh. An installation is required: EOD04.DAT and
// FDMAST.DAT without record 1 are a PlatformError naming the file. Every
// start, fresh or resumed, first checks the working files against each
// other and against the counts (maintenance/deletion_file_check.h): a fault
// is a PlatformError before anything is shown or changed.
NextProgram run_delreprt(ProgramContext& context);

}  // namespace firedesk
