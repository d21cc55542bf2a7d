#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/printer.h"
#include "tools/tool_errors.h"

namespace firedesk {

// `firedesk import DIR-or-FILE [--month MM/YY]`: adds incident reports
// keyed elsewhere, as CSV files with the export's columns (incidents.csv,
// civilian_casualties.csv, fire_service_casualties.csv, comment_pages.csv;
// a directory holds any of them, a single file is named as one of them).
//
// Every row is checked first (tools/import_rows.h); a problem anywhere is
// ToolRefused naming each problem by file, line and column, and nothing is
// changed. Then the records are appended to the working files as the
// data-entry programs would (working_file_update.h), all of them or none,
// and the incident edit runs over the working files as the reports menu's
// trial run does, its listing printed on `printer`. The month end of that
// run is --month, or else the month most of the imported incident reports
// fall in (the later one of a tie).
struct ImportRequest {
  std::filesystem::path source;
  std::optional<int> month;  // with `year`, 1 to 12
  int year = 0;              // two digits
};

// ToolUsageError for arguments it cannot take.
ImportRequest parse_import_arguments(const std::vector<std::string>& arguments);

// What was imported and what the edit found, in a line for the operator.
// ToolRefused for rows that do not fit, a source without import files, or a
// directory without an installation; a platform error (working files that
// do not agree with their indexes and counts, a file that cannot be
// written) throws as the programs' do.
std::string run_import(const std::filesystem::path& data_directory, const ImportRequest& request, Printer& printer);

}  // namespace firedesk
