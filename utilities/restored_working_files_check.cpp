/*
 * Gives each of the four restored record texts an index built in memory, then passes all four
 * images together to check_working_files, which makes the judgement. Nothing here opens a file,
 * and an error thrown on the way goes straight to the caller.
 */
#include "utilities/restored_working_files_check.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/index_file.h"
#include "foundation/index_image.h"
#include "foundation/record_image.h"
#include "records/working_file_check.h"
#include "records/working_files.h"
#include "utilities/index_rebuild.h"

namespace firedesk {
namespace {

// The file with the index the restore gives it, sorted as its sort run
// will sort it: entries compared byte by byte over their whole length.
WorkingFileImage restored_image(const std::string& records, const WorkingFile& file) {
  const std::string data_name(file.data_file);
  RecordImage data(records, file.record_length, data_name);
  require_indexable(data.record_count(), data_name);
  std::vector<std::string> entries;
  entries.reserve(data.record_count());
  for (std::uint32_t n = 1; n <= data.record_count(); ++n) {
    std::string entry;
    append_index_entry(entry, data.required_record(n).substr(0, file.key_length), n, file.key_length);
    entries.push_back(std::move(entry));
  }
  // std::sort may reorder equal elements, but entries equal over their whole length are the same
  // bytes, so the index comes out the same.
  std::sort(entries.begin(), entries.end());
  std::string index;
  index.reserve(entries.size() * index_record_length(file.key_length));
  for (const std::string& entry : entries) index += entry;
  // Taken before data is moved from: the braces below are evaluated left to right, so a later call
  // would ask the emptied object.
  const std::uint32_t count = data.record_count();
  return WorkingFileImage{
      std::move(data),
      IndexImage(RecordImage(std::move(index), index_record_length(file.key_length), std::string(file.index_file)),
                 file.key_length),
      count, 0};
}

}  // namespace

void check_restored_working_files(const std::array<std::string, 4>& records) {
  // Position alone ties a text to its file, whose record length and key length then cut it up.
  check_working_files(WorkingFileImages{
      restored_image(records[0], INCIDENT_FILE),
      restored_image(records[1], CIVILIAN_CASUALTY_FILE),
      restored_image(records[2], COMMENT_FILE),
      restored_image(records[3], FIRE_SERVICE_CASUALTY_FILE),
  });
}

}  // namespace firedesk
