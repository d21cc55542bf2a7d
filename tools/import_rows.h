#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "records/casualty_records.h"
#include "records/comment_page_record.h"
#include "records/incident_master_record.h"
#include "tools/csv_file_reader.h"

namespace firedesk {

// The CSV files of one import, each with the name its problems are told by
// ("incidents.csv"); a file not given adds no records of its kind.
struct ImportSource {
  std::string file_name;
  CsvFile csv;
};

struct ImportFiles {
  std::optional<ImportSource> incidents;
  std::optional<ImportSource> civilian_casualties;
  std::optional<ImportSource> fire_service_casualties;
  std::optional<ImportSource> comment_pages;
};

// The keys already in the working files (their indexes' keys).
struct ExistingKeys {
  std::unordered_set<std::string> report_numbers;
  std::unordered_set<std::string> civilian_casualty_keys;
  std::unordered_set<std::string> fire_service_casualty_keys;
  std::unordered_set<std::string> comment_keys;
};

// The records an import appends, in the order of their files' rows. Every
// text is blank-padded to its width, as the record decodes.
struct ImportBatch {
  std::vector<IncidentMasterRecord> incidents;
  std::vector<CivilianCasualtyRecord> civilian_casualties;
  std::vector<FireServiceCasualtyRecord> fire_service_casualties;
  std::vector<CommentPageRecord> comment_pages;
};

// The problems found (joined by "; " in what()), each naming the file, the line and (where
// there is one) the column: "incidents.csv line 3 column alarm_time: ...".
class ImportRejected : public std::runtime_error {
 public:
  explicit ImportRejected(std::vector<std::string> problems);
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::vector<std::string> problems_;
};

// Reads every row of the files into its record and checks it:
//   - each header column is a field of the record (named as the code's
//     layout names it) or a column the export adds beside the fields, once;
//     a field without a column is blank or zero; the key columns
//     (report_number, and casualty_key or comment_key) must be there;
//   - each row has a value for every column, and each value fits its field
//     (width, digits, code digits);
//   - a report number is not blank and is neither in the working files nor
//     on another row; a casualty's or comment page's key begins with its
//     report number, is new the same way, and its incident report is in the
//     working files or among the rows.
// Every problem is collected; any at all throw ImportRejected with them all.
ImportBatch check_import(const ImportFiles& files, const ExistingKeys& existing);

}  // namespace firedesk
