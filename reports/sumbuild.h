#pragma once

#include "foundation/program.h"

namespace firedesk {

// SUMBUILD, the first step of REPORTER's "CREATE MONTHLY REPORT FILE".
// REPORTER leaves the month-end date in TESTDATE.DAT; SUMBUILD shows
// "PLEASE WAIT" for its whole run, reads the working files checked against
// each other and EOD04.DAT, and builds the summary work file ZKR04007.DAT
// of the month (reports/summary_work_build.h) with its index ZKR04007.RDX.
// It leaves the request to sort that index (record length 17) and continue
// with SUMUPDAT at restart point "0", and hands over to ZKSORT.
//
// The work file, its index and the sort request take their places together
// in one commit, so a failure on the way (a full disk, a kill) leaves the
// files of an earlier build and no request. A missing TESTDATE.DAT, an
// EOD04.DAT without record 1, damaged working files or damaged prior
// summaries ZKR04010.DAT (records/summary_file_check.h), which the update
// merges the month with, end the program with a PlatformError before any
// file is written. Nothing is written to the
// incident or casualty files.
NextProgram run_sumbuild(ProgramContext& context);

}  // namespace firedesk
