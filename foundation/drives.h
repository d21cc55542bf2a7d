#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace firedesk {

// The diskette drives A to P. Each letter names the directory that holds the
// diskette now in that drive; `A:\NAME` is NAME in drive A's directory.
class Drives {
 public:
  // Drive letters as the suite accepts them, in capitals.
  static bool is_drive_letter(char letter);

  // Puts the diskette `directory` into the drive. The letter must be A to P
  // (std::invalid_argument otherwise).
  void insert(char letter, std::filesystem::path directory);

  // Whether the drive's directory exists (a diskette is in the drive).
  bool is_ready(char letter) const;

  // The directory of the diskette in the drive. A drive whose directory does
  // not exist is not ready: PlatformError.
  std::filesystem::path directory(char letter) const;

  // `letter:\name`: the file in the drive's directory. The name must be one
  // plain file name (no separators, not "." or ".."), so that nothing built
  // from data can reach outside the drive; std::invalid_argument otherwise.
  std::filesystem::path file(char letter, std::string_view name) const;

 private:
  static std::size_t slot(char letter);
  std::array<std::filesystem::path, 16> directories_{};
};

// Whether a name is one plain file name that stays in its directory.
bool is_plain_file_name(std::string_view name);

}  // namespace firedesk
