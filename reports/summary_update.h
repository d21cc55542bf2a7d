#pragma once

#include <filesystem>

namespace firedesk {

// The update of the report summaries: the month's summaries in ZKR04008.DAT
// become the prior summaries, ZKR04010.DAT, for the next month. ZKR04008.DAT
// takes the name ZKR04010.DAT in one step, replacing the old prior
// summaries, so that at every moment one of the two files holds the
// summaries; afterwards there is no ZKR04008.DAT until the next monthly
// report file is made. Returns false, and changes nothing, when ZKR04008.DAT
// holds no summary or is missing (no monthly report file has been made since
// the last update); a missing one is not created. ZKR04008.DAT is checked
// whole first (records/summary_file_check.h): a damaged one is a
// PlatformError naming its fault, and nothing is renamed.
bool update_report_summaries(const std::filesystem::path& data_directory);

}  // namespace firedesk
