#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace firedesk {

// The directory whose data files the suite and the tools work on: `option`
// (--data DIR) when given, else `environment` (FIREDESK_DATA) when set and
// not empty, else the current directory ("."). The path is kept as given,
// so that a relative DIR stays relative to the current directory. A named
// directory that does not exist or is not a directory is a UsageError: the
// suite must not start, and create its files, somewhere the operator did not
// mean.
std::filesystem::path resolve_data_directory(const std::optional<std::string>& option, const char* environment);

}  // namespace firedesk
