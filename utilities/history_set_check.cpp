/*
 * Checks a restored month in memory before its files are put in place. Each data file and its
 * index become one image, paired with the count the counts record gives for that index, and the
 * four images then go through the working files' check together. Nothing is written here, and a
 * count mismatch leaves as a PlatformError, before the caller's commit.
 */
#include "utilities/history_set_check.h"

#include <cstdint>

#include "foundation/index_image.h"
#include "foundation/platform_error.h"
#include "foundation/record_image.h"
#include "foundation/whole_records.h"
#include "records/entry_counts_record.h"
#include "records/working_file_check.h"
#include "records/working_files.h"

namespace firedesk {
namespace {

WorkingFileImage history_image(const RestoredHistoryFile& restored, const WorkingFile& file,
                               const EntryCountsRecord& counts) {
  const std::string index_name = history_file_name(file.index_file);
  const std::uint32_t count = exact_entry_count(counts, EODH04_FILE, 1, file.count_value, index_name);
  const std::string data_name = history_file_name(file.data_file);
  require_whole_records(data_name, restored.data.size(), file.record_length);
  const std::size_t entry_length = index_record_length(file.key_length);
  // A partial entry at the end is cut off so that the image holds whole entries: 50 bytes of
  // 16-byte entries give 3 entries and 2 trailing bytes.
  const std::size_t trailing_index_bytes = restored.index.size() % entry_length;
  WorkingFileImage image{RecordImage(restored.data, file.record_length, data_name),
                         IndexImage(RecordImage(restored.index.substr(0, restored.index.size() - trailing_index_bytes),
                                                entry_length, index_name),
                                    file.key_length),
                         count, trailing_index_bytes};
  // With trailing bytes the count is not compared here; their number goes on in the image to
  // check_working_files.
  if (trailing_index_bytes == 0 && image.index.entry_count() != count) {
    const std::uint32_t held = image.index.entry_count();
    throw PlatformError(index_name, "holds " + std::to_string(held) + (held == 1 ? " entry" : " entries") + ", but " +
                                        std::string(EODH04_FILE) + " counts " + std::to_string(count));
  }
  return image;
}

}  // namespace

void check_history_set(const std::array<RestoredHistoryFile, 4>& files, std::string_view counts_record) {
  const EntryCountsRecord counts = decode_entry_counts(counts_record);
  // HISTPRNT looks the month's codes up by this count too.
  (void)exact_entry_count(counts, EODH04_FILE, 1, code_index_count, "ZKR06001.IDX");
  // Files are matched by position, so the caller's array must keep this order.
  const WorkingFileImages images{
      history_image(files[0], INCIDENT_FILE, counts),
      history_image(files[1], CIVILIAN_CASUALTY_FILE, counts),
      history_image(files[2], COMMENT_FILE, counts),
      history_image(files[3], FIRE_SERVICE_CASUALTY_FILE, counts),
  };
  check_working_files(images);
}

}  // namespace firedesk
