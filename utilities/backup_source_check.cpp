/*
 * Stops a back-up at the first damaged or disagreeing file by throwing. Lengths come first, for
 * all eight files, because counts and indexes can only be compared over whole records. The four
 * working files are then held against the counts in EOD04.DAT, and the year-to-date files against
 * their indexes. The prior summaries have neither count nor index, so their length is their only
 * check.
 */
#include "utilities/backup_source_check.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <system_error>

#include "foundation/data_file_names.h"
#include "foundation/platform_error.h"
#include "foundation/regular_file.h"
#include "foundation/whole_records.h"
#include "records/entry_counts_record.h"
#include "records/indexed_file_check.h"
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
  // A missing file passes here, so this test must come before the general one, which would throw
  // for it.
  if (error == std::errc::no_such_file_or_directory) return;
  if (error) throw PlatformError("cannot read " + file.string(), error.message());
  require_whole_records(file.filename().string(), length, record_length);
}

void check_record_count(const WorkingFileImage& file) {
  // A difference either way is refused: 3 records against a count of 2 reads "holds 3 records, but
  // EOD04.DAT counts 2".
  if (file.records.record_count() != file.search_count) {
    throw PlatformError(file.records.name(), "holds " + counted_records(file.records.record_count()) + ", but " +
                                                 std::string(EOD04_FILE) + " counts " +
                                                 std::to_string(file.search_count));
  }
}

// The kind of record each year-to-date file holds, in the order of the
// back-up's files 6 to 8.
constexpr IndexedRecordKind YEAR_TO_DATE_KINDS[] = {IndexedRecordKind::incident, IndexedRecordKind::civilian_casualty,
                                                    IndexedRecordKind::fire_service_casualty};

}  // namespace

void check_backup_sources(const std::filesystem::path& data_directory) {
  for (const BackedUpFile& file : BACKED_UP_FILES) {
    check_whole_records(data_file_path(data_directory, file.data_file), file.record_length);
  }
  const WorkingFileImages files =
      read_working_files(data_directory, decode_entry_counts(read_installed_entry_counts(data_directory)));
  // The pointers refer into `files`, which outlives the loop, so no image is copied.
  for (const WorkingFileImage* file :
       {&files.incidents, &files.civilian_casualties, &files.comments, &files.fire_service_casualties}) {
    check_record_count(*file);
  }
  // The year to date has no counts; its indexes, which a restore rebuilds,
  // list every record of their files once (what YTDPURGE checks too).
  for (std::size_t k = 0; k < std::size(YEAR_TO_DATE_KINDS); ++k) {
    // k = 0, 1, 2 gives files 6, 7, 8; YEAR_TO_DATE_KINDS must keep the table's order, or a file
    // is checked as the wrong kind.
    const BackedUpFile& file = backed_up_file(6 + static_cast<int>(k));
    const IndexedRecordKind kind = YEAR_TO_DATE_KINDS[k];
    check_index_lists_every_record(read_indexed_file(data_directory, file.data_file, file.index_file, kind), kind);
  }
}

}  // namespace firedesk
