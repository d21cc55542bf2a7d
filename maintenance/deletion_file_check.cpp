#include "maintenance/deletion_file_check.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/platform_error.h"
#include "maintenance/deletion_marks.h"
#include "records/indexed_file_check.h"
#include "records/working_file_check.h"

namespace firedesk {

namespace {

constexpr IndexedRecordKind KINDS[DELETED_FILE_COUNT] = {
    IndexedRecordKind::incident, IndexedRecordKind::civilian_casualty, IndexedRecordKind::comment_page,
    IndexedRecordKind::fire_service_casualty};

std::string shown_number(double value) {
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.7g", value);
  return shown;
}

std::string entries(std::uint32_t count) { return std::to_string(count) + (count == 1 ? " entry" : " entries"); }

// The file's count against its index: whole, and within what its entries
// and the marked records among them allow.
void check_count(DeletedFile file, const IndexedFileImage& image, double count) {
  const WorkingFile& working = deleted_file_of(file);
  if (!std::isfinite(count) || count < 0 || count != std::floor(count)) {
    throw PlatformError(std::string(EOD04_FILE) + " record 1 value " + std::to_string(working.count_value + 1) +
                            " (the entry count of " + std::string(working.index_file) + ")",
                        shown_number(count) + " is not a number of entries");
  }
  const std::uint32_t listed = image.index.entry_count();
  std::uint32_t marked = 0;
  for (std::uint32_t n = 1; n <= listed; ++n) {
    if (is_marked_deleted(file, image.records.required_record(image.index.entry(n).record_number))) ++marked;
  }
  if (count <= listed && count >= listed - marked) return;
  std::string holds = "holds " + entries(listed);
  if (marked > 0) {
    holds += ", " + std::to_string(marked) + " of them naming records marked deleted, so " + std::string(EOD04_FILE) +
             " should count " + std::to_string(listed - marked) + " to " + std::to_string(listed) + ", not " +
             shown_number(count);
  } else {
    holds += ", but " + std::string(EOD04_FILE) + " counts " + shown_number(count);
  }
  throw PlatformError(std::string(working.index_file), holds);
}

}  // namespace

void check_files_for_deletion(const std::filesystem::path& data_directory, const EntryCountsRecord& counts) {
  WorkingFileImages images;
  WorkingFileImage* const image_of[DELETED_FILE_COUNT] = {&images.incidents, &images.civilian_casualties,
                                                          &images.comments, &images.fire_service_casualties};
  for (std::size_t n = 0; n < DELETED_FILE_COUNT; ++n) {
    const DeletedFile file = static_cast<DeletedFile>(n);
    const WorkingFile& working = deleted_file_of(file);
    IndexedFileImage image = read_indexed_file(data_directory, working.data_file, working.index_file, KINDS[n]);
    check_index_lists_every_record(image, KINDS[n]);
    check_count(file, image, counts.values[working.count_value]);
    // The rest of the working-file check (keys in order, the texts the
    // transfer lines carry) with the count of the index itself, which the
    // marks pending a compaction may exceed the kept count by.
    *image_of[n] = WorkingFileImage{std::move(image.records), std::move(image.index), 0, 0};
    image_of[n]->search_count = image_of[n]->index.entry_count();
  }
  check_working_files(images);
}

}  // namespace firedesk
