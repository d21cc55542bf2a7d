#pragma once

#include "foundation/program.h"

namespace firedesk {

// SUMUPDAT, the last step of "CREATE MONTHLY REPORT FILE": the sort program
// starts it once the summary work index ZKR04007.RDX is sorted. It checks
// the work file against its index and the prior summaries ZKR04010.DAT
// (records/summary_file_check.h), empties the month's summaries
// ZKR04008.DAT and the staging file ZKR04009.DAT, and asks "FIRST MONTH OF FISCAL
// YEAR (Y/N) _". "Y" shows a warning: F1 abandons the run (ZKR04008.DAT
// stays empty, the prior summaries ZKR04010.DAT untouched), F2 asks the
// question again, and Enter empties ZKR04010.DAT, so that the year starts
// afresh. Then, while "PLEASE WAIT" stands, the prior summaries and the
// month's work records are merged (reports/summary_merge.h) into a new
// ZKR04008.DAT, put in place only once complete. Every way out leaves the
// hand-off record that asks for no sort and hands back to REPORTER.
//
// A damaged work file or index (an entry naming no record, a partial
// record, say), or damaged prior summaries, end the program with a
// PlatformError before any file is emptied or written: every file is then
// as it was, and a missing one is not created.
NextProgram run_sumupdat(ProgramContext& context);

}  // namespace firedesk
