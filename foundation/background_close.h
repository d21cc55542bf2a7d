#pragma once

#include "foundation/regular_file.h"

namespace firedesk {

// Closes descriptors on a thread of its own. The last close of a file that
// was removed or renamed over is what gives its blocks back, and for a file
// of tens of megabytes that takes the closer tens of milliseconds (more on a
// disk mounted with `discard`); the removal or rename itself was made, and
// flushed, before the descriptor is handed over, so nobody needs to wait for
// the close. Closing changes no file the suite reads, so the order of what a
// step does to its files is the same as with an immediate close.
//
// The thread starts with the first descriptor and is joined when the
// process ends, after closing every descriptor still handed over. Where no
// thread can be started the descriptor is closed at once.
void close_in_background(FileDescriptor file);

// Waits until every descriptor handed over so far is closed. Returns whether
// any was still open when it was called: space that was still being given
// back is free now, so a write that found the disk full may be tried again.
bool wait_for_background_closes();

}  // namespace firedesk
