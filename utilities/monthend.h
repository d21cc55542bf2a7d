#pragma once

#include "foundation/program.h"

namespace firedesk {

// MONTHEND: closes a month. It writes the month's edited files, which the
// month-end edit list left as ZKR06401 to ZKR06404 (.DAT and .IDX), onto a
// history diskette set as HST04001.DAT to HST04004.IDX, and EODH04.DAT (the
// month's counts, EOD04.DAT record 2) on the set's last diskette. Then, if
// the operator asks for it, it resets the working files for the next month:
// the carried files ZKR06501 to ZKR06504 become ZKR04001 to ZKR04004,
// EOD04.DAT record 1 takes their counts from record 3, the NFIRS transfer
// file ZKR04901.DAT goes, and (a second question) the month is added to the
// year-to-date history HSTY4001, HSTY4002 and HSTY4004.
//
// The reset and the append are one commit (utilities/month_end_reset.h): a
// run broken off at any moment leaves the month either not reset (run
// MONTHEND again) or reset and appended exactly once. A run after a
// completed reset finds the carried files gone, says so and changes
// nothing, so the year-to-date history is never given a month twice.
//
// EOD04.DAT without records 2 and 3 is a PlatformError before the first
// diskette is written; so is any damage that records/month_end_file_check.h
// finds in the month-end copies, and a year-to-date file that holds a piece
// of a record. F1 or F3 at the drive screen, F1 after a diskette
// fault, "N" or F1 at "RESET FILES? (Y/N) _" end the run with no file of
// the data directory changed. Started by TOOLMENU without a hand-off
// record; every way out returns to the utilities menu through ZKSORTK.DAT.
NextProgram run_monthend(ProgramContext& context);

}  // namespace firedesk
