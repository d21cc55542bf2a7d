#include "foundation/sort_handoff.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "foundation/data_file_names.h"
#include "foundation/mbf.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/text.h"

namespace firedesk {

namespace {

constexpr std::size_t NEXT_PROGRAM_OFFSET = 0;
constexpr std::size_t NEXT_PROGRAM_WIDTH = 10;
constexpr std::size_t RESTART_POINT_OFFSET = 10;
constexpr std::size_t SORT_FILE_NAME_OFFSET = 11;
constexpr std::size_t SORT_FILE_NAME_WIDTH = 14;
constexpr std::size_t SORT_RECORD_LENGTH_OFFSET = 25;
static_assert(SORT_RECORD_LENGTH_OFFSET + MBF_SINGLE_SIZE <= SORT_HANDOFF_RECORD_LENGTH);

void put_text(std::string& record, std::size_t offset, std::size_t width, std::string_view text) {
  record.replace(offset, width, pad_right(text, static_cast<int>(width)));
}

std::string get_text(std::string_view record, std::size_t offset, std::size_t width) {
  const std::string_view field = record.substr(offset, width);
  return std::string(field.substr(0, static_cast<std::size_t>(trimmed_length(field))));
}

std::filesystem::path handoff_path(const std::filesystem::path& data_directory) {
  return data_file_path(data_directory, SORT_HANDOFF_FILE);
}

bool file_exists(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) return true;
  const int error = errno;
  if (error == ENOENT) return false;
  throw PlatformError("cannot look for " + path.string(), std::strerror(error));
}

}  // namespace

std::string encode_sort_handoff(const SortHandoffRecord& record) {
  std::string bytes(SORT_HANDOFF_RECORD_LENGTH, ' ');
  put_text(bytes, NEXT_PROGRAM_OFFSET, NEXT_PROGRAM_WIDTH, record.next_program);
  bytes[RESTART_POINT_OFFSET] = record.restart_point;
  put_text(bytes, SORT_FILE_NAME_OFFSET, SORT_FILE_NAME_WIDTH, record.sort_file_name);
  encode_mbf_single(record.sort_record_length, bytes.data() + SORT_RECORD_LENGTH_OFFSET);
  if (bytes.size() != SORT_HANDOFF_RECORD_LENGTH) throw std::logic_error("sort hand-off record of the wrong length");
  return bytes;
}

SortHandoffRecord decode_sort_handoff(std::string_view bytes) {
  if (bytes.size() < SORT_HANDOFF_RECORD_LENGTH) {
    throw std::invalid_argument("a sort hand-off record of " + std::to_string(bytes.size()) + " bytes");
  }
  SortHandoffRecord record;
  record.next_program = get_text(bytes, NEXT_PROGRAM_OFFSET, NEXT_PROGRAM_WIDTH);
  record.restart_point = bytes[RESTART_POINT_OFFSET];
  record.sort_file_name = get_text(bytes, SORT_FILE_NAME_OFFSET, SORT_FILE_NAME_WIDTH);
  record.sort_record_length = decode_mbf_single(bytes.data() + SORT_RECORD_LENGTH_OFFSET);
  return record;
}

ReplacementFile prepare_sort_handoff(const std::filesystem::path& data_directory, const SortHandoffRecord& record) {
  const std::string bytes = encode_sort_handoff(record);
  ReplacementFile replacement(handoff_path(data_directory), SORT_HANDOFF_RECORD_LENGTH);
  replacement.file().write(1, bytes);
  replacement.flush();
  return replacement;
}

void write_sort_handoff(const std::filesystem::path& data_directory, const SortHandoffRecord& record) {
  ReplacementFile replacement = prepare_sort_handoff(data_directory, record);
  replacement.commit();
}

std::optional<SortHandoffRecord> peek_sort_handoff(const std::filesystem::path& data_directory) {
  const std::filesystem::path path = handoff_path(data_directory);
  if (!file_exists(path)) return std::nullopt;
  RecordFile file(path, SORT_HANDOFF_RECORD_LENGTH);
  std::string bytes;
  if (file.read(1, bytes) != RecordStatus::ok) return std::nullopt;
  return decode_sort_handoff(bytes);
}

std::optional<SortHandoffRecord> read_sort_handoff(const std::filesystem::path& data_directory) {
  std::optional<SortHandoffRecord> record = peek_sort_handoff(data_directory);
  const std::filesystem::path path = handoff_path(data_directory);
  if (file_exists(path)) {
    remove_file(path);
    sync_directory(data_directory.empty() ? std::filesystem::path(".") : data_directory);
  }
  return record;
}

}  // namespace firedesk
