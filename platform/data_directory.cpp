#include "platform/data_directory.h"

#include <system_error>

#include "platform/command_line.h"

namespace firedesk {

std::filesystem::path resolve_data_directory(const std::optional<std::string>& option, const char* environment) {
  std::string named;
  std::string source;
  if (option) {
    named = *option;
    source = "--data";
  } else if (environment != nullptr && *environment != '\0') {
    named = environment;
    source = "FIREDESK_DATA";
  } else {
    return ".";
  }
  if (named.empty()) throw UsageError(source + " names no directory");
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(named, error);
  if (!std::filesystem::exists(status)) {
    throw UsageError(source + ": there is no directory " + named);
  }
  if (!std::filesystem::is_directory(status)) {
    throw UsageError(source + ": " + named + " is not a directory");
  }
  return named;
}

}  // namespace firedesk
