#include "records/named_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace firedesk {
namespace {

// Every field list names each field once and tiles its record: each field
// starts where the last ended and the last ends at the record's length.
template <class Record>
void expect_unique_names_tiling(std::size_t record_length) {
  std::set<std::string> names;
  std::size_t next_offset = 0;
  for (const NamedField& field : named_fields<Record>()) {
    EXPECT_TRUE(names.insert(field.name).second) << "named twice: " << field.name;
    EXPECT_EQ(field.offset, next_offset) << field.name;
    EXPECT_GT(field.width, 0u) << field.name;
    next_offset = field.offset + field.width;
  }
  EXPECT_EQ(next_offset, record_length);
}

TEST(NamedFields, NamesAreUniqueAndFieldsTileTheRecord) {
  expect_unique_names_tiling<IncidentMasterRecord>(INCIDENT_RECORD_LENGTH);
  expect_unique_names_tiling<CivilianCasualtyRecord>(CIVILIAN_CASUALTY_RECORD_LENGTH);
  expect_unique_names_tiling<FireServiceCasualtyRecord>(FIRE_SERVICE_CASUALTY_RECORD_LENGTH);
  expect_unique_names_tiling<CommentPageRecord>(COMMENT_PAGE_RECORD_LENGTH);
  expect_unique_names_tiling<MasterInformationRecord>(MASTER_INFORMATION_RECORD_LENGTH);
}

// Where a field's name leads, its value and kind follow: the list, the texts
// and the record agree.
template <class Record>
std::string text_named(const Record& record, const std::string& name) {
  const auto& fields = named_fields<Record>();
  const std::vector<std::string> texts = field_texts(record);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].name == name) return texts[i];
  }
  ADD_FAILURE() << "no field " << name;
  return {};
}

template <class Record>
const NamedField& field_named(const std::string& name) {
  for (const NamedField& field : named_fields<Record>()) {
    if (field.name == name) return field;
  }
  throw std::out_of_range("no field " + name);
}

TEST(NamedFields, NamesKindsAndTextsFollowTheMembers) {
  IncidentMasterRecord incident;
  incident.alarm_time = 907;
  incident.situation_found = CodeDigits<2>::of(11);
  incident.status_mark = 'C';
  EXPECT_EQ(text_named(incident, "alarm_time"), "907");
  EXPECT_EQ(text_named(incident, "situation_found"), "11");
  EXPECT_EQ(text_named(incident, "status_mark"), "C");
  EXPECT_EQ(field_named<IncidentMasterRecord>("alarm_time").offset, 17u);
  EXPECT_EQ(field_named<IncidentMasterRecord>("alarm_time").kind, FieldKind::digits);
  EXPECT_EQ(field_named<IncidentMasterRecord>("situation_found").kind, FieldKind::code);
  EXPECT_EQ(field_named<IncidentMasterRecord>("situation_found").width, 2u);
  EXPECT_EQ(field_named<IncidentMasterRecord>("report_number").kind, FieldKind::text);
  EXPECT_EQ(field_named<IncidentMasterRecord>("status_mark").kind, FieldKind::character);

  CommentPageRecord page;
  page.comment_lines[19] = "LAST LINE";
  EXPECT_EQ(text_named(page, "comment_line_20"), "LAST LINE");
  EXPECT_EQ(field_named<CommentPageRecord>("comment_line_01").offset, 22u);
  EXPECT_EQ(field_named<CommentPageRecord>("status_mark").offset, 1422u);
}

// Texts read from a record set an empty record to the same bytes.
template <class Record>
void expect_texts_round_trip(const std::string& bytes, Record (*decode)(std::string_view),
                             std::string (*encode)(const Record&)) {
  const std::vector<std::string> texts = field_texts(decode(bytes));
  Record copy;
  set_field_texts(copy, texts);
  EXPECT_EQ(encode(copy), bytes);
}

std::string digits_record(std::size_t length) {
  std::string bytes(length, ' ');
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>('0' + (i * 7) % 10);
  return bytes;
}

TEST(NamedFields, TextsSetARecordToTheSameBytes) {
  expect_texts_round_trip<IncidentMasterRecord>(digits_record(INCIDENT_RECORD_LENGTH), decode_incident_record,
                                                encode_incident_record);
  expect_texts_round_trip<CivilianCasualtyRecord>(digits_record(CIVILIAN_CASUALTY_RECORD_LENGTH),
                                                  decode_civilian_casualty, encode_civilian_casualty);
  expect_texts_round_trip<FireServiceCasualtyRecord>(digits_record(FIRE_SERVICE_CASUALTY_RECORD_LENGTH),
                                                     decode_fire_service_casualty, encode_fire_service_casualty);
  expect_texts_round_trip<CommentPageRecord>(digits_record(COMMENT_PAGE_RECORD_LENGTH), decode_comment_page,
                                             encode_comment_page);
  expect_texts_round_trip<MasterInformationRecord>(digits_record(MASTER_INFORMATION_RECORD_LENGTH),
                                                   decode_master_information, encode_master_information);
}

// A text a field cannot hold as given is refused, naming the field, rather
// than cut or read as something else on encoding.
TEST(NamedFields, TextsTheFieldCannotHoldAreRefused) {
  struct Case {
    std::string field;
    std::string text;
    bool accepted;
    std::string encoded;  // the field's bytes, when accepted
  };
  const Case cases[] = {
      {"alarm_time", "0907", true, "0907"},
      {"alarm_time", "000907", true, "0907"},
      {"alarm_time", "", true, "0000"},
      {"alarm_time", "12345", false, ""},
      {"alarm_time", "-7", false, ""},
      {"alarm_time", "9 07", false, ""},
      {"situation_found", "11", true, "11"},
      {"situation_found", "", true, "00"},
      {"situation_found", "1", false, ""},
      {"situation_found", "1A", false, ""},
      {"status_mark", "D", true, "D"},
      {"status_mark", "", true, " "},
      {"status_mark", "DC", false, ""},
      {"report_number", "12345678", true, "12345678"},
      {"report_number", "123", true, "123     "},
      {"report_number", "123456789", false, ""},
  };
  const auto& fields = named_fields<IncidentMasterRecord>();
  for (const Case& c : cases) {
    IncidentMasterRecord record;
    std::vector<std::string> texts = field_texts(record);
    std::size_t index = 0;
    while (index < fields.size() && fields[index].name != c.field) ++index;
    ASSERT_LT(index, fields.size()) << c.field;
    texts[index] = c.text;
    if (c.accepted) {
      set_field_texts(record, texts);
      EXPECT_EQ(encode_incident_record(record).substr(fields[index].offset, fields[index].width), c.encoded)
          << c.field << " \"" << c.text << "\"";
    } else {
      try {
        set_field_texts(record, texts);
        ADD_FAILURE() << c.field << " took \"" << c.text << "\"";
      } catch (const FieldTextError& error) {
        EXPECT_EQ(error.field(), c.field);
      }
    }
  }
  IncidentMasterRecord record;
  EXPECT_THROW(set_field_texts(record, std::vector<std::string>(3)), std::invalid_argument);
}

}  // namespace
}  // namespace firedesk
