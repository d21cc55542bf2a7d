#include "records/drive_file.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/data_file_names.h"
#include "foundation/drives.h"
#include "foundation/platform_error.h"
#include "records/date_files.h"

namespace firedesk {

ReplacementFile prepare_drive_file(const std::filesystem::path& data_directory, char letter) {
  if (!Drives::is_drive_letter(letter)) {
    throw std::invalid_argument("drive " + std::string(1, letter) + " is not a drive A to P");
  }
  return prepare_text_line(data_file_path(data_directory, DRIVE_FILE), std::string(1, letter));
}

void write_drive_file(const std::filesystem::path& data_directory, char letter) {
  prepare_drive_file(data_directory, letter).commit();
}

std::optional<char> read_drive_file(const std::filesystem::path& data_directory) {
  const std::filesystem::path path = data_file_path(data_directory, DRIVE_FILE);
  const std::optional<std::vector<std::string>> items = read_quoted_line(path);
  if (!items) return std::nullopt;
  if (items->empty() || (*items)[0].size() != 1 || !Drives::is_drive_letter((*items)[0][0])) {
    throw PlatformError(path.string(), "names no drive A to P");
  }
  return (*items)[0][0];
}

}  // namespace firedesk
