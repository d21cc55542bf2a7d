/*
 * Turns the fixed-length record files of a data directory into tables and rows for an ExportSink.
 * A file's bytes are checked to be a multiple of the record length, cut into records, decoded and
 * handed on row by row between begin_table and end_table. For most files the columns and the
 * values both follow the named fields of the record; code descriptions and report summaries list
 * their columns by hand. export_data_directory sets the order of the tables and sends the views
 * last, once the tables they select from have been handed over.
 */
#include "tools/export_tables.h"

#include <array>
#include <charconv>
#include <chrono>

#include "foundation/data_file_names.h"
#include "foundation/platform_error.h"
#include "foundation/regular_file.h"
#include "records/casualty_records.h"
#include "records/code_description_record.h"
#include "records/comment_page_record.h"
#include "records/incident_master_record.h"
#include "records/master_information_record.h"
#include "records/month_end_files.h"
#include "records/named_fields.h"
#include "records/summary_records.h"
#include "records/working_files.h"
#include "tools/described_views.h"
#include "tools/export_columns.h"

namespace firedesk {

namespace {

// Compares characters directly, so blanks and signs fail and no locale plays a part. " 7" and "8"
// are both refused.
bool is_two_digits(std::string_view text) {
  return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
}

// Needs text that is_two_digits has accepted, since it checks neither length nor characters. "88"
// gives 8 * 10 + 8 = 88.
int two_digits(std::string_view text) { return (text[0] - '0') * 10 + (text[1] - '0'); }

// Moves only the end of the view, so the result still points into the caller's characters and must
// not outlive them. Text of nothing but blanks becomes an empty view.
std::string_view trimmed_right(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view trimmed(std::string_view text) {
  text = trimmed_right(text);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// Code fields stay text along with the text fields: an integer column would turn a code written
// "01" into 1.
ColumnType column_type(FieldKind kind) { return kind == FieldKind::digits ? ColumnType::integer : ColumnType::text; }

// The field positions of one date kept as <date>_month, <date>_day and
// <date>_year, and where its ISO column stands among the table's columns.
struct DateFields {
  std::size_t month;
  std::size_t day;
  std::size_t year;
};

// The columns of a record's table and the dates it restates, found from the
// field names once per table.
struct RecordTableLayout {
  // Two longer than sources, since the file name and the record number come from no field.
  std::vector<ExportColumn> columns;
  // For each column after the first two: the field it shows, or the date
  // it restates.
  struct Source {
    // Tells which of the two members below counts: field when false, date when true. The other one
    // holds zeros that must not be taken for a position.
    bool is_date;
    std::size_t field;
    DateFields date;
  };
  std::vector<Source> sources;
};

// Gives the position of the first field with exactly this name, or nothing. record_table_layout
// uses the empty result to tell that a _year field has no month or day to go with it.
std::optional<std::size_t> field_named(const std::vector<NamedField>& fields, const std::string& name) {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name == name) return i;
  return std::nullopt;
}

// Adds a column and its source in step, so that sources[c] describes columns[c + 2]; a change that
// adds one without the other shifts every later value. If incident_month, incident_day and
// incident_year stood at positions 5, 6 and 7, the year would add its own column and then
// incident_date_iso with the date {5, 6, 7}.
RecordTableLayout record_table_layout(const std::vector<NamedField>& fields) {
  RecordTableLayout layout;
  layout.columns.push_back({std::string(SOURCE_FILE_COLUMN), ColumnType::text});
  layout.columns.push_back({std::string(RECORD_NUMBER_COLUMN), ColumnType::integer});
  constexpr std::string_view YEAR = "_year";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const NamedField& field = fields[i];
    layout.columns.push_back({field.name, column_type(field.kind)});
    layout.sources.push_back({false, i, {}});
    // iso_date takes exactly two digits, so a number field that shows a year as "4" could not
    // serve. Only text fields are looked at.
    if (field.kind != FieldKind::text || !field.name.ends_with(YEAR)) continue;
    const std::string date = field.name.substr(0, field.name.size() - YEAR.size());
    const auto month = field_named(fields, date + "_month");
    const auto day = field_named(fields, date + "_day");
    // Month and day may stand before or after the year. A year lacking either one keeps just its
    // plain column.
    if (!month || !day) continue;
    layout.columns.push_back({date + "_date" + std::string(ISO_DATE_SUFFIX), ColumnType::text});
    layout.sources.push_back({true, 0, {*month, *day, i}});
  }
  return layout;
}

// The file's records, or nothing when the file is not there.
std::optional<std::string> read_data_file(const std::filesystem::path& path, std::size_t record_length) {
  std::error_code error;
  // symlink_status does not follow links, so a link whose target is gone still counts as there and
  // goes on to read_regular_file instead of being passed over like a missing file.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return std::nullopt;
  std::string bytes = read_regular_file(path, "export");
  // An empty file passes, 0 being a multiple of any length, and becomes a table without rows. With
  // 128-byte records a file of 259 bytes leaves 3 over and is refused.
  if (bytes.size() % record_length != 0) {
    throw PlatformError("export of " + path.filename().string(),
                        "it is not a whole number of " + std::to_string(record_length) + "-byte records");
  }
  return bytes;
}

// Returns whether the file was there.
template <class Record, class Decode>
bool export_record_file(const std::filesystem::path& data_directory, std::string_view file_name,
                        std::size_t record_length, const std::string& table, Decode decode, ExportSink& sink) {
  // Reading comes before begin_table, so a missing or odd-sized file leaves no started table in
  // the sink.
  const auto bytes = read_data_file(data_file_path(data_directory, file_name), record_length);
  if (!bytes) return false;
  const RecordTableLayout layout = record_table_layout(named_fields<Record>());
  const auto& fields = named_fields<Record>();
  sink.begin_table(table, layout.columns);
  // One row serves all records. Each pass assigns every one of its columns, so no value is carried
  // over from the record before.
  ExportRow row(layout.columns.size());
  const std::size_t count = bytes->size() / record_length;
  for (std::size_t n = 0; n < count; ++n) {
    // Record n starts at n * record_length: with 128-byte records the third one (n = 2) starts at
    // byte 256.
    const Record record = decode(std::string_view(*bytes).substr(n * record_length, record_length));
    // The texts must come in the order of named_fields, because the same position is used to look
    // up a field's kind and its text.
    const std::vector<std::string> texts = field_texts(record);
    row[0] = std::string(file_name);
    row[1] = std::to_string(n + 1);
    for (std::size_t c = 0; c < layout.sources.size(); ++c) {
      const auto& source = layout.sources[c];
      if (source.is_date) {
        // A date without ISO text becomes NULL here, while its month, day and year still appear as
        // stored in their own columns.
        row[c + 2] = iso_date(texts[source.date.month], texts[source.date.day], texts[source.date.year]);
      } else if (fields[source.field].kind == FieldKind::text) {
        // Only the right end is cut; leading and inner blanks are part of the value.
        row[c + 2] = std::string(trimmed_right(texts[source.field]));
      } else {
        // Digits and code fields go on just as field_texts writes them, untrimmed.
        row[c + 2] = texts[source.field];
      }
    }
    sink.add_row(row);
  }
  sink.end_table();
  return true;
}

// One set of incident, casualty and comment files: the working files, the
// month-end copies, the history.
struct FileSet {
  std::string_view table_prefix;
  std::string_view incident_file;
  std::string_view civilian_casualty_file;
  std::string_view comment_file;  // empty for a set without comments
  std::string_view fire_service_casualty_file;
};

// The sets are exported in this order. Only the prefix keeps their table names apart, so no two
// sets may share one.
constexpr std::array<FileSet, 5> FILE_SETS = {
    FileSet{"", INCIDENT_FILE.data_file, CIVILIAN_CASUALTY_FILE.data_file, COMMENT_FILE.data_file,
            FIRE_SERVICE_CASUALTY_FILE.data_file},
    FileSet{"month_", MONTH_FILES[0].data_file, MONTH_FILES[1].data_file, MONTH_FILES[2].data_file,
            MONTH_FILES[3].data_file},
    FileSet{"carried_", CARRIED_FILES[0].data_file, CARRIED_FILES[1].data_file, CARRIED_FILES[2].data_file,
            CARRIED_FILES[3].data_file},
    // The year-to-date history keeps no comments.
    FileSet{"history_", "HSTY4001.DAT", "HSTY4002.DAT", "", "HSTY4004.DAT"},
    // The history set HISTLOAD restored from its diskettes.
    FileSet{"restored_", "HST04001.DAT", "HST04002.DAT", "HST04003.DAT", "HST04004.DAT"},
};

// Makes one row per filled slot, so a record with two codes gives two rows with the same
// record_number. The result tells the caller whether the views have a table to draw on; it is true
// for a file that is there even if it yields no rows.
bool export_code_descriptions(const std::filesystem::path& data_directory, ExportSink& sink) {
  const auto bytes =
      read_data_file(data_file_path(data_directory, CODE_DESCRIPTION_FILE), CODE_DESCRIPTION_RECORD_LENGTH);
  if (!bytes) return false;
  sink.begin_table("code_descriptions", {{std::string(SOURCE_FILE_COLUMN), ColumnType::text},
                                         {std::string(RECORD_NUMBER_COLUMN), ColumnType::integer},
                                         {"code_table_key", ColumnType::text},
                                         {"slot", ColumnType::integer},
                                         {"code", ColumnType::text},
                                         {"description", ColumnType::text}});
  const std::size_t count = bytes->size() / CODE_DESCRIPTION_RECORD_LENGTH;
  for (std::size_t n = 0; n < count; ++n) {
    const CodeDescriptionRecord record = decode_code_description(
        std::string_view(*bytes).substr(n * CODE_DESCRIPTION_RECORD_LENGTH, CODE_DESCRIPTION_RECORD_LENGTH));
    for (std::size_t slot = 0; slot < record.slots.size(); ++slot) {
      const CodeSlot& code = record.slots[slot];
      // Empty slots hold blanks: they describe no code. A code is stored
      // right-aligned; its digits alone are what a record's field holds.
      const std::string_view digits = trimmed(code.code);
      // Skipped slots still count, so the numbers keep their gaps: with the first and third slots
      // filled, the rows say 1 and 3.
      if (digits.empty()) continue;
      sink.add_row({std::string(CODE_DESCRIPTION_FILE), std::to_string(n + 1),
                    std::string(trimmed_right(record.code_table_key)), std::to_string(slot + 1), std::string(digits),
                    std::string(trimmed_right(code.description))});
    }
  }
  sink.end_table();
  return true;
}

// A summary figure in the shortest decimal text that reads back as the same
// double (the database keeps a REAL as a double).
std::string real_text(double value) {
  // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308, so
  // 32 cannot run out and the error code needs no look.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no closing NUL, so the end has to come from result.ptr. 12.5 gives "12.5" and
  // 3.0 gives "3".
  return std::string(buffer, result.ptr);
}

// The report summaries, laid out as records/summary_records.h gives them.
bool export_report_summaries(const std::filesystem::path& data_directory, std::string_view file_name,
                             const std::string& table, ExportSink& sink) {
  const auto bytes = read_data_file(data_file_path(data_directory, file_name), REPORT_SUMMARY_RECORD_LENGTH);
  if (!bytes) return false;
  // With the figures and the last text added below, this makes 5 + 4 + 8 + 1 = 18 columns. Only
  // their order ties them to the values of each row, so both lists must change together.
  std::vector<ExportColumn> columns = {{std::string(SOURCE_FILE_COLUMN), ColumnType::text},
                                       {std::string(RECORD_NUMBER_COLUMN), ColumnType::integer},
                                       {"summary_key", ColumnType::text},
                                       {"table_key", ColumnType::text},
                                       {"second_table_key", ColumnType::text}};
  for (int i = 1; i <= 4; ++i) columns.push_back({"double_" + std::to_string(i), ColumnType::real});
  for (int i = 1; i <= 8; ++i) columns.push_back({"single_" + std::to_string(i), ColumnType::real});
  columns.push_back({"unused", ColumnType::text});
  sink.begin_table(table, columns);
  const std::size_t count = bytes->size() / REPORT_SUMMARY_RECORD_LENGTH;
  for (std::size_t n = 0; n < count; ++n) {
    const ReportSummaryRecord r = decode_report_summary(
        std::string_view(*bytes).substr(n * REPORT_SUMMARY_RECORD_LENGTH, REPORT_SUMMARY_RECORD_LENGTH));
    ExportRow row = {std::string(file_name), std::to_string(n + 1), std::string(trimmed_right(r.summary_key)),
                     std::string(trimmed_right(r.table_key)), std::string(trimmed_right(r.second_table_key))};
    // Rounding to double comes before the digits are chosen; digits made from a wider value could
    // name a number that a double cannot hold.
    for (long double value : {r.double_1, r.double_2, r.double_3, r.double_4})
      row.push_back(real_text(static_cast<double>(value)));
    for (double value :
         {r.single_1, r.single_2, r.single_3, r.single_4, r.single_5, r.single_6, r.single_7, r.single_8})
      row.push_back(real_text(value));
    row.push_back(std::string(trimmed_right(r.unused)));
    sink.add_row(row);
  }
  sink.end_table();
  return true;
}

}  // namespace

std::optional<std::string> iso_date(std::string_view month, std::string_view day, std::string_view year) {
  if (!is_two_digits(month) || !is_two_digits(day) || !is_two_digits(year)) return std::nullopt;
  // The century has to be settled before the calendar check, as it decides leap years: 02/29/00 is
  // a date because 2000 is a leap year, while 02/29/99 falls in 1999 and is none.
  const int yy = two_digits(year);
  const int full_year = yy < 50 ? 2000 + yy : 1900 + yy;
  // Building the date does not check it: month 13 or day 0 is taken without complaint, and only
  // ok() below tells.
  const std::chrono::year_month_day date{std::chrono::year(full_year),
                                         std::chrono::month(static_cast<unsigned>(two_digits(month))),
                                         std::chrono::day(static_cast<unsigned>(two_digits(day)))};
  if (!date.ok()) return std::nullopt;
  // Month and day are known to be two digits by now, so they are used as stored with their leading
  // zeros. The year lies between 1950 and 2049 and needs no padding.
  return std::to_string(full_year) + "-" + std::string(month) + "-" + std::string(day);
}

// Missing files are passed over one by one, but an exception from any file ends the run, with the
// tables before it already in the sink.
void export_data_directory(const std::filesystem::path& data_directory, ExportSink& sink) {
  // The result is not noted, so no view is asked for on the department table.
  export_record_file<MasterInformationRecord>(data_directory, FDMAST_FILE, MASTER_INFORMATION_RECORD_LENGTH,
                                              "department", decode_master_information, sink);
  std::vector<std::string> tables;
  // Takes the name by value, so the move empties this copy and not the caller's string. The export
  // itself has already run as the first argument.
  auto note = [&tables](bool present, std::string table) {
    if (present) tables.push_back(std::move(table));
  };
  for (const FileSet& set : FILE_SETS) {
    const std::string prefix(set.table_prefix);
    const std::string incidents = prefix + std::string(INCIDENT_TABLE);
    note(export_record_file<IncidentMasterRecord>(
             data_directory, set.incident_file, INCIDENT_RECORD_LENGTH, incidents,
             [](std::string_view bytes) { return decode_incident_record(bytes); }, sink),
         incidents);
    const std::string civilians = prefix + std::string(CIVILIAN_CASUALTY_TABLE);
    note(export_record_file<CivilianCasualtyRecord>(data_directory, set.civilian_casualty_file,
                                                    CIVILIAN_CASUALTY_RECORD_LENGTH, civilians,
                                                    decode_civilian_casualty, sink),
         civilians);
    // Comment pages are exported without being noted, and so are not considered for a view.
    if (!set.comment_file.empty()) {
      export_record_file<CommentPageRecord>(data_directory, set.comment_file, COMMENT_PAGE_RECORD_LENGTH,
                                            prefix + std::string(COMMENT_TABLE), decode_comment_page, sink);
    }
    const std::string fire_service = prefix + std::string(FIRE_SERVICE_CASUALTY_TABLE);
    note(export_record_file<FireServiceCasualtyRecord>(data_directory, set.fire_service_casualty_file,
                                                       FIRE_SERVICE_CASUALTY_RECORD_LENGTH, fire_service,
                                                       decode_fire_service_casualty, sink),
         fire_service);
  }
  // The fiscal year to date through the last month updated, and the month
  // being reported when its summaries were built.
  export_report_summaries(data_directory, PRIOR_SUMMARY_FILE, "prior_summaries", sink);
  export_report_summaries(data_directory, MONTH_SUMMARY_FILE, "month_summaries", sink);
  // The views explain codes by the code_descriptions table, so without it none are sent.
  if (!export_code_descriptions(data_directory, sink)) return;
  // Holds just the tables that were handed over, so no view is sent for a record file that was
  // absent.
  for (const std::string& table : tables) {
    for (const DescribedView& view : described_view(table)) sink.add_view(view.name, view.select);
  }
}

}  // namespace firedesk
