/*
 * Turns the parsed CSV files into records and decides whether they may all be taken. check_import
 * goes through the incident reports first, because the numbers accepted there, with those already
 * in the working files, are what take_dependents checks the casualties and comment pages against.
 * read_rows matches the header to the fields of a record and fills one record a row, and
 * KeyRegister finds keys used before. What they find is gathered in one ProblemList, and a batch
 * is returned only when that list has stayed empty.
 */
#include "tools/import_rows.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "foundation/text.h"
#include "records/named_fields.h"
#include "records/working_files.h"
#include "tools/export_columns.h"

namespace firedesk {

namespace {

constexpr std::string_view REPORT_NUMBER_COLUMN = "report_number";
constexpr int REPORT_NUMBER_WIDTH = static_cast<int>(REPORT_NUMBER_LENGTH);

std::string joined(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
  return text;
}

// A row of a file read into its record, with the line it is on.
template <class Record>
struct ReadRow {
  std::size_t line;
  Record record;
};

// The record as the working file would hold it: texts blank-padded.
IncidentMasterRecord as_stored(const IncidentMasterRecord& r) {
  // Going through the encoded form gives each key its full padded width, so a number typed with or
  // without trailing blanks is the same key in the lookups below.
  return decode_incident_record(encode_incident_record(r));
}
CivilianCasualtyRecord as_stored(const CivilianCasualtyRecord& r) {
  return decode_civilian_casualty(encode_civilian_casualty(r));
}
FireServiceCasualtyRecord as_stored(const FireServiceCasualtyRecord& r) {
  return decode_fire_service_casualty(encode_fire_service_casualty(r));
}
CommentPageRecord as_stored(const CommentPageRecord& r) { return decode_comment_page(encode_comment_page(r)); }

class ProblemList {
 public:
  void add(const std::string& file, std::size_t line, std::string_view column, const std::string& problem) {
    problems_.push_back(file + " line " + std::to_string(line) + (column.empty() ? "" : " column ") +
                        std::string(column) + ": " + problem);
  }
  const std::vector<std::string>& all() const { return problems_; }

 private:
  std::vector<std::string> problems_;
};

// Reads the rows of one file into records of its kind. `key_columns` must
// be in the header; a header problem leaves the rows unread.
template <class Record>
std::vector<ReadRow<Record>> read_rows(const ImportSource& source, std::string_view record_kind,
                                       std::initializer_list<std::string_view> key_columns, ProblemList& problems) {
  const std::vector<NamedField>& fields = named_fields<Record>();
  std::unordered_map<std::string_view, std::size_t> field_of_name;
  // The position in fields is the field's number from here on; field_given and texts are indexed
  // by it too.
  for (std::size_t i = 0; i < fields.size(); ++i) field_of_name.emplace(fields[i].name, i);

  const std::string& file = source.file_name;
  const std::vector<std::string>& header = source.csv.header;
  if (header.empty()) {
    problems.add(file, 1, {}, "no header line naming the columns");
    return {};
  }
  // The largest size_t, which no field position reaches. Columns keep it unless the header loop
  // finds a field for them.
  constexpr std::size_t EXPORT_ONLY = static_cast<std::size_t>(-1);
  std::vector<std::size_t> field_of_column(header.size(), EXPORT_ONLY);
  std::vector<bool> field_given(fields.size(), false);
  bool header_fits = true;
  for (std::size_t column = 0; column < header.size(); ++column) {
    const std::string& name = header[column];
    const auto field = field_of_name.find(name);
    if (field == field_of_name.end()) {
      if (is_export_only_column(name)) continue;
      problems.add(file, 1, name, "no field of " + std::string(record_kind) + " is named so");
      header_fits = false;
    } else if (field_given[field->second]) {
      problems.add(file, 1, name, "the column is named twice");
      header_fits = false;
    } else {
      field_given[field->second] = true;
      field_of_column[column] = field->second;
    }
  }
  for (std::string_view key : key_columns) {
    // at throws for a name that is not a field of Record, so key_columns may hold field names
    // only.
    if (!field_given[field_of_name.at(key)]) {
      problems.add(file, 1, {}, "no column " + std::string(key) + ", which every row needs");
      header_fits = false;
    }
  }
  if (!header_fits) return {};

  std::vector<ReadRow<Record>> rows;
  rows.reserve(source.csv.rows.size());
  // One text per field in the order of fields, as set_field_texts takes them. A field without a
  // column keeps an empty text.
  std::vector<std::string> texts(fields.size());
  for (const CsvRow& row : source.csv.rows) {
    if (row.values.size() != header.size()) {
      problems.add(file, row.line, {},
                   std::to_string(row.values.size()) + " values where the header names " +
                       std::to_string(header.size()) + " columns");
      continue;
    }
    std::fill(texts.begin(), texts.end(), std::string());
    bool printable = true;
    // The first bad character ends the row, so a row gives at most one problem of this kind;
    // columns the export adds are passed over unchecked.
    for (std::size_t column = 0; column < header.size() && printable; ++column) {
      if (field_of_column[column] == EXPORT_ONLY) continue;
      const std::string& value = row.values[column];
      // The files hold printable ASCII alone: a line end or a tab in an
      // address would break the printouts and the transfer lines, and the
      // bytes of a letter outside ASCII would print as two others.
      if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= ' ' && c <= '~'; })) {
        problems.add(file, row.line, header[column],
                     "holds a character the data files cannot hold (a line end, a tab, or a letter outside ASCII)");
        printable = false;
        continue;
      }
      texts[field_of_column[column]] = value;
    }
    if (!printable) continue;
    Record record;
    try {
      set_field_texts(record, std::span<const std::string>(texts));
    } catch (const FieldTextError& error) {
      const std::string what = error.what();
      // ProblemList names the column itself, so the field name and the two characters after it are
      // cut from the message: for alarm_time, 10 characters long, the text from position 12 on is
      // kept. The min keeps substr from throwing when the message is shorter than that.
      problems.add(file, row.line, error.field(), what.substr(std::min(what.size(), error.field().size() + 2)));
      continue;
    }
    rows.push_back({row.line, as_stored(record)});
  }
  return rows;
}

// Where each key of one kind is: already in the working file, or first on
// a line of the import.
class KeyRegister {
 public:
  // Both arguments are kept by reference or view and must outlive the register.
  KeyRegister(const std::unordered_set<std::string>& existing, std::string_view data_file)
      : existing_(existing), data_file_(data_file) {}

  // Empty when the key is new; else the problem.
  std::string add(const std::string& key, std::size_t line, std::string_view what) {
    if (existing_.count(key) > 0)
      return std::string(what) + " " + key + " is in " + std::string(data_file_) + " already";
    const auto [place, added] = lines_.emplace(key, line);
    if (!added) return std::string(what) + " " + key + " is on line " + std::to_string(place->second) + " too";
    return {};
  }
  bool contains(const std::string& key) const { return existing_.count(key) > 0 || lines_.count(key) > 0; }

 private:
  const std::unordered_set<std::string>& existing_;
  std::string_view data_file_;
  std::unordered_map<std::string, std::size_t> lines_;
};

// Checks the key of a casualty or comment page against its report number
// and the incidents, and takes the new record.
template <class Record>
void take_dependents(const std::optional<ImportSource>& source, std::string_view record_kind,
                     std::string_view key_column, std::string Record::*key_field,
                     const std::unordered_set<std::string>& existing, std::string_view data_file,
                     const KeyRegister& incidents, std::string_view incident_file, ProblemList& problems,
                     std::vector<Record>& taken) {
  if (!source) return;
  // Each kind has a register of its own, so a civilian and a fire service casualty may have the
  // same key.
  KeyRegister keys(existing, data_file);
  for (ReadRow<Record>& row : read_rows<Record>(*source, record_kind, {REPORT_NUMBER_COLUMN, key_column}, problems)) {
    const std::string& report_number = row.record.report_number;
    const std::string& key = row.record.*key_field;
    bool fits = true;
    // A key shorter than the report number compares as unequal here and does not throw. A key that
    // fails is not registered, so it cannot make a later row look like a duplicate.
    if (key.compare(0, report_number.size(), report_number) != 0) {
      problems.add(source->file_name, row.line, key_column,
                   "\"" + key + "\" does not begin with its report number " + report_number);
      fits = false;
    } else if (const std::string problem = keys.add(key, row.line, key_column); !problem.empty()) {
      problems.add(source->file_name, row.line, key_column, problem);
      fits = false;
    }
    if (!incidents.contains(report_number)) {
      problems.add(source->file_name, row.line, REPORT_NUMBER_COLUMN,
                   "there is no incident report " + report_number + " in " + std::string(INCIDENT_FILE.data_file) +
                       " or " + std::string(incident_file));
      fits = false;
    }
    // report_number and key refer into the record being moved, so this has to come after their
    // last use.
    if (fits) taken.push_back(std::move(row.record));
  }
}

}  // namespace

// The base class is initialised before the member, so joined reads the list before it is moved
// from.
ImportRejected::ImportRejected(std::vector<std::string> problems)
    : std::runtime_error(joined(problems)), problems_(std::move(problems)) {}

ImportBatch check_import(const ImportFiles& files, const ExistingKeys& existing) {
  ProblemList problems;
  ImportBatch batch;
  KeyRegister report_numbers(existing.report_numbers, INCIDENT_FILE.data_file);
  // Problems of casualties and comment pages name the incident file even when none was given; then
  // its usual name stands in.
  const std::string incident_file =
      files.incidents ? files.incidents->file_name : std::string(INCIDENT_TABLE) + std::string(CSV_FILE_EXTENSION);
  if (files.incidents) {
    for (ReadRow<IncidentMasterRecord>& row :
         read_rows<IncidentMasterRecord>(*files.incidents, "an incident report", {REPORT_NUMBER_COLUMN}, problems)) {
      const std::string& number = row.record.report_number;
      // A blank number is not registered, so it cannot stand as the incident of a casualty whose
      // number is blank as well.
      std::string problem = trimmed_length(number) == 0 ? "the report number is blank"
                                                        : report_numbers.add(number, row.line, "report number");
      if (!problem.empty()) {
        problems.add(files.incidents->file_name, row.line, REPORT_NUMBER_COLUMN, problem);
        continue;
      }
      batch.incidents.push_back(std::move(row.record));
    }
  }
  // These run even when the incidents had problems, so that one attempt tells them all. The number
  // of an incident row that could not be read is not registered, so casualties and pages under it
  // can be reported as well.
  take_dependents(files.civilian_casualties, "a civilian casualty report", "casualty_key",
                  &CivilianCasualtyRecord::casualty_key, existing.civilian_casualty_keys,
                  CIVILIAN_CASUALTY_FILE.data_file, report_numbers, incident_file, problems, batch.civilian_casualties);
  take_dependents(files.fire_service_casualties, "a fire service casualty report", "casualty_key",
                  &FireServiceCasualtyRecord::casualty_key, existing.fire_service_casualty_keys,
                  FIRE_SERVICE_CASUALTY_FILE.data_file, report_numbers, incident_file, problems,
                  batch.fire_service_casualties);
  take_dependents(files.comment_pages, "a comment page", "comment_key", &CommentPageRecord::comment_key,
                  existing.comment_keys, COMMENT_FILE.data_file, report_numbers, incident_file, problems,
                  batch.comment_pages);
  if (!problems.all().empty()) throw ImportRejected(problems.all());
  return batch;
}

}  // namespace firedesk
