/*
 * Checks iso_date by itself and the whole export through a RecordingSink, which keeps the tables,
 * rows and view names it receives. The fixture writes encoded records into a temporary directory;
 * tests add, replace or remove files there, then call exported() and compare what was recorded.
 * Records go in through the encoders and come out through the decoders, so a value is followed
 * from record to row. GoogleTest builds a new fixture for each test, so changes to the files do
 * not reach the next one.
 */
#include "tools/export_tables.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/platform_error.h"
#include "records/casualty_records.h"
#include "records/code_description_record.h"
#include "records/comment_page_record.h"
#include "records/incident_master_record.h"
#include "records/master_information_record.h"
#include "records/named_fields.h"
#include "records/summary_records.h"
#include "tests/support/temp_directory.h"
#include "tools/export_columns.h"
#include "tools/export_test_sink.h"

namespace firedesk {
namespace {

using testing::RecordingSink;
using testing::TempDirectory;
using testing::write_file;

// Looks the column up by name, so tests do not depend on its position. An unknown name adds a
// failure of its own; the empty result alone would pass for a NULL where a test expects one. A row
// out of range throws from at().
std::optional<std::string> column_value(const RecordingSink::Table& table, std::size_t row, std::string_view column) {
  for (std::size_t i = 0; i < table.columns.size(); ++i)
    if (table.columns[i].name == column) return table.rows.at(row).at(i);
  ADD_FAILURE() << "no column " << column << " in " << table.name;
  return std::nullopt;
}

TEST(IsoDate, CenturyRuleAndCalendarDatesOnly) {
  struct Case {
    const char* month;
    const char* day;
    const char* year;
    std::optional<std::string> iso;
  };
  // Covers both sides of the century change (49 and 50), 29 February in 2000 and in 1999, a month
  // of 13, a month and a day of 00, and texts that are blank, led by a blank or one character
  // short.
  const Case cases[] = {
      {"07", "04", "88", "1988-07-04"}, {"01", "01", "50", "1950-01-01"}, {"12", "31", "49", "2049-12-31"},
      {"02", "29", "00", "2000-02-29"}, {"02", "29", "99", std::nullopt}, {"02", "30", "88", std::nullopt},
      {"13", "01", "88", std::nullopt}, {"00", "10", "88", std::nullopt}, {"07", "00", "88", std::nullopt},
      {"  ", "  ", "  ", std::nullopt}, {" 7", "04", "88", std::nullopt}, {"07", "04", "8", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(iso_date(c.month, c.day, c.year), c.iso) << c.month << "/" << c.day << "/" << c.year;
  }
}

// A data directory with one record in each of the working files and one
// code description record.
class ExportTablesTest : public ::testing::Test {
 protected:
  // The casualties and the comment page repeat the incident's report number, the key that joins
  // them to it. The officer date is left unset on purpose of a later check: its ISO column must be
  // NULL.
  void SetUp() override {
    IncidentMasterRecord incident;
    incident.report_number = make_report_number(1234, 0);
    incident.incident_month = "07";
    incident.incident_day = "04";
    incident.incident_year = "88";
    incident.alarm_time = 1415;
    incident.situation_found = CodeDigits<2>::of(11);
    // The comma and the quotation marks show that the export hands text on unchanged, with no
    // quoting of its own.
    incident.incident_address = "12 ELM ST, APT \"B\"";
    write_file(dir_ / "ZKR04001.DAT", encode_incident_record(incident));

    CivilianCasualtyRecord civilian;
    civilian.report_number = incident.report_number;
    civilian.casualty_number = 1;
    write_file(dir_ / "ZKR04002.DAT", encode_civilian_casualty(civilian));

    CommentPageRecord comment;
    comment.report_number = incident.report_number;
    write_file(dir_ / "ZKR04003.DAT", encode_comment_page(comment));

    FireServiceCasualtyRecord fire_service;
    fire_service.report_number = incident.report_number;
    // Two records end to end, so that a record number above 1 is tested too.
    write_file(dir_ / "ZKR04004.DAT",
               encode_fire_service_casualty(fire_service) + encode_fire_service_casualty(fire_service));

    CodeDescriptionRecord codes;
    codes.code_table_key = "SITFND1";
    // Codes are three characters wide and right-aligned. The slot between these two stays empty,
    // so the rows must number them 1 and 3, not 1 and 2.
    codes.slots[0] = {" 11", pad("STRUCTURE FIRE", CODE_DESCRIPTION_WIDTH)};
    codes.slots[2] = {" 13", pad("VEHICLE FIRE", CODE_DESCRIPTION_WIDTH)};
    write_file(dir_ / std::string(CODE_DESCRIPTION_FILE), encode_code_description(codes));

    MasterInformationRecord master;
    master.fire_department_id = "12345";
    master.fire_department_name = "TEST FD";
    write_file(dir_ / std::string(FDMAST_FILE), encode_master_information(master));
  }

  // Fills with blanks up to the width, but resize would also cut a longer text, so the text given
  // must fit.
  static std::string pad(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
  }

  // Runs a new export on every call, so a test can change the files and look again.
  RecordingSink exported() {
    RecordingSink sink;
    export_data_directory(dir_.path(), sink);
    return sink;
  }

  TempDirectory dir_;
};

// Each table of a record file: source_file and record_number, then every
// field of the layout in record order with its type, and an ISO column
// after the year of each date.
TEST_F(ExportTablesTest, EveryRecordTableHasTheLayoutsFieldsAndTypes) {
  struct Case {
    std::string_view table;
    const std::vector<NamedField>& fields;
    // The dates whose year an ISO column must follow, given by hand and not worked out from the
    // fields, so that a date the export misses or invents shows up.
    std::vector<std::string> dates;
  };
  const Case cases[] = {
      {INCIDENT_TABLE, named_fields<IncidentMasterRecord>(), {"incident", "officer", "report"}},
      {CIVILIAN_CASUALTY_TABLE, named_fields<CivilianCasualtyRecord>(), {"birth"}},
      {COMMENT_TABLE, named_fields<CommentPageRecord>(), {}},
      {FIRE_SERVICE_CASUALTY_TABLE, named_fields<FireServiceCasualtyRecord>(), {}},
      {"department", named_fields<MasterInformationRecord>(), {}},
  };
  const RecordingSink sink = exported();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const RecordingSink::Table* table = sink.find(c.table);
    // Ends the test when the table is absent, as the pointer is used below.
    ASSERT_NE(table, nullptr);
    std::vector<std::string> expected_names = {"source_file", "record_number"};
    std::vector<ColumnType> expected_types = {ColumnType::text, ColumnType::integer};
    for (const NamedField& field : c.fields) {
      expected_names.push_back(field.name);
      // Only digits fields are expected as integers; code fields count as text.
      expected_types.push_back(field.kind == FieldKind::digits ? ColumnType::integer : ColumnType::text);
      for (const std::string& date : c.dates) {
        if (field.name == date + "_year") {
          expected_names.push_back(date + "_date_iso");
          expected_types.push_back(ColumnType::text);
        }
      }
    }
    std::vector<std::string> names;
    std::vector<ColumnType> types;
    for (const ExportColumn& column : table->columns) {
      names.push_back(column.name);
      types.push_back(column.type);
    }
    // Comparing whole lists catches a wrong order and a missing or extra column as well as a wrong
    // name.
    EXPECT_EQ(names, expected_names);
    EXPECT_EQ(types, expected_types);
    EXPECT_TRUE(table->ended);
    for (const ExportRow& row : table->rows) EXPECT_EQ(row.size(), expected_names.size());
  }
  // Every ISO column is one that import knows to pass over.
  for (const auto& table : sink.tables) {
    for (const ExportColumn& column : table.columns) {
      if (column.name.ends_with("_iso")) {
        EXPECT_TRUE(is_export_only_column(column.name)) << column.name;
      }
    }
  }
}

TEST_F(ExportTablesTest, RowsCarryTheirFileRecordNumberAndValues) {
  const RecordingSink sink = exported();
  const auto& incidents = *sink.find(INCIDENT_TABLE);
  ASSERT_EQ(incidents.rows.size(), 1u);
  EXPECT_EQ(column_value(incidents, 0, "source_file"), "ZKR04001.DAT");
  EXPECT_EQ(column_value(incidents, 0, "record_number"), "1");
  // The two inner blanks must survive, since only trailing ones are dropped.
  EXPECT_EQ(column_value(incidents, 0, "report_number"), "1234  00");
  EXPECT_EQ(column_value(incidents, 0, "alarm_time"), "1415");
  EXPECT_EQ(column_value(incidents, 0, "situation_found"), "11");
  // Texts lose their trailing blanks and keep everything else.
  EXPECT_EQ(column_value(incidents, 0, "incident_address"), "12 ELM ST, APT \"B\"");
  EXPECT_EQ(column_value(incidents, 0, "incident_date_iso"), "1988-07-04");
  // The column exists but holds NULL, because the record has no officer date; a missing column
  // would fail inside column_value.
  EXPECT_EQ(column_value(incidents, 0, "officer_date_iso"), std::nullopt);

  EXPECT_EQ(column_value(*sink.find("department"), 0, "fire_department_name"), "TEST FD");

  const auto& fire_service = *sink.find(FIRE_SERVICE_CASUALTY_TABLE);
  ASSERT_EQ(fire_service.rows.size(), 2u);
  // Row 1 of the recording is the second record, and record numbers count from 1.
  EXPECT_EQ(column_value(fire_service, 1, "record_number"), "2");
  EXPECT_EQ(column_value(fire_service, 1, "report_number"), "1234  00");
}

TEST_F(ExportTablesTest, CodeDescriptionsOneRowPerCodeInTheirSlots) {
  const RecordingSink sink = exported();
  const auto* codes = sink.find("code_descriptions");
  ASSERT_NE(codes, nullptr);
  ASSERT_EQ(codes->rows.size(), 2u);
  // Index 2 of the record's slots appears as slot 3, and " 13" has lost the blank that aligned it.
  const ExportRow expected[] = {{"ZKR06001.DAT", "1", "SITFND1", "1", "11", "STRUCTURE FIRE"},
                                {"ZKR06001.DAT", "1", "SITFND1", "3", "13", "VEHICLE FIRE"}};
  EXPECT_EQ(codes->rows[0], expected[0]);
  EXPECT_EQ(codes->rows[1], expected[1]);
}

TEST_F(ExportTablesTest, OnlyFilesPresentBecomeTablesAndTheDirectoryIsOnlyRead) {
  // Taken after SetUp has written its files, so any difference later would come from the export.
  const auto before = testing::snapshot(dir_.path());
  const RecordingSink sink = exported();
  EXPECT_EQ(testing::snapshot(dir_.path()), before);
  std::vector<std::string> names;
  for (const auto& table : sink.tables) names.push_back(table.name);
  // The exact list fixes the order of the tables as well, and shows that the sets without files
  // add none.
  EXPECT_EQ(names, (std::vector<std::string>{"department", "incidents", "civilian_casualties", "comment_pages",
                                             "fire_service_casualties", "code_descriptions"}));
  // Three views for six tables: department, comment_pages and code_descriptions get none.
  EXPECT_EQ(sink.views, (std::vector<std::string>{"incidents_described", "civilian_casualties_described",
                                                  "fire_service_casualties_described"}));
  // Without code descriptions there is nothing to describe the codes by.
  std::filesystem::remove(dir_ / std::string(CODE_DESCRIPTION_FILE));
  EXPECT_TRUE(exported().views.empty());
}

TEST_F(ExportTablesTest, TheSameTablesOfTheMonthEndAndHistorySets) {
  const std::string incident = testing::read_file(dir_ / "ZKR04001.DAT");
  // One encoded incident serves all four sets, as they share the record layout. The other files of
  // these sets stay absent, which must not hold up the incidents.
  for (const char* file : {"ZKR06401.DAT", "ZKR06501.DAT", "HSTY4001.DAT", "HST04001.DAT"})
    write_file(dir_ / file, incident);
  const RecordingSink sink = exported();
  for (const char* table : {"month_incidents", "carried_incidents", "history_incidents", "restored_incidents"}) {
    SCOPED_TRACE(table);
    ASSERT_NE(sink.find(table), nullptr);
    EXPECT_EQ(sink.find(table)->columns.size(), sink.find(INCIDENT_TABLE)->columns.size());
    ASSERT_EQ(sink.find(table)->rows.size(), 1u);
  }
  // The row names the file of its own set, although its bytes equal those of the working file.
  EXPECT_EQ(column_value(*sink.find("history_incidents"), 0, "source_file"), "HSTY4001.DAT");
}

TEST_F(ExportTablesTest, ReportSummariesWithTheirFiguresAsReals) {
  ReportSummaryRecord summary;
  summary.summary_key = summary_key(REPORT_SITUATION_TYPE, "11");
  summary.table_key = "1052110";
  // Seven blanks are trimmed to an empty text, which is not the same as NULL in the row expected
  // below.
  summary.second_table_key = std::string(7, ' ');
  // The first and the last of the twelve figures are set, so a shift in their order would show.
  // Both values are exact in binary, so their texts can be compared without rounding.
  summary.double_1 = 12.5;
  summary.single_8 = 3;
  summary.unused = "   ";
  write_file(dir_ / std::string(PRIOR_SUMMARY_FILE), encode_report_summary(summary));
  const RecordingSink sink = exported();
  EXPECT_EQ(sink.find("month_summaries"), nullptr);
  const auto* prior = sink.find("prior_summaries");
  ASSERT_NE(prior, nullptr);
  ASSERT_EQ(prior->rows.size(), 1u);
  // Two columns for the origin, three keys, four doubles, eight singles and the last text: 2 + 3 +
  // 4 + 8 + 1 = 18.
  EXPECT_EQ(prior->columns.size(), 18u);
  const ExportRow expected = {
      "ZKR04010.DAT", "1", "0111", "1052110", "", "12.5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "3", ""};
  EXPECT_EQ(prior->rows[0], expected);
  for (const char* real : {"double_1", "single_8"}) {
    for (const ExportColumn& column : prior->columns) {
      if (column.name == real) {
        EXPECT_EQ(column.type, ColumnType::real) << real;
      }
    }
  }
}

TEST_F(ExportTablesTest, APartialRecordIsAnErrorNamingTheFileBeforeItsTable) {
  // Replaces the fixture's file with one whole record and 3 bytes more, so the size leaves a
  // remainder of 3.
  write_file(dir_ / "ZKR04004.DAT", std::string(FIRE_SERVICE_CASUALTY_RECORD_LENGTH + 3, ' '));
  // Declared outside the try block, so that what arrived before the exception can still be
  // examined; exported() would lose its sink.
  RecordingSink sink;
  try {
    export_data_directory(dir_.path(), sink);
    // FAIL returns from the test, so the check after the catch runs only when the error was
    // thrown.
    FAIL() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find("ZKR04004.DAT"), std::string::npos) << error.what();
  }
  EXPECT_EQ(sink.find(FIRE_SERVICE_CASUALTY_TABLE), nullptr);
}

}  // namespace
}  // namespace firedesk
