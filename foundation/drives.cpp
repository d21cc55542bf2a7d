#include "foundation/drives.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "foundation/platform_error.h"

namespace firedesk {

bool Drives::is_drive_letter(char letter) { return letter >= 'A' && letter <= 'P'; }

std::size_t Drives::slot(char letter) {
  if (!is_drive_letter(letter)) {
    throw std::invalid_argument(std::string("drive ") + letter + ": is not a drive A to P");
  }
  return static_cast<std::size_t>(letter - 'A');
}

void Drives::insert(char letter, std::filesystem::path directory) { directories_[slot(letter)] = std::move(directory); }

bool Drives::is_ready(char letter) const {
  const std::filesystem::path& path = directories_[slot(letter)];
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

std::filesystem::path Drives::directory(char letter) const {
  const std::filesystem::path& path = directories_[slot(letter)];
  std::error_code error;
  if (path.empty() || !std::filesystem::is_directory(path, error)) {
    throw PlatformError(std::string("drive ") + letter,
                        "not ready (no diskette directory " + path.string() + ")");
  }
  return path;
}

std::filesystem::path Drives::file(char letter, std::string_view name) const {
  if (!is_plain_file_name(name)) {
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a plain file name");
  }
  return directory(letter) / std::string(name);
}

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  }
  return true;
}

}  // namespace firedesk
