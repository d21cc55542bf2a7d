/*
 * Runs the export against installations made in temporary directories and reads the results back,
 * with SQL from the database and as bytes from the CSV files. The fixture puts its three records
 * under one report number, which the joins in the queries depend on. The tests then call
 * run_export and look at what it wrote or refused. Snapshots of the data directory taken before
 * and after show that the export leaves it alone.
 */
#include "tools/export_tool.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "foundation/commit_journal.h"
#include "records/casualty_records.h"
#include "records/comment_page_record.h"
#include "records/incident_master_record.h"
#include "tests/support/temp_directory.h"
#include "tools/installation.h"

namespace firedesk {
namespace {

using testing::TempDirectory;

// The first column of every row of a query, as text.
std::vector<std::string> first_column(const std::filesystem::path& database_file, const std::string& sql) {
  sqlite3* database = nullptr;
  EXPECT_EQ(sqlite3_open_v2(database_file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  // EXPECT does not end the function, so after a failed prepare the null statement is what keeps
  // the loop below from running; sqlite3_finalize accepts null.
  EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  std::vector<std::string> values;
  while (statement && sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    values.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
  }
  // sqlite3_close refuses a connection that still has statements, so the statement goes first.
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return values;
}

TEST(ExportArguments, UsageErrors) {
  // In order: nothing at all, each option without a value, an empty value, an unknown option and a
  // bare file name.
  const std::vector<std::vector<std::string>> bad = {
      {}, {"--sqlite"}, {"--csv"}, {"--sqlite", ""}, {"--xml", "out"}, {"out.db"},
  };
  for (const auto& arguments : bad) {
    EXPECT_THROW(parse_export_arguments(arguments), ToolUsageError) << (arguments.empty() ? "" : arguments[0]);
  }
  const ExportRequest both = parse_export_arguments({"--csv", "dir", "--sqlite", "out.db"});
  EXPECT_EQ(both.sqlite_file, "out.db");
  EXPECT_EQ(both.csv_directory, "dir");
}

// An installation with a report, a casualty and a comment page of it.
class ExportToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run_init(data_.path(), parse_init_arguments({"--id", "12345", "--name", "TEST FD"}));
    IncidentMasterRecord incident;
    incident.report_number = make_report_number(7, 0);
    incident.incident_month = "03";
    incident.incident_day = "15";
    incident.incident_year = "88";
    // These two codes have descriptions in the list; the ignition factor is left unset, and the
    // described view gives NULL for it.
    incident.situation_found = CodeDigits<2>::of(11);
    incident.fixed_property_use = CodeDigits<3>::of(419);
    CivilianCasualtyRecord casualty;
    casualty.report_number = incident.report_number;
    CommentPageRecord comment;
    comment.report_number = incident.report_number;
    // The comma and the quotes are there for the CSV test, where they force quoting.
    comment.comment_lines[0] = "SMOKE, \"HEAVY\"";
    testing::write_file(data_ / "ZKR04001.DAT", encode_incident_record(incident));
    testing::write_file(data_ / "ZKR04002.DAT", encode_civilian_casualty(casualty));
    testing::write_file(data_ / "ZKR04003.DAT", encode_comment_page(comment));
  }

  TempDirectory data_;
  TempDirectory out_;
};

TEST_F(ExportToolTest, SqliteJoinsCasualtiesAndCommentsToTheirIncidentsAndLeavesTheDataAlone) {
  const auto before = testing::snapshot(data_.path());
  run_export(data_.path(), {out_ / "fd.db", {}});
  EXPECT_EQ(testing::snapshot(data_.path()), before);
  // The joins are inner ones on report_number, so a casualty or page stored under another number
  // would give no row at all. In SQL || gives NULL when a part is NULL, so a missing date would
  // show as NULL too.
  EXPECT_EQ(first_column(out_ / "fd.db",
                         "SELECT i.incident_date_iso || '/' || c.record_number || '/' || p.comment_line_01 "
                         "FROM incidents i JOIN civilian_casualties c USING (report_number) "
                         "JOIN comment_pages p USING (report_number)"),
            (std::vector<std::string>{"1988-03-15/1/SMOKE, \"HEAVY\""}));
  EXPECT_EQ(first_column(out_ / "fd.db", "SELECT typeof(alarm_time) FROM incidents"),
            (std::vector<std::string>{"integer"}));
  EXPECT_FALSE(first_column(out_ / "fd.db", "SELECT code FROM code_descriptions").empty());
  // The coded fields beside their descriptions, two and three digits; a
  // code the list does not describe is NULL.
  EXPECT_EQ(first_column(out_ / "fd.db",
                         "SELECT situation_found || ' ' || situation_found_description || ' / ' || "
                         "fixed_property_use_description || ' / ' || ifnull(ignition_factor_description, 'NULL') "
                         "FROM incidents_described"),
            (std::vector<std::string>{"11 STRUCTURE FIRE / ONE OR TWO FAMILY DWELLING / NULL"}));
  EXPECT_EQ(first_column(out_ / "fd.db", "SELECT count(*) FROM civilian_casualties_described"),
            (std::vector<std::string>{"1"}));
}

TEST_F(ExportToolTest, CsvOfTheSameTables) {
  run_export(data_.path(), {{}, out_ / "csv"});
  std::vector<std::string> files;
  for (const auto& [name, bytes] : testing::snapshot(out_ / "csv")) files.push_back(name);
  EXPECT_EQ(files, (std::vector<std::string>{"civilian_casualties.csv", "code_descriptions.csv", "comment_pages.csv",
                                             "department.csv", "fire_service_casualties.csv", "incidents.csv"}));
  const std::string comments = testing::read_file(out_ / "csv" / "comment_pages.csv");
  // In CSV a quote inside a quoted field is doubled. The closing quote and comma right after the
  // text show as well that no padding blanks are written behind it.
  EXPECT_NE(comments.find(",\"SMOKE, \"\"HEAVY\"\"\","), std::string::npos) << comments;
}

TEST(ExportTool, AnInstallationWithoutItsMasterInformationYetIsExported) {
  TempDirectory data;
  TempDirectory out;
  run_init(data.path(), InitRequest{});
  run_export(data.path(), {out / "fd.db", {}});
  // Without master information the department table is left out, while incidents is made even with
  // no rows.
  EXPECT_EQ(first_column(out / "fd.db", "SELECT count(*) FROM incidents"), (std::vector<std::string>{"0"}));
  EXPECT_TRUE(first_column(out / "fd.db", "SELECT name FROM sqlite_master WHERE name = 'department'").empty());
}

TEST_F(ExportToolTest, RefusesWithoutAnInstallationOrWithAnInterruptedStep) {
  TempDirectory empty;
  EXPECT_THROW(run_export(empty.path(), {out_ / "fd.db", {}}), ToolRefused);
  // An empty journal is enough, since run_export asks only whether the file is there.
  testing::write_file(data_ / std::string(COMMIT_JOURNAL_FILE), "");
  const auto before = testing::snapshot(data_.path());
  EXPECT_THROW(run_export(data_.path(), {out_ / "fd.db", out_ / "csv"}), ToolRefused);
  EXPECT_EQ(testing::snapshot(data_.path()), before);
  // Both refusals come before a writer is made, so neither call leaves anything in out_.
  EXPECT_TRUE(testing::snapshot(out_.path()).empty());
}

}  // namespace
}  // namespace firedesk
