#include "foundation/whole_records.h"

#include <string>
#include <system_error>

#include "foundation/platform_error.h"
#include "foundation/record_file.h"

namespace firedesk {

std::optional<WholeRecords> read_whole_records_if_present(const std::filesystem::path& path,
                                                          std::size_t record_length) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  if (error) throw PlatformError("cannot read " + path.string(), error.message());
  // RecordFile refuses anything but a regular file, and never waits on one.
  RecordFile file = RecordFile::open_existing(path, record_length);
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (error) throw PlatformError("cannot read " + path.string(), error.message());
  return WholeRecords{RecordImage::read(file), static_cast<std::size_t>(length % record_length)};
}

WholeRecords read_whole_records_or_empty(const std::filesystem::path& path, std::size_t record_length) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (error == std::errc::no_such_file_or_directory) {
    return WholeRecords{RecordImage(std::string(), record_length, path.filename().string()), 0};
  }
  if (error) throw PlatformError("cannot read " + path.string(), error.message());
  RecordFile file = RecordFile::open_existing(path, record_length);
  return WholeRecords{RecordImage::read(file), static_cast<std::size_t>(length % record_length)};
}

void require_whole_records(const WholeRecords& file) {
  require_whole_records(file.records.name(), file.trailing_bytes, file.records.record_length());
}

void require_whole_records(std::string_view file_name, std::uint64_t file_length, std::size_t record_length) {
  const std::uint64_t trailing = file_length % record_length;
  if (trailing == 0) return;
  throw PlatformError(std::string(file_name), "its last " + std::to_string(trailing) +
                                                  " bytes make no whole record (the file is cut short or has a "
                                                  "piece added)");
}

}  // namespace firedesk
