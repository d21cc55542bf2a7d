/*
 * Runs init on temporary directories and compares whole directory snapshots, names and bytes, so
 * that a changed byte or a leftover file shows. The expected code records come from the same
 * parser and builder that init uses, while the index layout, the counts and the master record are
 * checked against the stored bytes. The InitCodes tests begin with an installation already in use,
 * to show what a rebuild keeps. The last tests cover argument parsing alone and touch no
 * directory.
 */
#include "tools/installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "foundation/index_file.h"
#include "records/code_description_record.h"
#include "records/code_list.h"
#include "records/entry_counts_record.h"
#include "records/looked_up_code_tables.h"
#include "records/master_information_record.h"
#include "records/working_files.h"
#include "tests/support/temp_directory.h"
#include "tools/builtin_code_list.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::write_file;

using Snapshot = testing::DirectorySnapshot;
using testing::snapshot;

std::set<std::string> names(const Snapshot& files) {
  std::set<std::string> result;
  for (const auto& [name, bytes] : files) result.insert(name);
  return result;
}

// Goes through the parser as the command does, so a test meets ToolUsageError for bad arguments
// and ToolRefused for a request that is turned down.
std::string init(const std::filesystem::path& directory, const std::vector<std::string>& arguments) {
  return run_init(directory, parse_init_arguments(arguments));
}

// Parses and builds without the check that the list serves the suite, so it gives the expected
// records only for lists that init accepts.
std::vector<CodeDescriptionRecord> records_of(std::string_view list) {
  return build_code_description_records(parse_code_list(list));
}

// Built once and shared, as several tests compare against the whole built-in list.
const std::vector<CodeDescriptionRecord>& builtin_records() {
  static const std::vector<CodeDescriptionRecord> records = records_of(builtin_code_list());
  return records;
}

// A department's own list: codes of its own in two tables, and every other
// table the suite looks codes up in without a code (one record each, its
// base key). Two of its records are the base keys of the first two tables
// and one the decade record 1052110.
const std::string& department_list() {
  static const std::string list = [] {
    std::string text =
        "# our own list\n"
        "TABLE 1052100 TYPE OF SITUATION FOUND\n"
        "1052100 11 STRUCTURE FIRE\n"
        "1052100 12 VEHICLE FIRE\n"
        "\n"
        "TABLE 1061100 TYPE OF ACTION TAKEN\n"
        "1061100 1 EXTINGUISHMENT\n";
    // The check refuses a list that leaves out a looked-up table, so the others are added with a
    // TABLE line only. The two tables written above are skipped, or they would be declared twice.
    for (const LookedUpCodeTable& table : looked_up_code_tables()) {
      if (table.base_key == "1052100" || table.base_key == "1061100") continue;
      text += "TABLE " + std::string(table.base_key) + " " + std::string(table.field) + "\n";
    }
    return text;
  }();
  return list;
}

// Records count from 1: record 2 begins one record length into the file.
EntryCountsRecord entry_counts(const Snapshot& files, std::uint32_t record) {
  return decode_entry_counts(std::string_view(files.at(std::string(EOD04_FILE)))
                                 .substr((record - 1) * ENTRY_COUNTS_RECORD_LENGTH, ENTRY_COUNTS_RECORD_LENGTH));
}

// ZKR06001.DAT holds exactly `expected`, ZKR06001.IDX names record i in
// entry i under its key, in ascending key order, and EOD04.DAT counts them.
void expect_code_files(const Snapshot& files, const std::vector<CodeDescriptionRecord>& expected) {
  const std::string& data = files.at(std::string(CODE_DESCRIPTION_FILE));
  const std::string& index = files.at(std::string(CODE_DESCRIPTION_INDEX_FILE));
  const std::size_t entry_length = index_record_length(CODE_TABLE_KEY_LENGTH);
  // The sizes are asserted, not merely expected, because the loop cuts both files at offsets that
  // a shorter file would not have.
  ASSERT_EQ(data.size(), expected.size() * CODE_DESCRIPTION_RECORD_LENGTH);
  ASSERT_EQ(index.size(), expected.size() * entry_length);
  std::string previous_key;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const CodeDescriptionRecord record = decode_code_description(
        std::string_view(data).substr(i * CODE_DESCRIPTION_RECORD_LENGTH, CODE_DESCRIPTION_RECORD_LENGTH));
    EXPECT_EQ(record, expected[i]) << "record " << i + 1;
    const IndexEntry entry =
        decode_index_entry(std::string_view(index).substr(i * entry_length, entry_length), CODE_TABLE_KEY_LENGTH);
    EXPECT_EQ(entry.record_number, i + 1);
    EXPECT_EQ(entry.key, record.code_table_key);
    // An entry is the key, the record number and then two blanks; decoding returns only the first
    // two parts, so the blanks are read from the bytes.
    EXPECT_EQ(index.substr(i * entry_length + CODE_TABLE_KEY_LENGTH + INDEX_RECORD_NUMBER_WIDTH, 2), "  ");
    // The strict comparison catches a repeated key as well as a wrong order. The first key is
    // compared with an empty text, which sorts before it.
    EXPECT_LT(previous_key, entry.key);
    previous_key = entry.key;
  }
  EXPECT_EQ(entry_counts(files, 1).values[EntryCountValue::code_index_count], static_cast<double>(expected.size()));
}

// The bytes of EOD04.DAT with record 1 value 6 set to `count`.
std::string with_code_count(std::string eod04, std::size_t count) {
  // Five values of 4 bytes each come before value 6, so it starts at byte 20 of record 1, which is
  // also byte 20 of the file.
  constexpr std::size_t VALUE_6 = 20;
  constexpr std::size_t MBF_WIDTH = 4;
  EntryCountsRecord counted;
  counted.values[EntryCountValue::code_index_count] = static_cast<double>(count);
  // Takes only these 4 bytes from a freshly encoded record, so the other counts and the unused
  // bytes stay as the caller passed them.
  eod04.replace(VALUE_6, MBF_WIDTH, encode_entry_counts(counted).substr(VALUE_6, MBF_WIDTH));
  return eod04;
}

// Spelled out apart from the code under test, so that a file dropped from its list or added to it
// makes the names differ.
std::set<std::string> installation_names(bool with_master) {
  std::set<std::string> result = {std::string(EOD04_FILE), std::string(CODE_DESCRIPTION_FILE),
                                  std::string(CODE_DESCRIPTION_INDEX_FILE)};
  for (const WorkingFile& working : WORKING_FILES) {
    result.emplace(working.data_file);
    result.emplace(working.index_file);
  }
  if (with_master) result.emplace(FDMAST_FILE);
  return result;
}

TEST(Init, NewInstallationHoldsEmptyWorkingFilesCountsAndTheBuiltInCodes) {
  TempDirectory dir;
  init(dir.path(), {});
  const Snapshot files = snapshot(dir.path());
  EXPECT_EQ(names(files), installation_names(false));
  for (const WorkingFile& working : WORKING_FILES) {
    EXPECT_EQ(files.at(std::string(working.data_file)), "");
    EXPECT_EQ(files.at(std::string(working.index_file)), "");
  }

  ASSERT_EQ(files.at(std::string(EOD04_FILE)).size(), 3 * ENTRY_COUNTS_RECORD_LENGTH);
  // Whole records are compared, so a count other than the code index count that is not zero fails
  // too.
  EntryCountsRecord record1;
  record1.values[EntryCountValue::code_index_count] = static_cast<double>(builtin_records().size());
  EXPECT_EQ(entry_counts(files, 1), record1);
  EXPECT_EQ(entry_counts(files, 2), EntryCountsRecord{});
  EXPECT_EQ(entry_counts(files, 3), EntryCountsRecord{});
  // Ten values of 4 bytes fill bytes 0 to 39 of the record; the 35 bytes after them must be blank.
  EXPECT_EQ(files.at(std::string(EOD04_FILE)).substr(40, 35), std::string(35, ' '));

  expect_code_files(files, builtin_records());
  // Each table of the list needs a record under its base key, even one whose codes are all stored
  // under decade or hundred keys.
  std::set<std::string> keys;
  for (const CodeDescriptionRecord& record : builtin_records()) keys.insert(record.code_table_key);
  for (const CodeListTable& table : parse_code_list(builtin_code_list()).tables) {
    EXPECT_TRUE(keys.count(table.base_key)) << table.base_key;
  }
}

TEST(Init, WritesMasterInformationOnlyWhenGivenAnId) {
  TempDirectory with_id;
  init(with_id.path(), {"--id", "FD1", "--name", "SPRINGFIELD FD", "--ambulance", "Y"});
  // The id is padded to 5 and the name to 30 (14 letters and 16 blanks). With 51 blanks, the flag
  // at offset 86 and 33 more blanks, the record has 120 bytes.
  EXPECT_EQ(read_file(with_id / FDMAST_FILE), "FD1  " + std::string("SPRINGFIELD FD") + std::string(16, ' ') +
                                                  std::string(51, ' ') + "Y" + std::string(33, ' '));
  EXPECT_EQ(names(snapshot(with_id.path())), installation_names(true));

  TempDirectory without_id;
  init(without_id.path(), {});
  EXPECT_FALSE(std::filesystem::exists(without_id / FDMAST_FILE));
}

struct RefusalCase {
  const char* what;
  std::function<void(const std::filesystem::path&)> prepare;
  std::vector<std::string> arguments;
};

TEST(Init, RefusesADirectoryHoldingAnyOfItsFilesAndChangesNoByte) {
  // The lists have a directory of their own, so they appear in no snapshot and do not make the
  // tested directory look occupied.
  TempDirectory lists;
  write_file(lists / "CODES.TXT", department_list());
  write_file(lists / "EMPTY.TXT", "");
  const std::string codes = (lists / "CODES.TXT").string();
  const std::string empty_codes = (lists / "EMPTY.TXT").string();
  const std::vector<std::string> with_id = {"--id", "FD1", "--name", "SPRINGFIELD"};
  // Returns a step that writes a single file. It keeps the name as a view, which holds because the
  // names passed are constants and literals; the bytes are copied.
  const auto only = [](std::string_view name, std::string bytes) {
    return [name, bytes](const std::filesystem::path& dir) { write_file(dir / std::string(name), bytes); };
  };
  const auto installed = [](const std::filesystem::path& dir) {
    init(dir, {"--id", "OLD", "--name", "OLD NAME"});
    write_file(dir / "ZKR04001.DAT", std::string(INCIDENT_RECORD_LENGTH, 'I'));
  };
  // One file of each kind is enough for a refusal, even an empty index or a control file filled
  // with meaningless bytes. With --codes but no EOD04.DAT, the request counts as a new
  // installation and the stray working file stops it. The empty directory is the odd one out:
  // there the list is refused, and nothing may be left behind.
  const RefusalCase cases[] = {
      {"only EOD04.DAT", only(EOD04_FILE, std::string(225, '\x07')), {}},
      {"only ZKR04003.IDX", only("ZKR04003.IDX", ""), {}},
      {"only FDMAST.DAT, with an id", only(FDMAST_FILE, std::string(120, 'M')), with_id},
      {"only FDMAST.DAT, without an id", only(FDMAST_FILE, std::string(120, 'M')), {}},
      {"only ZKR06001.DAT", only(CODE_DESCRIPTION_FILE, "x"), {}},
      {"working files but no EOD04.DAT, with --codes", only("ZKR04001.DAT", "abc"), {"--codes", codes}},
      {"an empty directory, an empty code list", [](const std::filesystem::path&) {}, {"--codes", empty_codes}},
      {"a complete installation", installed, {}},
      {"a complete installation, with an id", installed, with_id},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    c.prepare(dir.path());
    const Snapshot before = snapshot(dir.path());
    EXPECT_THROW(init(dir.path(), c.arguments), ToolRefused);
    // The snapshot holds every name, so a temporary left behind shows too.
    EXPECT_EQ(snapshot(dir.path()), before);
  }
}

class InitCodes : public ::testing::Test {
 protected:
  // An installation in use: counts in record 1 (and its unused bytes),
  // records 2 and 3 and in the working files.
  void SetUp() override {
    init(dir_.path(), {"--id", "FD1", "--name", "SPRINGFIELD"});
    EntryCountsRecord record1;
    // Ten different values, so that a write to the wrong place shows. Value 6 is set to 999, and
    // the rebuild has to replace it with the count of the new index.
    record1.values = {1, 2, 3, 4, 5, 999, 7, 8, 9, 10};
    record1.unused = std::string(35, 'U');
    EntryCountsRecord record3;
    record3.values = {4, 1, 0, 2};
    {
      // The inner block ends the life of the RecordFile before the snapshot reads the file.
      RecordFile eod04(dir_ / EOD04_FILE, ENTRY_COUNTS_RECORD_LENGTH);
      write_entry_counts(eod04, 1, record1);
      write_entry_counts(eod04, 3, record3);
    }
    write_file(dir_ / "ZKR04001.DAT", std::string(INCIDENT_RECORD_LENGTH, 'I'));
    write_file(dir_ / "ZKR04001.IDX", "0001     000001  ");
    write_file(lists_ / "CODES.TXT", department_list());
    // Taken last, after every change above, since the tests use it as the state to be kept.
    before_ = snapshot(dir_.path());
  }

  std::string codes_file() const { return (lists_ / "CODES.TXT").string(); }

  TempDirectory dir_;
  // Apart from dir_, so that a test can write more lists without changing the directory it
  // compares.
  TempDirectory lists_;
  Snapshot before_;
};

TEST_F(InitCodes, RebuildsOnlyTheCodeFilesAndTheirCount) {
  init(dir_.path(), {"--codes", codes_file()});
  const Snapshot after = snapshot(dir_.path());
  EXPECT_EQ(names(after), names(before_));
  expect_code_files(after, records_of(department_list()));

  // The whole file is compared: records 2 and 3 and the U bytes in record 1 must come through the
  // rebuild unchanged.
  EXPECT_EQ(after.at(std::string(EOD04_FILE)), with_code_count(before_.at(std::string(EOD04_FILE)), records_of(department_list()).size()));

  for (const auto& [name, bytes] : before_) {
    if (name == EOD04_FILE || name == CODE_DESCRIPTION_FILE || name == CODE_DESCRIPTION_INDEX_FILE) continue;
    EXPECT_EQ(after.at(name), bytes) << name;
  }
}

TEST_F(InitCodes, RebuildsFromTheBuiltInListWithoutAFile) {
  // SetUp has already installed the built-in list. Putting the department's list in first means
  // that the second rebuild must really replace the files to pass.
  init(dir_.path(), {"--codes", codes_file()});
  init(dir_.path(), {"--codes"});
  const Snapshot after = snapshot(dir_.path());
  expect_code_files(after, builtin_records());
  EXPECT_EQ(after.at(std::string(EOD04_FILE)),
            with_code_count(before_.at(std::string(EOD04_FILE)), builtin_records().size()));
}

TEST_F(InitCodes, RefusesABadListOrMasterInformationAndChangesNoByte) {
  write_file(lists_ / "BAD.TXT", "TABLE 1052100 SITUATION\n1052100 1A X\n");
  write_file(lists_ / "EMPTY.TXT", "");
  write_file(lists_ / "COMMENTS.TXT", "# our own list\n\n");
  // Larger than any code list, without taking the disk: a file with a hole.
  write_file(lists_ / "HUGE.TXT", "TABLE");
  std::filesystem::resize_file(lists_ / "HUGE.TXT", 9 * 1024 * 1024);
  // The suite's own list cut after 100 lines: its later tables are missing.
  const std::string_view builtin = builtin_code_list();
  std::size_t cut = 0;
  // Each step moves just past the next line end, so the cut falls between lines and the text still
  // parses; only the missing tables are left to refuse. The built-in list needs at least 100 line
  // ends, or the search would start again from the top.
  for (int line = 0; line < 100; ++line) cut = builtin.find('\n', cut) + 1;
  write_file(lists_ / "CUT.TXT", std::string(builtin.substr(0, cut)));
  std::string wide = department_list();
  wide.replace(wide.find("1052100 12 "), 11, "1052100 121 ");
  write_file(lists_ / "WIDE.TXT", wide);
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // Each case looks for one piece of the message, so the cut list appears twice: once for the
  // opening words and once for a table near the end of the suite's list. /dev/zero never ends, and
  // must be refused for what it is before it is read. The last two give master information with
  // --codes in both orders.
  const Case cases[] = {
      {{"--codes", (lists_ / "BAD.TXT").string()}, "BAD.TXT: line 2: \"1A\" is not a code"},
      {{"--codes", (lists_ / "NONE.TXT").string()}, "cannot read the code list"},
      {{"--codes", (lists_ / "EMPTY.TXT").string()}, "EMPTY.TXT: holds no TABLE line"},
      {{"--codes", (lists_ / "COMMENTS.TXT").string()}, "COMMENTS.TXT: holds no TABLE line"},
      {{"--codes", (lists_ / "HUGE.TXT").string()}, "is larger than 8 MiB"},
      {{"--codes", (lists_ / "CUT.TXT").string()},
       "CUT.TXT: the list leaves out tables that the reports and printouts look codes up in: "},
      {{"--codes", (lists_ / "CUT.TXT").string()}, ", 3150300 (special equipment problem)"},
      {{"--codes", (lists_ / "WIDE.TXT").string()},
       "WIDE.TXT: line 4: code 121 of table 1052100 has 3 digits, but the type of situation found is a code of 2 "
       "digits"},
      {{"--codes", "/dev/zero"}, "the code list /dev/zero: it is a character device, not a regular file"},
      {{"--codes", lists_.path().string()}, "it is a directory, not a regular file"},
      {{"--codes", codes_file(), "--id", "FD2", "--name", "OTHER"}, "master information"},
      {{"--id", "FD2", "--name", "OTHER", "--codes"}, "master information"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
    // Caught by hand because the message is examined too. An exception of another type passes this
    // catch and fails the test.
    try {
      init(dir_.path(), c.arguments);
      ADD_FAILURE() << "not refused";
    } catch (const ToolRefused& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    // Checked after each case, so the refusal that changed something is named by the trace.
    EXPECT_EQ(snapshot(dir_.path()), before_);
  }
}

// --codes does not require an installation: with no EOD04.DAT it makes everything, and master
// information, which a rebuild refuses, is accepted beside it.
TEST(Init, CodesFileInAnEmptyDirectoryMakesAFullInstallationFromIt) {
  TempDirectory dir;
  TempDirectory lists;
  write_file(lists / "CODES.TXT", department_list());
  init(dir.path(), {"--codes", (lists / "CODES.TXT").string(), "--id", "FD1", "--name", "X"});
  const Snapshot files = snapshot(dir.path());
  EXPECT_EQ(names(files), installation_names(true));
  expect_code_files(files, records_of(department_list()));
  EXPECT_EQ(entry_counts(files, 2), EntryCountsRecord{});
}

TEST(InitArguments, RejectsWhatItCannotTake) {
  // One character more than the name may have; the 30 that just fit are accepted in the next test.
  const std::string name31(31, 'N');
  // Covers unknown words, master information given in part, ids and names of the wrong length or
  // characters, flags other than Y or N, and options that end the line without their value. "YES"
  // shows that a flag is not judged by its first letter.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"FILE"},
      {"--id", "FD1"},
      {"--name", "SPRINGFIELD"},
      {"--ambulance", "Y"},
      {"--id", "ABCDEF", "--name", "X"},
      {"--id", "A/B", "--name", "X"},
      {"--id", "..", "--name", "X"},
      {"--id", "", "--name", "X"},
      {"--id", "FD1", "--name", name31},
      {"--id", "FD1", "--name", ""},
      {"--id", "FD1", "--name", "X", "--ambulance", "X"},
      {"--id", "FD1", "--name", "X", "--ambulance", "YES"},
      {"--id"},
      {"--id", "FD1", "--name"},
      {"--id", "FD1", "--name", "X", "--ambulance"},
  };
  for (const auto& arguments : cases) {
    std::string shown;
    for (const std::string& a : arguments) shown += "[" + a + "]";
    EXPECT_THROW(parse_init_arguments(arguments), ToolUsageError) << shown;
  }
}

TEST(InitArguments, ReadsMasterInformationAndCodes) {
  struct Case {
    std::vector<std::string> arguments;
    char ambulance;  // ' ': no master information
    bool codes;
    std::string codes_file;
  };
  // The five-character id and the 30-character name are the longest that fit. A small y or n is
  // stored as a capital, and a missing flag as N. In the last case --id follows --codes and must
  // be read as an option, not as the name of a list.
  const Case cases[] = {
      {{}, ' ', false, ""},
      {{"--id", "FD1", "--name", std::string(30, 'N')}, 'N', false, ""},
      {{"--id", "FD1", "--name", "X", "--ambulance", "y"}, 'Y', false, ""},
      {{"--id", "FD1", "--name", "X", "--ambulance", "n"}, 'N', false, ""},
      {{"--ambulance", "Y", "--name", "X", "--id", "12345"}, 'Y', false, ""},
      {{"--codes"}, ' ', true, ""},
      {{"--codes", "CODES.TXT"}, ' ', true, "CODES.TXT"},
      {{"--codes", "--id", "FD1", "--name", "X"}, 'N', true, ""},
  };
  for (const Case& c : cases) {
    const InitRequest request = parse_init_arguments(c.arguments);
    EXPECT_EQ(request.master.has_value(), c.ambulance != ' ');
    if (request.master) {
      EXPECT_EQ(request.master->submit_ambulance_reports, c.ambulance);
    }
    EXPECT_EQ(request.codes, c.codes);
    EXPECT_EQ(request.codes_file.value_or(""), c.codes_file);
  }
}

}  // namespace
}  // namespace firedesk
