/*
 * Reads the restored history files into memory, tests each file pair against its count and its
 * index, and then tests the four pairs together. checked_history_file() deals with one pair and
 * returns its image, and check_restored_history() collects the images for the joint check. The
 * first fault throws, so later files are not looked at.
 */
#include "maintenance/restored_history_check.h"

#include <cstdint>
#include <string>

#include "foundation/data_file_names.h"
#include "foundation/platform_error.h"
#include "maintenance/history_files.h"
#include "records/code_description_record.h"
#include "records/indexed_file_check.h"
#include "records/working_file_check.h"
#include "records/working_files.h"

namespace firedesk {
namespace {

// Tells the kind by the data file's name. Whatever matches none of the first three counts as fire
// service, so only the four working files may be passed in.
IndexedRecordKind kind_of(const WorkingFile& file) {
  if (file.data_file == INCIDENT_FILE.data_file) return IndexedRecordKind::incident;
  if (file.data_file == CIVILIAN_CASUALTY_FILE.data_file) return IndexedRecordKind::civilian_casualty;
  if (file.data_file == COMMENT_FILE.data_file) return IndexedRecordKind::comment_page;
  return IndexedRecordKind::fire_service_casualty;
}

WorkingFileImage checked_history_file(const std::filesystem::path& data_directory, const WorkingFile& file,
                                      const EntryCountsRecord& counts) {
  const std::string data_name = history_file_name(file.data_file);
  const std::string index_name = history_file_name(file.index_file);
  // The value is tested before its files are opened, so a count of -1 is reported as such and not
  // as a disagreement with the index.
  const std::uint32_t count = exact_entry_count(counts, EODH04_FILE, 1, file.count_value, index_name);
  require_history_file(data_file_path(data_directory, data_name));
  require_history_file(data_file_path(data_directory, index_name));
  const IndexedRecordKind kind = kind_of(file);
  IndexedFileImage image = read_indexed_file(data_directory, data_name, index_name, kind);
  check_index_lists_every_record(image, kind);
  // The index is known by now to list every record once, so this one comparison ties the count to
  // the data file as well. Two entries against a count of 1 stop here.
  if (const std::uint32_t held = image.index.entry_count(); held != count) {
    throw PlatformError(index_name, "holds " + std::to_string(held) + (held == 1 ? " entry" : " entries") + ", but " +
                                        std::string(EODH04_FILE) + " counts " + std::to_string(count));
  }
  return WorkingFileImage{std::move(image.records), std::move(image.index), count, 0};
}

}  // namespace

void check_restored_history(const std::filesystem::path& data_directory, const EntryCountsRecord& counts) {
  (void)exact_entry_count(counts, EODH04_FILE, 1, EntryCountValue::code_index_count, CODE_DESCRIPTION_INDEX_FILE);
  // The braces run the calls from top to bottom, so a bad civilian count shows up only after the
  // incident files have passed.
  const WorkingFileImages images{
      checked_history_file(data_directory, INCIDENT_FILE, counts),
      checked_history_file(data_directory, CIVILIAN_CASUALTY_FILE, counts),
      checked_history_file(data_directory, COMMENT_FILE, counts),
      checked_history_file(data_directory, FIRE_SERVICE_CASUALTY_FILE, counts),
  };
  check_working_files(images);
}

}  // namespace firedesk
