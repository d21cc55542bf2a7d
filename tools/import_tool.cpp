/*
 * Appends the rows of CSV files to the working files and then runs the incident edit for a month.
 * run_import makes sure of the installation, the master information and the source, has
 * check_import compare the rows with the keys the working files hold, and only then lets
 * append_batch write. Up to that call a refusal leaves the data directory unchanged; after it the
 * working files are read afresh so that the edit sees the new records.
 */
#include "tools/import_tool.h"

#include <array>
#include <map>
#include <system_error>

#include "foundation/data_file_names.h"
#include "foundation/text.h"
#include "records/entry_counts_record.h"
#include "records/fixed_fields.h"
#include "records/master_information_record.h"
#include "records/working_file_images.h"
#include "reports/incident_edit.h"
#include "reports/month_end_date.h"
#include "tools/csv_file_reader.h"
#include "tools/export_columns.h"
#include "tools/import_rows.h"
#include "tools/working_file_update.h"

namespace firedesk {

namespace {

// Every message with this text is given before append_batch is called, while it is still true.
constexpr std::string_view NOTHING_CHANGED = "import changed nothing";

struct ImportTable {
  std::string_view table;
  // Names the member of ImportFiles that this table's file is read into, so that one loop serves
  // all four.
  std::optional<ImportSource> ImportFiles::*source;
};

constexpr std::array<ImportTable, 4> IMPORT_TABLES = {{
    {INCIDENT_TABLE, &ImportFiles::incidents},
    {CIVILIAN_CASUALTY_TABLE, &ImportFiles::civilian_casualties},
    {FIRE_SERVICE_CASUALTY_TABLE, &ImportFiles::fire_service_casualties},
    {COMMENT_TABLE, &ImportFiles::comment_pages},
}};

std::string file_name_of(std::string_view table) { return std::string(table) + std::string(CSV_FILE_EXTENSION); }

std::string import_file_names() {
  std::string names;
  for (const ImportTable& table : IMPORT_TABLES) names += (names.empty() ? "" : ", ") + file_name_of(table.table);
  return names;
}

ImportSource read_source(const std::filesystem::path& path) {
  // Only bad CSV becomes a refusal here; other exceptions of read_csv_file go on to the caller.
  try {
    return {path.filename().string(), read_csv_file(path)};
  } catch (const CsvSyntaxError& error) {
    throw ToolRefused(std::string(error.what()) + "; " + std::string(NOTHING_CHANGED));
  }
}

ImportFiles read_import_files(const std::filesystem::path& source) {
  ImportFiles files;
  std::error_code error;
  if (std::filesystem::is_directory(source, error)) {
    bool any = false;
    for (const ImportTable& table : IMPORT_TABLES) {
      const std::filesystem::path path = source / file_name_of(table.table);
      if (!std::filesystem::is_regular_file(path, error)) continue;
      files.*table.source = read_source(path);
      any = true;
    }
    if (!any)
      throw ToolRefused(source.string() + " holds none of " + import_file_names() + "; " +
                        std::string(NOTHING_CHANGED));
    return files;
  }
  if (!std::filesystem::is_regular_file(source, error)) {
    throw ToolRefused("there is no file or directory " + source.string() + "; " + std::string(NOTHING_CHANGED));
  }
  for (const ImportTable& table : IMPORT_TABLES) {
    // The name alone tells which kind of record a single file holds, so it must match exactly.
    if (source.filename() == file_name_of(table.table)) {
      files.*table.source = read_source(source);
      return files;
    }
  }
  throw ToolRefused(source.filename().string() + " is not one of " + import_file_names() +
                    ", so what it holds is not known; " + std::string(NOTHING_CHANGED));
}

std::unordered_set<std::string> keys_of(const WorkingFileImage& file) {
  std::unordered_set<std::string> keys;
  keys.reserve(file.index.entry_count());
  // Index entries are numbered from 1, so the last is entry_count() itself.
  for (std::uint32_t i = 1; i <= file.index.entry_count(); ++i) keys.insert(file.index.entry(i).key);
  return keys;
}

ExistingKeys existing_keys(const WorkingFileImages& files) {
  // The order is that of the members of ExistingKeys. All four have the same type, so a swap would
  // compile and check keys against the wrong file.
  return {keys_of(files.incidents), keys_of(files.civilian_casualties), keys_of(files.fire_service_casualties),
          keys_of(files.comments)};
}

WorkingFileImages read_installed_working_files(const std::filesystem::path& data_directory) {
  return read_working_files(data_directory, decode_entry_counts(read_installed_entry_counts(data_directory)));
}

void append_batch(const std::filesystem::path& data_directory, const ImportBatch& batch) {
  std::vector<WorkingFileUpdate> files;
  files.reserve(WORKING_FILES.size());
  // The positions used below rest on the order of WORKING_FILES: incidents, civilian casualties,
  // comment pages, fire service casualties. That is not the order of the members of ImportBatch.
  for (const WorkingFile& working : WORKING_FILES) files.emplace_back(data_directory, working);
  for (const IncidentMasterRecord& incident : batch.incidents) {
    files[0].append(incident.report_number, encode_incident_record(incident));
  }
  for (const CivilianCasualtyRecord& casualty : batch.civilian_casualties) {
    files[1].append(casualty.casualty_key, encode_civilian_casualty(casualty));
  }
  for (const CommentPageRecord& page : batch.comment_pages)
    files[2].append(page.comment_key, encode_comment_page(page));
  for (const FireServiceCasualtyRecord& casualty : batch.fire_service_casualties) {
    files[3].append(casualty.casualty_key, encode_fire_service_casualty(casualty));
  }
  commit_working_file_updates(data_directory, files, "import: incident reports appended");
}

// The month (yymm) most of the incidents fall in, the later of a tie.
std::optional<int> usual_month(const std::vector<IncidentMasterRecord>& incidents) {
  std::map<int, int> count_of_month;
  for (const IncidentMasterRecord& incident : incidents) {
    // March 88 counts under 88 * 100 + 3 = 8803, so the map runs through the months in number
    // order.
    ++count_of_month[digits_value(incident.incident_year) * 100 + digits_value(incident.incident_month)];
  }
  std::optional<int> usual;
  int most = 0;
  for (const auto& [month, count] : count_of_month) {
    // The >= lets a later month replace an equal one: with four reports in 8803 and four in 8804
    // the result is 8804. With no incidents the loop does not run and the result stays empty.
    if (count >= most) usual = month, most = count;
  }
  return usual;
}

bool all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string counted(std::size_t count, std::string_view what) {
  return std::to_string(count) + " " + std::string(what);
}

}  // namespace

ImportRequest parse_import_arguments(const std::vector<std::string>& arguments) {
  ImportRequest request;
  bool source_given = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--month") {
      if (i + 1 >= arguments.size()) throw ToolUsageError("--month needs a value");
      const std::string& value = arguments[++i];
      // The size is tested first, which keeps value[2] and substr in range. "03/86" gives month 3
      // and year 86; "3/86" has four characters and becomes month 0, which the range test refuses
      // as it does 13.
      const bool shaped =
          value.size() == 5 && value[2] == '/' && all_digits(value.substr(0, 2)) && all_digits(value.substr(3, 2));
      const int month = shaped ? digits_value(value.substr(0, 2)) : 0;
      if (month < 1 || month > 12) throw ToolUsageError("--month is MM/YY, for example 03/86, not \"" + value + "\"");
      request.month = month;
      request.year = digits_value(value.substr(3, 2));
    } else if (!argument.empty() && argument[0] == '-') {
      throw ToolUsageError("import does not know " + argument);
    } else if (source_given) {
      throw ToolUsageError("import takes one directory or file, not also " + argument);
    } else {
      request.source = argument;
      source_given = true;
    }
  }
  if (!source_given) throw ToolUsageError("import needs the directory or the CSV file to read");
  return request;
}

std::string run_import(const std::filesystem::path& data_directory, const ImportRequest& request, Printer& printer) {
  std::error_code error;
  // file_size gives the largest value of its type when it fails, which is not less than the record
  // length, so a missing file is caught by the test of error after it.
  if (std::filesystem::file_size(data_file_path(data_directory, EOD04_FILE), error) < ENTRY_COUNTS_RECORD_LENGTH ||
      error) {
    throw ToolRefused("there is no installation here (EOD04.DAT is missing or empty); make one with firedesk init");
  }
  // The edit heads its listing with the department's name, so the import
  // that ends with it needs the master information before it changes any
  // file.
  if (!std::filesystem::is_regular_file(data_file_path(data_directory, FDMAST_FILE), error)) {
    throw ToolRefused(
        "there is no master information here (FDMAST.DAT), which the incident edit needs; enter it "
        "with the utilities' master information or firedesk init --id ID --name NAME; " +
        std::string(NOTHING_CHANGED));
  }
  const MasterInformationRecord master = read_installed_master_information(data_directory);
  const ImportFiles files = read_import_files(request.source);
  ImportBatch batch;
  try {
    // The working files are checked against their indexes and counts
    // before anything is added to them.
    batch = check_import(files, existing_keys(read_installed_working_files(data_directory)));
  } catch (const ImportRejected& rejected) {
    throw ToolRefused(std::string(rejected.what()) + "; " + std::string(NOTHING_CHANGED));
  }
  // No edit runs in this case, even when --month was given.
  if (batch.incidents.empty() && batch.civilian_casualties.empty() && batch.fire_service_casualties.empty() &&
      batch.comment_pages.empty()) {
    return "the files hold no rows; " + std::string(NOTHING_CHANGED);
  }
  // From here on the rows are in the working files. If the edit or the printer fails later they
  // stay there, and the same import again is refused for keys already present.
  append_batch(data_directory, batch);

  std::string done = "imported " + counted(batch.incidents.size(), "incident reports, ") +
                     counted(batch.civilian_casualties.size(), "civilian and ") +
                     counted(batch.fire_service_casualties.size(), "fire service casualty reports, ") +
                     counted(batch.comment_pages.size(), "comment pages");
  // --month 03/86 becomes 86 * 100 + 3 = 8603, the same form as usual_month gives. A given month
  // wins over the imported ones.
  const std::optional<int> month =
      request.month ? std::optional<int>(request.year * 100 + *request.month) : usual_month(batch.incidents);
  if (!month) return done + "; no incident report imported, so no edit run (give --month MM/YY for one)";

  // The remainder and the quotient by 100 take the number apart again: 8603 is month 3 of year 86.
  const EditRun run{EditMode::trial, month_end_date(*month % 100, *month / 100), master.fire_department_name,
                    master.submit_ambulance_reports};
  const bool problems = run_incident_edit(read_installed_working_files(data_directory), run, printer, nullptr);
  printer.end_job();
  const std::string month_end = format_zero_padded(*month % 100, 2) + "/" + format_zero_padded(*month / 100, 2);
  return done + (problems ? "; the incident edit for " + month_end + " found problems, printed on the edit list"
                          : "; the incident edit for " + month_end + " found no problems");
}

}  // namespace firedesk
