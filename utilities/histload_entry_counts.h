#pragma once

#include <optional>

#include "foundation/program.h"
#include "foundation/replacement_file.h"

namespace firedesk {

// EODH04.DAT of a history set, taken once the eight history files are read:
// record 1 of the file on the diskette in `drive` becomes record 1 of the
// data directory's EODH04.DAT (anything after record 1 there stays as it
// was), as a replacement that is complete and flushed, for the caller to
// commit together with the history files it counts.
//
// The set holds EODH04.DAT on its last diskette only. While the diskette in
// the drive holds no whole record of it, a screen asks for the last diskette
// of the set: Enter looks again, F1 gives nullopt. A diskette that cannot be
// read (the drive not ready, a read error) is reported on the diskette fault
// screen: Enter reads it again, F1 gives nullopt. Nothing is ever created or
// changed on the diskette, and nothing in the data directory changes before
// the caller commits.
std::optional<ReplacementFile> read_history_entry_counts(ProgramContext& context, char drive);

}  // namespace firedesk
