#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "foundation/replacement_file.h"

namespace firedesk {

// DRVNAM.$$$: the diskette drive of a restore, carried across a sort run. A
// text file of one line, the drive letter followed by CR LF. It exists only
// while a restore waits for its sort run; the program that resumes reads it
// and removes it (remove_file).
inline constexpr std::string_view DRIVE_FILE = "DRVNAM.$$$";

// Writes the letter as the whole of DRVNAM.$$$ in `data_directory`,
// replacing any earlier file safely. A letter other than A to P is refused
// (std::invalid_argument); PlatformError when the file cannot be written.
void write_drive_file(const std::filesystem::path& data_directory, char letter);

// The same file as new contents of DRVNAM.$$$, written and flushed but not
// yet in place: for a step that puts it in place together with the files it
// goes with (FileCommit). The letter is refused as above.
ReplacementFile prepare_drive_file(const std::filesystem::path& data_directory, char letter);

// The drive letter: the first item of the file's line. nullopt when the file
// does not exist. A file whose first item is not one letter A to P names no
// drive the suite could use: PlatformError naming the file.
std::optional<char> read_drive_file(const std::filesystem::path& data_directory);

}  // namespace firedesk
