#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace firedesk {

// An installation is a data directory that holds the control file
// EOD04.DAT, under any case of its name: `firedesk init` writes it last, so a
// directory without it holds no installation at all, and nothing may be
// created there but by init. Throws PlatformError when two names for the
// control file differ only in case.
bool holds_installation(const std::filesystem::path& data_directory);

// The words with which the suite refuses to start in a directory without an
// installation: the directory named in full, and `init_command`, the command
// that makes one there ("firedesk init", or "firedesk --data DIR init").
std::string no_installation_message(const std::filesystem::path& data_directory, std::string_view init_command);

}  // namespace firedesk
