#pragma once

#include <filesystem>
#include <string_view>

namespace firedesk {

// The suite names its data files in capitals (ZKR04001.DAT), but a
// department that copies its files from an old disk often gets them in lower
// case (zkr04001.dat). A data file is therefore found whatever the case of
// its name, and keeps the name it was found under: a file replaced in full
// takes the old one's name, so the directory never gains a second copy.
//
// The path of the data file `name` in `directory`: the entry whose name
// equals `name` but for the case of its ASCII letters, or, when there is
// none, `name` as given (the upper-case name a new file is created under).
// Two entries that differ only in case are a PlatformError naming both,
// since either could be the department's data. A directory that cannot be
// listed gives `name` as given, and the open that follows reports why.
std::filesystem::path data_file_path(const std::filesystem::path& directory, std::string_view name);

}  // namespace firedesk
