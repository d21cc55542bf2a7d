#include "foundation/data_file_names.h"

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/platform_error.h"

namespace firedesk {
namespace {

bool equal_but_for_case(std::string_view a, std::string_view b) {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

// The names in `directory` that equal `name` but for case. readdir rather
// than directory_iterator: this runs at every open of a data file, and a
// directory that vanishes or cannot be read is no error here.
std::vector<std::string> entries_named(const std::filesystem::path& directory, std::string_view name) {
  std::vector<std::string> found;
  DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
  if (listing == nullptr) return found;
  while (const dirent* entry = readdir(listing)) {
    if (equal_but_for_case(entry->d_name, name)) found.emplace_back(entry->d_name);
  }
  closedir(listing);
  return found;
}

}  // namespace

std::filesystem::path data_file_path(const std::filesystem::path& directory, std::string_view name) {
  std::vector<std::string> found = entries_named(directory, name);
  if (found.empty()) return directory / std::string(name);
  if (found.size() > 1) {
    std::sort(found.begin(), found.end());
    std::string names = found.front();
    for (std::size_t i = 1; i < found.size(); ++i) names += (i + 1 == found.size() ? " and " : ", ") + found[i];
    throw PlatformError("data file " + std::string(name),
                        "the directory holds " + names + ", which differ only in case; keep one of them");
  }
  return directory / found.front();
}

}  // namespace firedesk
