#include "records/month_end_file_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "records/casualty_records.h"
#include "records/comment_page_record.h"
#include "records/entry_counts_record.h"
#include "records/incident_master_record.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDirectory;
using testing::write_file;

// The directory's files with their contents, and what stands in place of
// a file (a directory, a named pipe) by its kind, without opening it.
std::map<std::string, std::string> snapshot(const fs::path& directory) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    files[entry.path().filename().string()] =
        entry.is_regular_file() ? read_file(entry.path()) : "<kind " + std::to_string(int(entry.status().type())) + ">";
  }
  return files;
}

const std::string R1001 = make_report_number(1001, 0);
const std::string R1002 = make_report_number(1002, 0);
const std::string R1003 = make_report_number(1003, 0);
const std::string R2001 = make_report_number(2001, 0);

std::string index_bytes(std::vector<std::pair<std::string, std::uint32_t>> entries, std::size_t key_length) {
  std::sort(entries.begin(), entries.end());
  std::string bytes;
  for (const auto& [key, record_number] : entries) append_index_entry(bytes, key, record_number, key_length);
  return bytes;
}

std::string incident(const std::string& report_number) {
  IncidentMasterRecord record;
  record.report_number = report_number;
  return encode_incident_record(record);
}

std::string civilian(const std::string& report_number, int number) {
  CivilianCasualtyRecord record;
  record.casualty_key = make_casualty_key(report_number, number);
  record.report_number = report_number;
  record.casualty_number = number;
  return encode_civilian_casualty(record);
}

std::string fire_fighter(const std::string& report_number, int number) {
  FireServiceCasualtyRecord record;
  record.casualty_key = make_casualty_key(report_number, number);
  record.report_number = report_number;
  record.casualty_number = number;
  return encode_fire_service_casualty(record);
}

std::string comment(const std::string& report_number, int part) {
  CommentPageRecord record;
  record.comment_key = make_comment_key(report_number, 0, part);
  record.report_number = report_number;
  record.comment_page = part;
  return encode_comment_page(record);
}

std::string counts(std::array<double, 4> values) {
  EntryCountsRecord record;
  std::copy(values.begin(), values.end(), record.values.begin());
  return encode_entry_counts(record);
}

// A month closed by the month-end edit list, as it leaves the files:
//   ZKR06401  1: 1002-00, 2: 1001-00 (record order not key order)
//   ZKR06402  1: 1001-00 casualty 1        ZKR06404  1: 1001-00 casualty 2
//   ZKR06403  1: 1002-00 comment part 1
//   ZKR06501  1: 2001-00                   ZKR06502  1: 2001-00 casualty 1
//   ZKR06503  1: 2001-00 comment part 1    ZKR06504  empty
// EOD04.DAT record 2 counts 2, 1, 1, 1 and record 3 counts 1, 1, 1, 0.
class ClosedMonth {
 public:
  ClosedMonth() {
    write_set(
        "ZKR0640",
        {{incident(R1002), incident(R1001)}, {civilian(R1001, 1)}, {comment(R1002, 1)}, {fire_fighter(R1001, 2)}});
    write_set("ZKR0650", {{incident(R2001)}, {civilian(R2001, 1)}, {comment(R2001, 1)}, {}});
    write_counts({2, 1, 1, 1}, {1, 1, 1, 0});
  }

  fs::path file(std::string_view name) const { return dir_ / name; }
  const fs::path& directory() const { return dir_.path(); }

  void write_counts(std::array<double, 4> month, std::array<double, 4> carried) {
    write_file(file("EOD04.DAT"), counts({3, 2, 2, 1}) + counts(month) + counts(carried));
  }
  // One file of a set: its records, and its index made from their keys.
  void write_file_of_set(const std::string& base, int kind, const std::vector<std::string>& records) {
    const std::size_t key_length = kind == 1 ? INCIDENT_INDEX_KEY_LENGTH : CASUALTY_INDEX_KEY_LENGTH;
    std::string data;
    std::vector<std::pair<std::string, std::uint32_t>> entries;
    for (const std::string& record : records) {
      data += record;
      entries.emplace_back(record.substr(0, key_length), static_cast<std::uint32_t>(entries.size() + 1));
    }
    const std::string name = base + std::to_string(kind);
    write_file(file(name + ".DAT"), data);
    write_file(file(name + ".IDX"), index_bytes(entries, key_length));
  }
  void cut(std::string_view name, std::size_t bytes) { fs::resize_file(file(name), fs::file_size(file(name)) - bytes); }
  void append(std::string_view name, std::string_view bytes) {
    write_file(file(name), read_file(file(name)) + std::string(bytes));
  }
  void replace(std::string_view name, std::size_t offset, std::string_view bytes) {
    std::string content = read_file(file(name));
    content.replace(offset, bytes.size(), bytes);
    write_file(file(name), content);
  }

 private:
  void write_set(const std::string& base, const std::vector<std::vector<std::string>>& files) {
    for (int kind = 1; kind <= 4; ++kind) write_file_of_set(base, kind, files[kind - 1]);
  }

  TempDirectory dir_;
};

TEST(MonthEndFileCheck, AClosedMonthPassesAndIsLeftAsItWas) {
  ClosedMonth month;
  const std::map<std::string, std::string> before = snapshot(month.directory());
  EXPECT_NO_THROW(check_month_end_files(month.directory()));
  EXPECT_EQ(snapshot(month.directory()), before);
}

TEST(MonthEndFileCheck, AMonthWithNothingInItPasses) {
  ClosedMonth month;
  for (const char* base : {"ZKR0640", "ZKR0650"}) {
    for (int kind = 1; kind <= 4; ++kind) month.write_file_of_set(base, kind, {});
  }
  month.write_counts({0, 0, 0, 0}, {0, 0, 0, 0});
  EXPECT_NO_THROW(check_month_end_files(month.directory()));
}

TEST(MonthEndFileCheck, AfterACompletedResetOnlyTheMonthsFilesAreChecked) {
  // The carried files became the working files; record 3 still counts them.
  ClosedMonth month;
  for (const char* kind : {"1", "2", "3", "4"}) {
    for (const char* extension : {".DAT", ".IDX"}) fs::remove(month.file(std::string("ZKR0650") + kind + extension));
  }
  EXPECT_NO_THROW(check_month_end_files(month.directory()));
  fs::remove(month.file("ZKR06401.DAT"));
  EXPECT_THROW(check_month_end_files(month.directory()), PlatformError);
}

struct DamageCase {
  std::string name;
  std::function<void(ClosedMonth&)> damage;
  std::string message;  // the error's text holds this
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedMonthEnd : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedMonthEnd, IsAnErrorNamingTheFileAndWhatDisagreesAndChangesNothing) {
  ClosedMonth month;
  GetParam().damage(month);
  const std::map<std::string, std::string> before = snapshot(month.directory());
  try {
    check_month_end_files(month.directory());
    ADD_FAILURE() << "the damaged month was taken without an error";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
        << "  actual: " << error.what() << "\nexpected: " << GetParam().message;
  }
  EXPECT_EQ(snapshot(month.directory()), before);
}

constexpr std::size_t INCIDENT_ENTRY = index_record_length(INCIDENT_INDEX_KEY_LENGTH);

const DamageCase DAMAGE_CASES[] = {
    // The month's incidents, which go to history and to the year to date.
    {"MonthsIncidentsRemoved", [](ClosedMonth& m) { fs::remove(m.file("ZKR06401.DAT")); },
     "ZKR06401.IDX entry 1: names record 2 of ZKR06401.DAT, which holds 0 records"},
    {"MonthsIncidentsAndIndexRemoved",
     [](ClosedMonth& m) {
       fs::remove(m.file("ZKR06401.DAT"));
       fs::remove(m.file("ZKR06401.IDX"));
     },
     "ZKR06401.IDX: holds 0 entries, but EOD04.DAT record 2 counts 2"},
    {"MonthsIncidentsCutByARecord", [](ClosedMonth& m) { m.cut("ZKR06401.DAT", INCIDENT_RECORD_LENGTH); },
     "ZKR06401.IDX entry 1: names record 2 of ZKR06401.DAT, which holds 1 record"},
    {"MonthsIncidentsCutByAByte", [](ClosedMonth& m) { m.cut("ZKR06401.DAT", 1); },
     "ZKR06401.IDX entry 1: names record 2 of ZKR06401.DAT, which holds 1 record"},
    {"MonthsIncidentsWithAPieceOfARecordAdded", [](ClosedMonth& m) { m.append("ZKR06401.DAT", std::string(100, ' ')); },
     "ZKR06401.DAT: its last 100 bytes make no whole record"},
    {"MonthsIncidentsWithARecordNoEntryNames", [](ClosedMonth& m) { m.append("ZKR06401.DAT", incident(R1003)); },
     "ZKR06401.DAT: holds 3 records, but EOD04.DAT record 2 counts 2"},
    {"MonthsIncidentsSwapped",
     [](ClosedMonth& m) { write_file(m.file("ZKR06401.DAT"), incident(R1001) + incident(R1002)); },
     "ZKR06401.IDX entry 1: names record 2 of ZKR06401.DAT, whose report number is \"1002  00\", not \"1001  00\""},
    {"MonthsIncidentIndexRenumbered", [](ClosedMonth& m) { m.replace("ZKR06401.IDX", INCIDENT_ENTRY + 8, "000007"); },
     "ZKR06401.IDX entry 2: names record 7 of ZKR06401.DAT, which holds 2 records"},
    {"MonthsIncidentIndexCutByAByte", [](ClosedMonth& m) { m.cut("ZKR06401.IDX", 1); },
     "ZKR06401.IDX: its last 15 bytes make no whole entry"},
    {"MonthsCasualtyZeroed", [](ClosedMonth& m) { write_file(m.file("ZKR06402.DAT"), std::string(110, '\0')); },
     "ZKR06402.IDX entry 1: names record 1 of ZKR06402.DAT, whose casualty key is \"\\x00"},
    {"MonthsCommentOfFFs",
     [](ClosedMonth& m) { write_file(m.file("ZKR06403.DAT"), std::string(COMMENT_PAGE_RECORD_LENGTH, '\xFF')); },
     "ZKR06403.IDX entry 1: names record 1 of ZKR06403.DAT, whose comment key is \"\\xff"},

    // The counts of EOD04.DAT records 2 and 3.
    {"MonthCountNegative",
     [](ClosedMonth& m) {
       m.write_counts({-1, 1, 1, 1}, {1, 1, 1, 0});
     },
     "EOD04.DAT record 2 value 1 (the entry count of ZKR06401.IDX): -1 is not a number of entries"},
    {"MonthCountAFraction",
     [](ClosedMonth& m) {
       m.write_counts({2, 1, 1.5, 1}, {1, 1, 1, 0});
     },
     "EOD04.DAT record 2 value 3 (the entry count of ZKR06403.IDX): 1.5 is not a number of entries"},
    {"CarriedCountHuge",
     [](ClosedMonth& m) {
       m.write_counts({2, 1, 1, 1}, {1, 1, 1, 5e9});
     },
     "EOD04.DAT record 3 value 4 (the entry count of ZKR06504.IDX): 5e+09 is not a number of entries"},
    {"MonthCountOneTooMany",
     [](ClosedMonth& m) {
       m.write_counts({2, 2, 1, 1}, {1, 1, 1, 0});
     },
     "ZKR06402.IDX: holds 1 entry, but EOD04.DAT record 2 counts 2"},
    {"CarriedCountOneTooFew",
     [](ClosedMonth& m) {
       m.write_counts({2, 1, 1, 1}, {0, 1, 1, 0});
     },
     "ZKR06501.IDX: holds 1 entry, but EOD04.DAT record 3 counts 0"},
    {"WithoutRecordThree", [](ClosedMonth& m) { m.cut("EOD04.DAT", 75); }, "record 3 of "},

    // The carried files, which become the next month.
    {"OneCarriedIndexRemoved", [](ClosedMonth& m) { fs::remove(m.file("ZKR06501.IDX")); },
     "ZKR06501.IDX: missing, while other files carried to next month are there"},
    {"AnEmptyCarriedFileRemoved", [](ClosedMonth& m) { fs::remove(m.file("ZKR06504.DAT")); },
     "ZKR06504.DAT: missing, while other files carried to next month are there"},
    {"CodeCountOfTheMonthNegative",
     [](ClosedMonth& m) {
       EntryCountsRecord record = decode_entry_counts(read_file(m.file("EOD04.DAT")).substr(75, 75));
       record.values[EntryCountValue::code_index_count] = -1;
       m.replace("EOD04.DAT", 75, encode_entry_counts(record));
     },
     "EOD04.DAT record 2 value 6 (the entry count of ZKR06001.IDX): -1 is not a number of entries"},
    {"CarriedCasualtyCutByAByte", [](ClosedMonth& m) { m.cut("ZKR06502.DAT", 1); },
     "ZKR06502.IDX entry 1: names record 1 of ZKR06502.DAT, which holds 0 records"},
    {"DirectoryInPlaceOfACarriedFile",
     [](ClosedMonth& m) {
       fs::remove(m.file("ZKR06501.DAT"));
       fs::create_directory(m.file("ZKR06501.DAT"));
     },
     "ZKR06501.DAT: Is a directory"},
    {"NamedPipeInPlaceOfAMonthsIndex",
     [](ClosedMonth& m) {
       fs::remove(m.file("ZKR06403.IDX"));
       ASSERT_EQ(mkfifo(m.file("ZKR06403.IDX").c_str(), 0644), 0);
     },
     "ZKR06403.IDX: "},

    // The sets against each other.
    {"MonthsCasualtyOfAnotherReport",
     [](ClosedMonth& m) {
       m.write_file_of_set("ZKR0640", 2, {civilian(R1001, 1), civilian(R1003, 1)});
       m.write_counts({2, 2, 1, 1}, {1, 1, 1, 0});
     },
     "ZKR06402.IDX entry 2: the casualty key \"1003  00001\" is of report \"1003  00\", which is not among the "
     "month's incidents (ZKR06401.IDX)"},
    {"MonthsFireFighterOfACarriedReport",
     [](ClosedMonth& m) { m.write_file_of_set("ZKR0640", 4, {fire_fighter(R2001, 2)}); },
     "ZKR06404.IDX entry 1: the casualty key \"2001  00002\" is of report \"2001  00\", which is not among the "
     "month's incidents (ZKR06401.IDX)"},
    {"CarriedCommentOfAMonthsReport", [](ClosedMonth& m) { m.write_file_of_set("ZKR0650", 3, {comment(R1002, 1)}); },
     "ZKR06503.IDX entry 1: the comment key \"1002  00001\" is of report \"1002  00\", which is not among the "
     "incidents carried to next month (ZKR06501.IDX)"},
    {"ReportBothInTheMonthAndCarried",
     [](ClosedMonth& m) {
       m.write_file_of_set("ZKR0650", 1, {incident(R1001), incident(R2001)});
       m.write_counts({2, 1, 1, 1}, {2, 1, 1, 0});
     },
     "ZKR06501.IDX entry 1: report \"1001  00\" is carried to next month and is also among the month's incidents "
     "(ZKR06401.IDX)"},
};

INSTANTIATE_TEST_SUITE_P(MonthEndFileCheck, DamagedMonthEnd, ::testing::ValuesIn(DAMAGE_CASES),
                         [](const ::testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

}  // namespace
}  // namespace firedesk
