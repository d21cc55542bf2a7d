#include "reports/summary_update.h"

#include <optional>
#include <string>

#include "foundation/data_file_names.h"
#include "foundation/record_file.h"
#include "records/summary_file_check.h"
#include "records/summary_records.h"

namespace firedesk {

bool update_report_summaries(const std::filesystem::path& data_directory) {
  const std::filesystem::path month_summaries = data_file_path(data_directory, MONTH_SUMMARY_FILE);
  const std::optional<RecordImage> checked = read_checked_report_summaries(month_summaries);
  if (!checked || checked->record_count() == 0) return false;
  rename_file(month_summaries, data_file_path(data_directory, PRIOR_SUMMARY_FILE));
  return true;
}

}  // namespace firedesk
