#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/master_information_record.h"
#include "tools/tool_errors.h"

namespace firedesk {

// `firedesk init`: a new installation of the suite in a data directory, as
// the package's installation would leave it:
//
// - EOD04.DAT with records 1 to 3, every count 0 but record 1 value 6, the
//   number of code index entries;
// - ZKR06001.DAT and ZKR06001.IDX, the code descriptions, built from the
//   list delivered with the suite or from a department's own list;
// - the four working files ZKR04001.DAT to ZKR04004.DAT and their indexes,
//   empty;
// - with a department's id, name and ambulance flag, FDMAST.DAT record 1
//   (otherwise TOOLMENU's master information creates it).
//
// It never overwrites a data file: a directory that holds any of these
// files already is refused and left as it was. In an existing installation
// `--codes` rebuilds only the code files and the code index count. A code
// list that does not parse, holds no table at all, leaves out a table that
// the suite looks codes up in, or holds a code of another width than its
// field's, is refused (records/looked_up_code_tables.h).
struct InitRequest {
  std::optional<MasterInformationRecord> master;
  bool codes = false;                               // --codes given
  std::optional<std::filesystem::path> codes_file;  // --codes FILE; none: the suite's own list
};

// ToolUsageError for arguments it cannot take.
InitRequest parse_init_arguments(const std::vector<std::string>& arguments);

// Carries the request out (ToolRefused when it will not) in `data_directory`; returns what was made, for
// the operator. Files are written in full under temporary names and only
// then renamed into place, so a failure (a full disk, say) leaves the
// directory as it was.
std::string run_init(const std::filesystem::path& data_directory, const InitRequest& request);

}  // namespace firedesk
