#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/sample_month.h"
#include "tools/tool_errors.h"

namespace firedesk {

// `firedesk sample`: adds a month of sample incidents to the working files
// of an installation the way the data-entry programs would: the records are
// appended to ZKR04001.DAT to ZKR04004.DAT, each index keeps one entry per
// record in ascending key order, and EOD04.DAT record 1 values 1 to 4 are
// the entry counts.
//
// New incidents are numbered on from the highest incident number keyed so
// far (from 1001 in empty files). The problems asked for go to reports that
// the month-end edit checks under FDMAST.DAT's setting for ambulance
// reports (none to an ambulance call unless they are sent to the state). Every file is written in full under a
// temporary name and only then renamed into place, so a failure leaves the
// installation as it was.

// --month MM/YY [--incidents N] [--seed S] [--problems K]; ToolUsageError
// for arguments it cannot take.
SampleRequest parse_sample_arguments(const std::vector<std::string>& arguments);

// ToolRefused for a directory without an installation, or working files
// that are not whole records.
std::string run_sample(const std::filesystem::path& data_directory, const SampleRequest& request);

}  // namespace firedesk
