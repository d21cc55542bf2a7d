/*
 * Checks that the coded fields and described views match the record layouts and the table names of
 * an export. One test compares the coded fields listed for the three base tables with the named
 * fields of their records. The other asks for views by full table name, prefixed sets included,
 * and compares the view's name and the end of its SELECT. Neither runs an export.
 */
#include "tools/described_views.h"

#include <gtest/gtest.h>

#include "records/named_fields.h"
#include "tools/export_columns.h"

namespace firedesk {
namespace {

// Every field a view describes is a code field of its record, named once.
TEST(DescribedViews, DescribeCodeFieldsOfTheirRecordsOnly) {
  struct Case {
    std::string_view table;
    const std::vector<NamedField>& fields;
  };
  const Case cases[] = {
      {INCIDENT_TABLE, named_fields<IncidentMasterRecord>()},
      {CIVILIAN_CASUALTY_TABLE, named_fields<CivilianCasualtyRecord>()},
      {FIRE_SERVICE_CASUALTY_TABLE, named_fields<FireServiceCasualtyRecord>()},
  };
  for (const Case& c : cases) {
    const std::vector<CodedField> coded = coded_fields(c.table);
    EXPECT_FALSE(coded.empty()) << c.table;
    for (const CodedField& described : coded) {
      // Counting on after a match tells a name the record lacks (0) from one it has twice (2).
      int found = 0;
      for (const NamedField& field : c.fields) {
        if (field.name == described.field) {
          ++found;
          EXPECT_EQ(field.kind, FieldKind::code) << described.field;
        }
      }
      EXPECT_EQ(found, 1) << c.table << " " << described.field;
      EXPECT_EQ(described.base_key.size(), 7u) << described.field;
    }
  }
}

TEST(DescribedViews, OneViewPerTableWithCodesInEverySet) {
  const struct {
    std::string_view table;
    std::string_view view;
  } cases[] = {
      {"incidents", "incidents_described"},
      {"month_incidents", "month_incidents_described"},
      {"history_civilian_casualties", "history_civilian_casualties_described"},
      {"restored_fire_service_casualties", "restored_fire_service_casualties_described"},
      {"comment_pages", ""},
      {"code_descriptions", ""},
  };
  for (const auto& c : cases) {
    const std::vector<DescribedView> views = described_view(c.table);
    if (c.view.empty()) {
      EXPECT_TRUE(views.empty()) << c.table;
    } else {
      // An assertion that ends the test, since views[0] below must not be read from an empty list.
      ASSERT_EQ(views.size(), 1u) << c.table;
      EXPECT_EQ(views[0].name, c.view);
      EXPECT_TRUE(views[0].select.ends_with(" FROM \"" + std::string(c.table) + "\" t")) << views[0].select;
    }
  }
}

}  // namespace
}  // namespace firedesk
