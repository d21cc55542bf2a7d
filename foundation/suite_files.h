#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace firedesk {

// The catalogue of the file names the suite and its tools write, in the
// data directory and on the diskettes in the drives, and the rules that
// follow from it: which temporaries a start may remove, which renames and
// removals a commit journal may carry out. A name is matched whatever the
// case of its letters (a department's files copied from an old disk are
// often in lower case); anything outside the catalogue belongs to someone
// else and is never renamed over or removed.
enum class SuiteFilePlace { data_directory, drive };

// Whether `name` is a file the suite writes in `place`: the data, index,
// control and hand-over files in the data directory; the back-up pieces,
// the history set and the NFIRS transfer file (12345MAR.TRN) on a diskette.
bool is_suite_file(std::string_view name, SuiteFilePlace place);

// Whether `name` is a replacement's temporary of a file of the suite: that
// file's whole name followed by .NEW (ZKR04001.DAT.NEW), never anything
// else ending .NEW (a memory stick's letter.doc.new).
bool is_suite_temporary(std::string_view name, SuiteFilePlace place);

// The data file that `name` is the compaction work file of (ZKR04001.TMP
// of ZKR04001.DAT, HSTY4001.TMP of HSTY4001.DAT), in upper case, or nothing
// when it is none of the suite's work files.
std::optional<std::string> compacted_data_file(std::string_view name);

// Whether a commit of the suite may rename `from` onto `to` in the data
// directory (never onto the commit journal): a replacement's temporary onto its file, a compaction's work
// file onto its data file, or a file the month-end carried to the next
// month onto its working file (ZKR06501.DAT onto ZKR04001.DAT).
bool is_suite_rename(std::string_view from, std::string_view to);

// Whether a commit of the suite may remove `name` from the data directory:
// only the files of the month-end edit (the transfer lines ZKR04901.DAT, the
// month's copies ZKR06401-04 and the carried records ZKR06501-04, with their
// indexes), which its commits delete once they are used or of no use; a
// commit removes no other file, least of all one that holds the month.
bool is_suite_removal(std::string_view name);

}  // namespace firedesk
