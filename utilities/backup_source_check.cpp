#include "utilities/backup_source_check.h"

#include <cstdint>
#include <string>
#include <system_error>

#include "foundation/data_file_names.h"
#include "foundation/platform_error.h"
#include "foundation/regular_file.h"
#include "records/entry_counts_record.h"
#include "records/working_file_images.h"
#include "utilities/backrest_files.h"

namespace firedesk {
namespace {

std::string counted_records(std::uint32_t count) {
  return std::to_string(count) + (count == 1 ? " record" : " records");
}

void check_whole_records(const std::filesystem::path& file, std::size_t record_length) {
  require_regular_file_or_none(file, "file to back up");
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(file, error);
  if (error == std::errc::no_such_file_or_directory) return;
  if (error) throw PlatformError("cannot read " + file.string(), error.message());
  if (const std::uintmax_t trailing = length % record_length; trailing != 0) {
    throw PlatformError(file.filename().string(),
                        "its last " + std::to_string(trailing) +
                            " bytes make no whole record (the file is cut short or has a piece added)");
  }
}

void check_record_count(const WorkingFileImage& file) {
  if (file.records.record_count() != file.search_count) {
    throw PlatformError(file.records.name(), "holds " + counted_records(file.records.record_count()) + ", but " +
                                                 std::string(EOD04_FILE) + " counts " +
                                                 std::to_string(file.search_count));
  }
}

}  // namespace

void check_backup_sources(const std::filesystem::path& data_directory) {
  for (const BackedUpFile& file : BACKED_UP_FILES) {
    check_whole_records(data_file_path(data_directory, file.data_file), file.record_length);
  }
  const WorkingFileImages files =
      read_working_files(data_directory, decode_entry_counts(read_installed_entry_counts(data_directory)));
  for (const WorkingFileImage* file :
       {&files.incidents, &files.civilian_casualties, &files.comments, &files.fire_service_casualties}) {
    check_record_count(*file);
  }
}

}  // namespace firedesk
