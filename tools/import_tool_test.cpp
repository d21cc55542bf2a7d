/*
 * Runs the import against installations that init and the sample tool build in temporary
 * directories, and checks what it leaves on disk, prints and returns. The CSV input is either
 * written out in a test or made from existing working files, by decoding their records and writing
 * the fields back as text. That second way lets an import be compared with the installation its
 * rows came from, byte for byte or by edit listing. Tests on the fixture begin with a few reports
 * already on file; the others make their own directories. Refusals are caught as ToolRefused and
 * judged by their wording.
 */
#include "tools/import_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "records/entry_counts_record.h"
#include "records/master_information_record.h"
#include "records/named_fields.h"
#include "records/working_file_images.h"
#include "records/working_files.h"
#include "reports/incident_edit.h"
#include "reports/month_end_date.h"
#include "tests/support/temp_directory.h"
#include "tools/installation.h"
#include "tools/sample_tool.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

// The CSV of records as the export lays it out: a header of the field
// names, every value quoted.
template <class Record>
std::string csv_of(const std::vector<Record>& records) {
  // Doubles each quote inside a value before wrapping it, so that A "B" becomes "A ""B""". A comma
  // in an address or comment then stays inside its column.
  const auto quoted = [](const std::string& value) {
    std::string text = "\"";
    for (char c : value) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
  };
  std::string csv;
  // The comma goes before every name but the first, which is told by the text still being empty.
  for (const NamedField& field : named_fields<Record>()) csv += (csv.empty() ? "" : ",") + field.name;
  csv += "\r\n";
  for (const Record& record : records) {
    std::string line;
    // The emptiness test in this loop works even for a first value without text: quoted, it is
    // already two characters long, so the second value still gets its comma.
    for (const std::string& value : field_texts(record)) {
      // Appended in two steps: the sum of a literal and a temporary is taken
      // by GCC 12 with link-time optimisation for an oversized copy
      // (-Wstringop-overflow).
      if (!line.empty()) line += ',';
      line += quoted(value);
    }
    csv += line + "\r\n";
  }
  return csv;
}

// Keeps the order of the records on disk, not that of the index. The round trip needs this, since
// an import appends rows and a different order would give different record numbers.
template <class Record>
std::vector<Record> records_of(const WorkingFileImage& file, Record (*decode)(std::string_view)) {
  std::vector<Record> records;
  // Records are numbered from 1, and n never passes the record count, so the result is
  // dereferenced without a check.
  for (std::uint32_t n = 1; n <= file.records.record_count(); ++n) records.push_back(decode(*file.records.record(n)));
  return records;
}

// The entry counts come from the same directory as the files, because the working files are read
// together with the counts that describe them.
WorkingFileImages working_files_of(const std::filesystem::path& directory) {
  return read_working_files(directory, decode_entry_counts(read_installed_entry_counts(directory)));
}

// The working files of `from` as the four CSV files, in `to`.
void write_working_files_as_csv(const std::filesystem::path& from, const std::filesystem::path& to) {
  // A kind without records still gets its file, holding the header line alone, so an import of the
  // directory also meets files with no rows.
  const WorkingFileImages files = working_files_of(from);
  std::filesystem::create_directories(to);
  write_file(to / "incidents.csv", csv_of(records_of(files.incidents, decode_incident_record)));
  write_file(to / "civilian_casualties.csv", csv_of(records_of(files.civilian_casualties, decode_civilian_casualty)));
  write_file(to / "fire_service_casualties.csv",
             csv_of(records_of(files.fire_service_casualties, decode_fire_service_casualty)));
  write_file(to / "comment_pages.csv", csv_of(records_of(files.comments, decode_comment_page)));
}

// Without --codes the built-in code list is used, and without --ambulance the flag is N.
// Installations made here therefore agree in department name, flag and code index count, which the
// comparisons between two directories rely on.
void init(const std::filesystem::path& directory) {
  run_init(directory, parse_init_arguments({"--id", "FD017", "--name", "CENTERVILLE FIRE DEPT"}));
}

// Problems default to 0, so the edit has something to report only where a test asks for it. The
// directory must have been through init first.
void sample(const std::filesystem::path& directory, const std::string& month, int incidents, int problems = 0) {
  run_sample(directory, parse_sample_arguments({"--month", month, "--incidents", std::to_string(incidents),
                                                "--problems", std::to_string(problems)}));
}

// What the trial edit prints over the working files of `directory`.
std::string trial_edit_listing(const std::filesystem::path& directory, int month, int year) {
  // Calls the edit directly, without the import, to give an independent listing to compare with.
  // Name and ambulance flag are taken from the installation's own master information.
  StringPrintSink sink;
  Printer printer(sink);
  const MasterInformationRecord master = read_installed_master_information(directory);
  run_incident_edit(working_files_of(directory),
                    EditRun{EditMode::trial, month_end_date(month, year), master.fire_department_name,
                            master.submit_ambulance_reports},
                    printer, nullptr);
  return sink.output;
}

// Gives each test an installation with three reports of 03/86 and a separate directory for its CSV
// files. The reports on file make an append start after existing records, and give the duplicate
// check a number to collide with.
class ImportTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // init comes first: sample adds its reports to the working files that init creates.
    init(installation_.path());
    sample(installation_.path(), "03/86", 3);
  }

  // Passes no --month, so the month of the edit follows from the imported rows. The printer is new
  // for each call but the sink is the fixture's, so output from several calls in one test adds up.
  std::string import(const std::filesystem::path& source) {
    Printer printer(printed_);
    return run_import(installation_.path(), parse_import_arguments({source.string()}), printer);
  }

  TempDirectory installation_;
  TempDirectory csv_;
  StringPrintSink printed_;
};

// Five columns are enough for a row that is accepted; fields without a column take their blank or
// zero value. The "a value short" case counts on there being exactly five.
constexpr std::string_view INCIDENT_HEADER = "report_number,incident_month,incident_day,incident_year,alarm_time\n";

// One refused import: the label for the failure trace, the CSV files by name with their whole
// text, and a message that must occur somewhere in the refusal.
struct BadImport {
  const char* name;
  std::map<std::string, std::string> files;
  std::string message;
};

TEST_F(ImportTool, RowsThatDoNotFitAreNamedByFileLineAndColumnAndChangeNothing) {
  // Fits INCIDENT_HEADER and has a report number that is not on file. The casualty cases put it in
  // incidents.csv, so that report 00200100 exists and the casualty row alone is at fault.
  const std::string good_row = "00200100,03,05,86,1230\n";
  const BadImport cases[] = {
      {"too wide",
       {{"incidents.csv", "report_number,shift\n00200100,ABCDEF\n"}},
       "incidents.csv line 2 column shift: \"ABCDEF\" is longer than the field's 5 characters"},
      {"not digits",
       {{"incidents.csv", std::string(INCIDENT_HEADER) + good_row + "00200200,03,05,86,12x4\n"}},
       "incidents.csv line 3 column alarm_time: \"12x4\" is not a number of digits alone"},
      {"a code of too few digits",
       {{"incidents.csv", "report_number,situation_found\n00200100,1\n"}},
       "incidents.csv line 2 column situation_found: \"1\" is not a code of exactly 2 digits"},
      {"unknown column",
       {{"incidents.csv", "report_number,colour\n00200100,red\n"}},
       "incidents.csv line 1 column colour: no field of an incident report is named so"},
      {"a column twice",
       {{"incidents.csv", "report_number,shift,shift\n00200100,A,B\n"}},
       "incidents.csv line 1 column shift: the column is named twice"},
      {"a line end in a text",
       {{"incidents.csv", "report_number,incident_address\n00200100,\"12 MAIN\nST\"\n"}},
       "incidents.csv line 2 column incident_address: holds a character the data files cannot hold (a line end, a "
       "tab, or a letter outside ASCII)"},
      {"a letter outside ASCII",
       {{"incidents.csv", "report_number,occupant_name\n00200100,JOS\xc3\x89\n"}},
       "incidents.csv line 2 column occupant_name: holds a character the data files cannot hold (a line end, a "
       "tab, or a letter outside ASCII)"},
      {"a header missing", {{"incidents.csv", ""}}, "incidents.csv line 1: no header line naming the columns"},
      {"a key column missing",
       {{"incidents.csv", "shift\nA\n"}},
       "incidents.csv line 1: no column report_number, which every row needs"},
      {"a value short",
       {{"incidents.csv", std::string(INCIDENT_HEADER) + "00200100,03,05\n"}},
       "incidents.csv line 2: 3 values where the header names 5 columns"},
      {"blank report number",
       {{"incidents.csv", std::string(INCIDENT_HEADER) + ",03,05,86,1230\n"}},
       "incidents.csv line 2 column report_number: the report number is blank"},
      {"duplicate report number in the input",
       {{"incidents.csv", std::string(INCIDENT_HEADER) + good_row + "\"multi\nline\",03,05,86,1230\n" + good_row}},
       "incidents.csv line 5 column report_number: report number 00200100 is on line 2 too"},
      {"report number already in the files",
       {{"incidents.csv", std::string(INCIDENT_HEADER) + "1001  00,03,05,86,1230\n"}},
       "incidents.csv line 2 column report_number: report number 1001  00 is in ZKR04001.DAT already"},
      {"orphan casualty",
       {{"incidents.csv", std::string(INCIDENT_HEADER) + good_row},
        {"civilian_casualties.csv", "casualty_key,report_number\n00999900001,00999900\n"}},
       "civilian_casualties.csv line 2 column report_number: there is no incident report 00999900 in ZKR04001.DAT "
       "or incidents.csv"},
      {"casualty key of another report",
       {{"incidents.csv", std::string(INCIDENT_HEADER) + good_row},
        {"fire_service_casualties.csv", "casualty_key,report_number\n1001  00001,00200100\n"}},
       "fire_service_casualties.csv line 2 column casualty_key: \"1001  00001\" does not begin with its report number "
       "00200100"},
      {"orphan comment page",
       {{"comment_pages.csv", "comment_key,report_number,comment_line_01\n00777700011,00777700,\"A, \"\"B\"\"\"\n"}},
       "comment_pages.csv line 2 column report_number: there is no incident report 00777700 in ZKR04001.DAT or "
       "incidents.csv"},
      {"not CSV",
       {{"incidents.csv", std::string(INCIDENT_HEADER) + "\"00200100,03\n"}},
       "incidents.csv line 2: not CSV"},
  };
  // Taken once, before the first case, and compared after each one, so a change left by one case
  // would show in those after it as well.
  const testing::DirectorySnapshot before = snapshot(installation_.path());
  for (const BadImport& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for every case, since the whole directory is the source. Otherwise the incidents.csv
    // of a casualty case would still be there when the orphan comment page, which comes without
    // one, is imported.
    std::filesystem::remove_all(csv_.path());
    std::filesystem::create_directories(csv_.path());
    for (const auto& [name, text] : c.files) write_file(csv_ / name, text);
    try {
      import(csv_.path());
      // Reached only when the import went through. An exception of another type is not caught here
      // and fails the test by itself.
      ADD_FAILURE() << "imported";
    } catch (const ToolRefused& refused) {
      const std::string what = refused.what();
      // Looks for the message within the text, because a refusal lists all problems and a case may
      // raise more than one.
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
      EXPECT_TRUE(what.ends_with("; import changed nothing")) << what;
    }
    // Stands after the try block so that the directory is compared whether or not the import was
    // refused.
    EXPECT_TRUE(snapshot(installation_.path()) == before);
  }
  // The edit runs only after the records are appended, so refused imports print nothing; the sink
  // has collected the output of all the cases.
  EXPECT_EQ(printed_.output, "");
}

// Compares the whole text, which fixes the order of the problems by line, the "; " between them
// and the closing words. "123" is three characters for a field of two, and "99999" five digits for
// a field of four. The source here is a single file, not a directory.
TEST_F(ImportTool, EveryProblemIsNamedNotOnlyTheFirst) {
  write_file(csv_ / "incidents.csv",
             std::string(INCIDENT_HEADER) + "00200100,123,05,86,1230\n00200200,03,05,86,99999\n");
  try {
    import(csv_ / "incidents.csv");
    ADD_FAILURE() << "imported";
  } catch (const ToolRefused& refused) {
    EXPECT_EQ(std::string(refused.what()),
              "incidents.csv line 2 column incident_month: \"123\" is longer than the field's 2 characters; "
              "incidents.csv line 3 column alarm_time: \"99999\" has more than the field's 4 digits; "
              "import changed nothing");
  }
}

TEST_F(ImportTool, AppendsWithIndexesInKeyOrderAndCountsAndLeavesOutTheExportsOwnColumns) {
  // source_file, record_number and incident_date_iso are no fields of the record, yet they are
  // passed over here, where the unknown column colour is refused. A file straight from the export
  // can thus be imported.
  write_file(csv_ / "incidents.csv",
             "source_file,record_number,report_number,incident_date_iso,incident_month,incident_day,incident_year\n"
             "ZKR04001.DAT,1,00000500,1986-03-02,03,02,86\n");
  // The comment key is the report number followed by the page in three digits: 00000500 and 011
  // for page 11.
  write_file(
      csv_ / "comment_pages.csv",
      "comment_key,report_number,comment_page,comment_line_01\n00000500011,00000500,11,\"SMOKE, \"\"HEAVY\"\"\"\n");
  // The one row is dated 03/86, so the edit is run for that month although none was asked for.
  EXPECT_EQ(import(csv_.path()),
            "imported 1 incident reports, 0 civilian and 0 fire service casualty reports, 1 comment pages; the "
            "incident edit for 03/86 found no problems");
  const WorkingFileImages files = working_files_of(installation_.path());
  // Read after the import, so this is the number of the record just appended, behind the three
  // sampled ones.
  const std::uint32_t count = files.incidents.records.record_count();
  const IncidentMasterRecord added = decode_incident_record(*files.incidents.records.record(count));
  EXPECT_EQ(added.report_number, "00000500");
  // Columns missing from the CSV come out as an empty record has them: a text is blank to its full
  // width of 40, a number is 0.
  EXPECT_EQ(added.incident_address, std::string(40, ' '));
  EXPECT_EQ(added.alarm_time, 0);
  // The new report sorts first, though it is the last record.
  EXPECT_EQ(files.incidents.index.entry(1), (IndexEntry{"00000500", count}));
  const CommentPageRecord page =
      decode_comment_page(*files.comments.records.record(files.comments.records.record_count()));
  // With the doubled quotes undone the text has 14 characters, and 56 blanks fill the line to 70.
  EXPECT_EQ(page.comment_lines[0], "SMOKE, \"HEAVY\"" + std::string(56, ' '));
}

// Exports an installation, imports it into a new one, and expects the same data files, indexes and
// entry counts. A difference in padding, record order or index order would show in the bytes.
TEST(ImportRoundTrip, TheWorkingFilesComeBackByteForByte) {
  // Each entry has room for two months; a null month fills the second place when there is only
  // one. The sizes go from a single report, through two months in one import, to 400.
  const std::pair<const char*, int> months[][2] = {
      {{"03/86", 1}, {nullptr, 0}}, {{"03/86", 40}, {"04/86", 25}}, {{"11/87", 400}, {nullptr, 0}}};
  for (const auto& sizes : months) {
    SCOPED_TRACE(std::to_string(sizes[0].second) + " incidents");
    TempDirectory original, csv, copy;
    init(original.path());
    for (const auto& [month, incidents] : sizes) {
      if (month != nullptr) sample(original.path(), month, incidents);
    }
    write_working_files_as_csv(original.path(), csv.path());
    // The copy starts with empty working files, so the first imported row becomes record 1 as in
    // the original.
    init(copy.path());
    StringPrintSink sink;
    Printer printer(sink);
    run_import(copy.path(), parse_import_arguments({csv.path().string(), "--month", sizes[0].first}), printer);
    for (const WorkingFile& working : WORKING_FILES) {
      for (std::string_view name : {working.data_file, working.index_file}) {
        EXPECT_EQ(read_file(copy / name), read_file(original / name)) << name;
      }
    }
    // Record 1 of this file also holds the code index count, which agrees because both directories
    // were made from the same code list.
    EXPECT_EQ(read_file(copy / EOD04_FILE), read_file(original / EOD04_FILE));
  }
}

// Samples 120 reports with 12 problems asked for, imports them elsewhere, and expects the listing
// that the edit gives over the sampled files themselves. No month is passed, so 06/88 has to be
// found from the rows.
TEST(ImportEdit, ProblemsOfAnImportedMonthAreThoseOfTheSameMonthSampled) {
  TempDirectory sampled, csv, imported;
  init(sampled.path());
  sample(sampled.path(), "06/88", 120, 12);
  write_working_files_as_csv(sampled.path(), csv.path());
  init(imported.path());
  StringPrintSink sink;
  Printer printer(sink);
  const std::string done = run_import(imported.path(), parse_import_arguments({csv.path().string()}), printer);
  EXPECT_TRUE(done.ends_with("the incident edit for 06/88 found problems, printed on the edit list")) << done;
  EXPECT_EQ(sink.output, trial_edit_listing(sampled.path(), 6, 88));
  // One import prints its listing as one job.
  EXPECT_EQ(sink.jobs_ended, 1);
}

TEST(ImportSources, AreRefusedWhenThereIsNothingToImport) {
  TempDirectory installation, other;
  init(installation.path());
  // Header and row would do for an import of incidents; only the file's name gives the reason for
  // the refusal.
  write_file(other / "notes.csv", "report_number\n00200100\n");
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {other.path(), other.path().string() + " holds none of incidents.csv, civilian_casualties.csv, "
                                             "fire_service_casualties.csv, comment_pages.csv; import changed nothing"},
      {other / "notes.csv",
       "notes.csv is not one of incidents.csv, civilian_casualties.csv, "
       "fire_service_casualties.csv, comment_pages.csv, so what it holds is not known; import "
       "changed nothing"},
      {other / "missing", "there is no file or directory " + (other / "missing").string() + "; import changed nothing"},
  };
  StringPrintSink sink;
  Printer printer(sink);
  for (const auto& [source, message] : cases) {
    SCOPED_TRACE(source.string());
    try {
      run_import(installation.path(), parse_import_arguments({source.string()}), printer);
      ADD_FAILURE() << "imported";
    } catch (const ToolRefused& refused) {
      EXPECT_EQ(std::string(refused.what()), message);
    }
  }
  // A directory that init never touched is refused, and no file may be created in it on the way.
  TempDirectory empty;
  EXPECT_THROW(run_import(empty.path(), parse_import_arguments({other.path().string()}), printer), ToolRefused);
  EXPECT_TRUE(std::filesystem::is_empty(empty.path()));
}

TEST(ImportArguments, TakeOneSourceAndAMonth) {
  // Option and source are taken in either order; "02/87" is split into month 2 and the two-digit
  // year 87.
  const ImportRequest request = parse_import_arguments({"--month", "02/87", "in"});
  EXPECT_EQ(request.source, "in");
  EXPECT_EQ(request.month, 2);
  EXPECT_EQ(request.year, 87);
  // In order: no source, two sources, an option without its value, a month past 12, a month of one
  // digit, and an unknown option.
  const std::vector<std::string> bad[] = {
      {}, {"a", "b"}, {"a", "--month"}, {"a", "--month", "13/86"}, {"a", "--month", "1/86"}, {"a", "--fast"}};
  for (const std::vector<std::string>& arguments : bad) EXPECT_THROW(parse_import_arguments(arguments), ToolUsageError);
}

}  // namespace
}  // namespace firedesk
