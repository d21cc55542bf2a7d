/*
 * Finds a backed-up file by its number, and works out its diskette name and the screen column of a
 * title.
 */
#include "utilities/backrest_files.h"

#include <stdexcept>

namespace firedesk {

const BackedUpFile& backed_up_file(int number) {
  if (number < 1 || number > BACKED_UP_FILE_COUNT) {
    throw std::out_of_range("BACKREST has no file " + std::to_string(number));
  }
  return BACKED_UP_FILES[static_cast<std::size_t>(number - 1)];
}

std::string backup_file_name(const BackedUpFile& file) {
  const std::string_view name = file.data_file;
  return std::string(name.substr(0, name.rfind('.'))) + ".BUP";
}

// "INCIDENT MASTER" has 15 characters: 25 / 2 gives 12, so it starts in column 33.
int title_column(std::string_view title) { return 21 + (40 - static_cast<int>(title.size())) / 2; }

}  // namespace firedesk
