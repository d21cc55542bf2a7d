#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/tool_errors.h"

namespace firedesk {

// `firedesk export`: the data directory's files as one SQLite database, as
// CSV files, or both (tools/export_tables.h says which tables). The data
// directory is only read: nothing is created, changed or finished there.
struct ExportRequest {
  std::filesystem::path sqlite_file;    // empty: no database
  std::filesystem::path csv_directory;  // empty: no CSV files
};

// --sqlite FILE and/or --csv DIR; ToolUsageError for anything else or for
// neither.
ExportRequest parse_export_arguments(const std::vector<std::string>& arguments);

// Writes what `request` asks for and says what it wrote. ToolRefused, with
// nothing written, for a directory without an installation or one whose
// last step was interrupted (its commit journal still there), which the
// suite's next start finishes first. A failure while writing is a
// PlatformError and leaves any earlier database or CSV file as it was.
std::string run_export(const std::filesystem::path& data_directory, const ExportRequest& request);

}  // namespace firedesk
