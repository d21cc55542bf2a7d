#include "maintenance/deletion_flags.h"

#include <charconv>
#include <cstdint>

#include "foundation/data_file_names.h"
#include "foundation/record_file.h"

namespace firedesk {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The text of a DLTFLAG.DAT is one short line; more than this is not one.
constexpr std::size_t MOST_READ = 4096;

}  // namespace

std::string encode_deletion_flags(const DeletionFlags& flags) {
  std::string line;
  for (bool marked : flags.marked) {
    line += ' ';
    line += marked ? '1' : '0';
    line += ' ';
  }
  line += "\r\n";
  return line;
}

std::optional<DeletionFlags> decode_deletion_flags(std::string_view text) {
  DeletionFlags flags;
  std::size_t at = 0;
  for (bool& marked : flags.marked) {
    while (at < text.size() && is_blank(text[at])) ++at;
    if (at < text.size() && text[at] == '+') ++at;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    at = static_cast<std::size_t>(end - text.data());
    marked = value == 1;
  }
  return flags;
}

bool holds_only_deletion_flags(std::string_view text) {
  std::size_t flags = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (is_blank(text[at])) continue;
    const bool flag = text[at] == '0' || text[at] == '1';
    if (!flag || (at + 1 < text.size() && !is_blank(text[at + 1]))) return false;
    ++flags;
  }
  return flags == DELETED_FILE_COUNT;
}

std::optional<DeletionFlags> read_deletion_flags(const std::filesystem::path& data_directory) {
  std::optional<ReadableFile> file = ReadableFile::open_if_present(data_file_path(data_directory, DELETION_FLAGS_FILE));
  if (!file) return std::nullopt;
  std::string text(MOST_READ, '\0');
  std::size_t length = 0;
  while (length < text.size()) {
    const std::size_t read = file->read(text.data() + length, text.size() - length);
    if (read == 0) break;
    length += read;
  }
  text.resize(length);
  if (!holds_only_deletion_flags(text)) return std::nullopt;
  return decode_deletion_flags(text);
}

ReplacementFile prepare_deletion_flags(const std::filesystem::path& data_directory, const DeletionFlags& flags) {
  ReplacementFile replacement(data_file_path(data_directory, DELETION_FLAGS_FILE), DELETION_FLAGS_LINE_LENGTH);
  replacement.file().write(1, encode_deletion_flags(flags));
  replacement.flush();
  return replacement;
}

}  // namespace firedesk
