/*
 * Tells whether a directory holds an installation, by its control file alone, and words the
 * refusal for one that does not.
 */
#include "tools/installation_presence.h"

#include <system_error>

#include "foundation/data_file_names.h"
#include "records/entry_counts_record.h"

namespace firedesk {
namespace {

// "/home/fd/data" rather than "." or "/home/fd/./data/", so that the
// operator sees which directory was looked in.
std::string full_name(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(directory, error);
  // Falls back on the name as given: a message with a relative path is better than none.
  if (error) return directory.string();
  absolute = absolute.lexically_normal();
  // Normalising keeps a trailing slash, which the loop takes off; the size test spares the root
  // "/".
  std::string name = absolute.string();
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  return name;
}

}  // namespace

bool holds_installation(const std::filesystem::path& data_directory) {
  std::error_code error;
  // A lookup that fails counts as no installation instead of throwing.
  return std::filesystem::exists(data_file_path(data_directory, EOD04_FILE), error);
}

std::string no_installation_message(const std::filesystem::path& data_directory, std::string_view init_command) {
  return "there is no installation in " + full_name(data_directory) + " (no " + std::string(EOD04_FILE) +
         "); make one with " + std::string(init_command);
}

}  // namespace firedesk
