/*
 * Exercises the check of a month's working files on real files in a temporary directory.
 * SmallMonth writes a consistent set of data files, indexes and counts, and its members damage
 * single bytes, lengths, records or counts on disk. The tests then load the directory with
 * read_working_files, either through read() or directly, and a disagreement comes out of that call
 * as a PlatformError. Plain tests cover what must pass, while DAMAGE_CASES pairs each kind of
 * damage with the start of the message it must give. Expected texts depend on the exact record
 * numbers, key order and field contents that SmallMonth sets up, so a change there reaches many
 * cases.
 */
#include "records/working_file_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <random>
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
#include "records/working_file_images.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

// A report number is 8 bytes: the number, padded with blanks to 6, then two digits, as in "1002
// 01" for (1002, 1). The three stand in ascending byte order as declared.
const std::string R1001 = make_report_number(1001, 0);
const std::string R1002 = make_report_number(1002, 0);
const std::string R1002_1 = make_report_number(1002, 1);

// Takes the entries by value so that it can sort its own copy. Sorting is by key bytes, then by
// record number, which gives the ascending order the check demands however the caller lists them.
// An index meant to be out of order therefore has to be rearranged after it is written.
std::string index_bytes(std::vector<std::pair<std::string, std::uint32_t>> entries, std::size_t key_length) {
  std::sort(entries.begin(), entries.end());
  std::string bytes;
  for (const auto& [key, record_number] : entries) append_index_entry(bytes, key, record_number, key_length);
  return bytes;
}

// The text must not be longer than the width: the difference is unsigned, so a longer text would
// ask for an enormous run of blanks.
std::string pad_text(std::string_view text, std::size_t width) {
  return std::string(text) + std::string(width - text.size(), ' ');
}

// Texts are padded to their full stored widths, because the damage cases index bytes up to the end
// of a field and count the blanks in the expected messages. "12 ELM STREET" is 13 characters, so
// an address of 40 ends in 27 blanks.
IncidentMasterRecord incident(const std::string& report_number) {
  IncidentMasterRecord record;
  record.report_number = report_number;
  record.incident_month = "03";
  record.incident_day = "15";
  record.incident_year = "86";
  record.incident_address = pad_text("12 ELM STREET", 40);
  record.occupant_name = pad_text("J SMITH", 20);
  record.owner_name = pad_text("A JONES", 20);
  record.shift = "A    ";
  return record;
}

// A small month in a data directory, the incidents not in key order in
// their file so that the index walk and the record numbers differ:
//   ZKR04001.DAT  1: 1002-00 (two comment parts), 2: 1001-00 (casualties
//                 1 and 2 civilian, 3 fire service), 3: 1002-01
//   ZKR04002.DAT  1: 1001-00 casualty 2, 2: casualty 1
//   ZKR04003.DAT  1: 1002-00 page 0 part 1, 2: part 2
//   ZKR04004.DAT  1: 1001-00 casualty 3
// EOD04.DAT record 1 counts 3, 2, 2 and 1 entries.
class SmallMonth {
 public:
  // Entries are listed here by record number, but index_bytes sorts them: the incident index reads
  // 1001-00 to record 2, 1002-00 to record 1, 1002-01 to record 3. Entry 2 therefore names record
  // 1, which is why messages about the same incident differ in their entry and record numbers.
  SmallMonth() {
    write_file(file("ZKR04001.DAT"), encode_incident_record(incident(R1002)) + encode_incident_record(incident(R1001)) +
                                         encode_incident_record(incident(R1002_1)));
    write_file(file("ZKR04001.IDX"), index_bytes({{R1002, 1}, {R1001, 2}, {R1002_1, 3}}, INCIDENT_INDEX_KEY_LENGTH));
    write_file(file("ZKR04002.DAT"), encode_civilian_casualty(civilian(2)) + encode_civilian_casualty(civilian(1)));
    write_file(file("ZKR04002.IDX"), index_bytes({{make_casualty_key(R1001, 2), 1}, {make_casualty_key(R1001, 1), 2}},
                                                 CASUALTY_INDEX_KEY_LENGTH));
    write_file(file("ZKR04003.DAT"), encode_comment_page(comment(1)) + encode_comment_page(comment(2)));
    write_file(file("ZKR04003.IDX"),
               index_bytes({{make_comment_key(R1002, 0, 1), 1}, {make_comment_key(R1002, 0, 2), 2}},
                           COMMENT_INDEX_KEY_LENGTH));
    write_file(file("ZKR04004.DAT"), encode_fire_service_casualty(fire_fighter()));
    write_file(file("ZKR04004.IDX"), index_bytes({{make_casualty_key(R1001, 3), 1}}, CASUALTY_INDEX_KEY_LENGTH));
    counts_.values[EntryCountValue::incident_count] = 3;
    counts_.values[EntryCountValue::civilian_casualty_count] = 2;
    counts_.values[EntryCountValue::comment_count] = 2;
    counts_.values[EntryCountValue::fire_service_casualty_count] = 1;
    write_counts();
  }

  fs::path file(std::string_view name) const { return dir_ / name; }
  const fs::path& directory() const { return dir_.path(); }

  // Reads the counts back from EOD04.DAT rather than using counts_, so a count changed by
  // set_count goes through the file like any other damage. The tests rely on read_working_files to
  // run the check, so a damaged month throws here.
  WorkingFileImages read() const {
    RecordFile eod04(file(EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
    EntryCountsRecord counts;
    read_entry_counts(eod04, 1, counts);
    return read_working_files(dir_.path(), counts);
  }

  // Takes a double so that a case can store values that are no entry count at all, such as -3 or
  // 5e9.
  void set_count(EntryCountValue value, double count) {
    counts_.values[value] = count;
    write_counts();
  }
  void cut(std::string_view name, std::size_t length) { fs::resize_file(file(name), length); }
  // Overwrites bytes in place: as many are removed as are put in, so the file keeps its length and
  // later records keep their offsets, provided the replaced bytes lie wholly inside the file.
  // Offsets count from 0.
  void replace(std::string_view name, std::size_t offset, std::string_view bytes) {
    std::string content = read_file(file(name));
    content.replace(offset, bytes.size(), bytes);
    write_file(file(name), content);
  }
  void append(std::string_view name, std::string_view bytes) {
    write_file(file(name), read_file(file(name)) + std::string(bytes));
  }
  // Record `number` of a file, decoded, changed and encoded again.
  template <class Record>
  void change_record(std::string_view name, std::uint32_t number, Record (*decode)(std::string_view),
                     std::string (*encode)(const Record&), const std::function<void(Record&)>& change) {
    // The record length is taken from the encoding of a default record, and record numbers start
    // at 1, so record 2 begins one length into the file. The changed record must encode to that
    // same length; a text field given another width could spoil its neighbours or the records
    // after it.
    const std::string content = read_file(file(name));
    const std::size_t length = encode(Record{}).size();
    Record record = decode(std::string_view(content).substr((number - 1) * length, length));
    change(record);
    replace(name, (number - 1) * length, encode(record));
  }
  // Names the record type explicitly, since a template argument cannot be deduced from a lambda
  // passed as a std::function.
  void change_incident(std::uint32_t number, const std::function<void(IncidentMasterRecord&)>& change) {
    change_record<IncidentMasterRecord>("ZKR04001.DAT", number, decode_incident_record, encode_incident_record, change);
  }

 private:
  // Every civilian casualty belongs to report 1001-00, so the number alone tells the keys apart: 2
  // gives "1001  00002". The key is 11 bytes, the report number followed by three digits.
  static CivilianCasualtyRecord civilian(int number) {
    CivilianCasualtyRecord record;
    record.casualty_key = make_casualty_key(R1001, number);
    record.report_number = R1001;
    record.casualty_number = number;
    record.last_name = pad_text("SMITH", 10);
    record.birth_year = "62";
    return record;
  }
  // The part serves both as the last element of the key and as the stored page number; the page
  // within the key stays 0.
  static CommentPageRecord comment(int part) {
    CommentPageRecord record;
    record.comment_key = make_comment_key(R1002, 0, part);
    record.report_number = R1002;
    record.comment_page = part;
    return record;
  }
  static FireServiceCasualtyRecord fire_fighter() {
    FireServiceCasualtyRecord record;
    record.casualty_key = make_casualty_key(R1001, 3);
    record.report_number = R1001;
    record.casualty_number = 3;
    record.name = pad_text("R BROWN", 20);
    return record;
  }
  void write_counts() {
    RecordFile eod04(file(EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
    write_entry_counts(eod04, 1, counts_);
  }

  TempDirectory dir_;
  EntryCountsRecord counts_;
};

// The seed is fixed and std::mt19937 yields the same sequence on every standard library, so a
// failing case can be repeated exactly.
std::string pseudo_random_bytes(std::size_t length) {
  std::mt19937 generator(11);
  std::string bytes;
  for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(generator() & 0xFF);
  return bytes;
}

// Encoding an empty key of length 0 leaves the record number at the front, and its 6 bytes are cut
// out. They can then be laid over an existing entry just behind its key, at byte 8 of an incident
// entry, without touching the key or the end of the entry.
std::string entry_record_number(std::uint32_t record_number) {
  return encode_index_entry({"", record_number}, 0).substr(0, 6);
}

TEST(WorkingFileCheck, AnIntactMonthIsReadAsItStandsAndLeftAsItWas) {
  SmallMonth month;
  // Taken before the read, so that the comparison at the end shows that reading and checking
  // neither change a file nor add one.
  const testing::DirectorySnapshot before = snapshot(month.directory());
  const WorkingFileImages files = month.read();
  EXPECT_EQ(files.incidents.index.entry_count(), 3U);
  EXPECT_EQ(files.incidents.search_count, 3U);
  EXPECT_EQ(files.incidents.records.record_count(), 3U);
  EXPECT_EQ(files.comments.search_count, 2U);
  EXPECT_EQ(files.fire_service_casualties.index.entry(1), (IndexEntry{make_casualty_key(R1001, 3), 1}));
  EXPECT_EQ(snapshot(month.directory()), before);
}

// A missing data file or index counts as empty, and zero entries agree with the zero counts of a
// default record. The directory must still be empty afterwards, which would fail if opening a file
// for reading created it.
TEST(WorkingFileCheck, AnEmptyMonthOfMissingFilesPassesAndNothingIsCreated) {
  TempDirectory dir;
  const WorkingFileImages files = read_working_files(dir.path(), EntryCountsRecord{});
  EXPECT_EQ(files.incidents.index.entry_count(), 0U);
  EXPECT_EQ(files.comments.records.record_count(), 0U);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(WorkingFileCheck, EqualKeysMayFollowEachOther) {
  // A report deleted and entered again stands twice until the compaction.
  SmallMonth month;
  // Both the third record and the key of the entry that names it become 1002-00. Changing only one
  // of them would fail as a key mismatch before the order is looked at. Entries 2 and 3 then have
  // equal keys but name records 1 and 3, and pass because only a key below the one before it is an
  // error.
  month.change_incident(3, [](IncidentMasterRecord& r) { r.report_number = R1002; });
  month.replace("ZKR04001.IDX", 2 * index_record_length(INCIDENT_INDEX_KEY_LENGTH), R1002);
  EXPECT_NO_THROW(month.read());
}

TEST(WorkingFileCheck, TextsThatAreNeverSentMayHoldAnyByte) {
  SmallMonth month;
  // None of these fields is among the texts that transfer_texts lists, so their bytes are not
  // looked at, even 0x00 and 0xFF.
  month.change_incident(2, [](IncidentMasterRecord& r) {
    r.officer_in_charge[0] = '\x80';
    r.equipment_make[3] = '\0';
    r.unused[0] = '\xFF';
  });
  month.change_record<CommentPageRecord>("ZKR04003.DAT", 1, decode_comment_page, encode_comment_page,
                                         [](CommentPageRecord& r) { r.comment_lines[4][10] = '\x9C'; });
  EXPECT_NO_THROW(month.read());
}

TEST(WorkingFileCheck, TheBytesAtTheEdgesOfThePrintableRangePass) {
  SmallMonth month;
  month.change_incident(2, [](IncidentMasterRecord& r) {
    // The address is 19 + 3 + 18 = 40 bytes, its full width. It holds 0x20 and 0x7E, the two ends
    // of the range, and 0x21 and 0x7D just inside them, so a comparison off by one at either end
    // would make this test fail.
    r.incident_address = std::string(19, '~') + " !}" + std::string(18, ' ');
    r.owner_address = std::string(25, '~');
    r.room_or_apt = "~ ~ ~";
  });
  EXPECT_NO_THROW(month.read());
}

TEST(WorkingFileCheck, BytesNextToSentTextsAreNotTakenForThem) {
  // Digits, codes and unsent texts on either side of a sent text are read
  // by number or not at all, whatever bytes they hold.
  SmallMonth month;
  // Offsets below count from the start of the second incident. The bytes chosen touch the sent
  // fields: the address takes bytes 38 to 77, so 37 and 78 lie directly outside it. A run of sent
  // bytes that was learned or merged one byte too wide would make the read throw.
  const std::size_t second_incident = INCIDENT_RECORD_LENGTH;
  month.replace("ZKR04001.DAT", second_incident + 8, "\xFF\x80");  // exposure number, after the report number
  month.replace("ZKR04001.DAT", second_incident + 16, "\x01");     // day of week, after the incident year
  month.replace("ZKR04001.DAT", second_incident + 37, "\x7F");     // ignition factor, before the address
  // Built as a std::string with a length, because the literal "\0" turned into a string_view would
  // be empty and replace nothing.
  month.replace("ZKR04001.DAT", second_incident + 78, std::string(1, '\0'));  // zip code, after the address
  month.replace("ZKR04002.DAT", 44, "\x80\x80");                              // birth day, between month and year
  month.replace("ZKR04002.DAT", 79, "\x1B");                                  // phone area, after the address
  month.replace("ZKR04004.DAT", 52, "\x09");                                  // casualty type, after the name
  month.replace("ZKR04003.DAT", 11, "1002\x80 00");                           // a comment's report number is never sent
  EXPECT_NO_THROW(month.read());
}

// One way to damage a fresh SmallMonth and the error that must follow. The name also becomes part
// of the test's name, so it must be unique and made of letters, digits and underscores.
struct DamageCase {
  std::string name;
  std::function<void(SmallMonth&)> damage;
  std::string message;  // the error's text starts with this
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedMonth : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedMonth, IsAnErrorNamingTheFileTheEntryAndWhatDisagrees) {
  SmallMonth month;
  GetParam().damage(month);
  // Taken after the damage, so the last comparison shows that a read which throws leaves the files
  // as it found them and repairs nothing.
  const testing::DirectorySnapshot before = snapshot(month.directory());
  try {
    month.read();
    ADD_FAILURE() << "the damaged month was read without an error";
  } catch (const PlatformError& error) {
    // Only the start is compared, so a case may stop before a part it does not pin down, such as
    // the bytes of a random key. An exception of another type is not caught here and fails the
    // test.
    EXPECT_TRUE(std::string(error.what()).starts_with(GetParam().message))
        << "  actual: " << error.what() << "\nexpected: " << GetParam().message;
  }
  EXPECT_EQ(snapshot(month.directory()), before);
}

// An entry is its key, 6 bytes of record number and 2 more bytes: 16 for incidents with their
// 8-byte keys and 19 for casualties with their 11-byte keys. Comment keys are 11 bytes too, so
// CASUALTY_ENTRY also fits the comment index.
constexpr std::size_t INCIDENT_ENTRY = index_record_length(INCIDENT_INDEX_KEY_LENGTH);
constexpr std::size_t CASUALTY_ENTRY = index_record_length(CASUALTY_INDEX_KEY_LENGTH);

std::string text_with(std::string text, std::size_t at, char byte) {
  text[at] = byte;
  return text;
}

// The check looks at counts first, then for each entry at the record it names, the key, the order,
// the sent texts and lastly the key's own bytes, and stops at the first fault. Damage meant for a
// later check must therefore satisfy the earlier ones. Cutting the incident index to 2 * 16 + 8 =
// 40 bytes, for example, is reported as 8 stray bytes and not as 2 entries against 3.
const DamageCase DAMAGE_CASES[] = {
    // The indexes against their counts.
    {"IncidentIndexCutInsideAnEntry", [](SmallMonth& m) { m.cut("ZKR04001.IDX", 2 * INCIDENT_ENTRY + 8); },
     "ZKR04001.IDX: its last 8 bytes make no whole entry"},
    {"IncidentIndexAnEntryShort", [](SmallMonth& m) { m.cut("ZKR04001.IDX", 2 * INCIDENT_ENTRY); },
     "ZKR04001.IDX: holds 2 entries, but EOD04.DAT counts 3"},
    {"IncidentIndexEmpty", [](SmallMonth& m) { m.cut("ZKR04001.IDX", 0); },
     "ZKR04001.IDX: holds 0 entries, but EOD04.DAT counts 3"},
    {"IncidentIndexMissing", [](SmallMonth& m) { fs::remove(m.file("ZKR04001.IDX")); },
     "ZKR04001.IDX: holds 0 entries, but EOD04.DAT counts 3"},
    {"CivilianIndexAnEntryLonger",
     [](SmallMonth& m) {
       // The added entry has no matching record, since record 2 holds casualty 1, but the count is
       // compared before any entry is read, so 3 against 2 is what gets reported.
       m.append("ZKR04002.IDX", encode_index_entry({make_casualty_key(R1001, 4), 2}, 11));
     },
     "ZKR04002.IDX: holds 3 entries, but EOD04.DAT counts 2"},
    {"CommentIndexAByteShort", [](SmallMonth& m) { m.cut("ZKR04003.IDX", 2 * CASUALTY_ENTRY - 1); },
     "ZKR04003.IDX: its last 18 bytes make no whole entry"},
    {"FireServiceIndexAnEntryLonger",
     [](SmallMonth& m) {
       m.append("ZKR04004.IDX", encode_index_entry({make_casualty_key(R1001, 4), 1}, 11));
     },
     "ZKR04004.IDX: holds 2 entries, but EOD04.DAT counts 1"},
    {"NegativeIncidentCount", [](SmallMonth& m) { m.set_count(EntryCountValue::incident_count, -3); },
     "ZKR04001.IDX: holds 3 entries, but EOD04.DAT counts 0"},
    {"IncidentCountBeyondAnyFile", [](SmallMonth& m) { m.set_count(EntryCountValue::incident_count, 2.853999e17); },
     "EOD04.DAT record 1 value 1 (the entry count of ZKR04001.IDX): 2.853999e+17 is not a number of entries"},
    {"CommentCountBeyondAnyFile", [](SmallMonth& m) { m.set_count(EntryCountValue::comment_count, 5e9); },
     "EOD04.DAT record 1 value 3 (the entry count of ZKR04003.IDX): 5e+09 is not a number of entries"},

    // Entries against the records they name.
    {"IncidentEntryWithoutARecordNumber",
     [](SmallMonth& m) { m.replace("ZKR04001.IDX", INCIDENT_ENTRY + 8, "      "); },
     "ZKR04001.IDX entry 2: names record 0 of ZKR04001.DAT, which holds 3 records"},
    {"IncidentEntryBeyondTheFile",
     [](SmallMonth& m) { m.replace("ZKR04001.IDX", 2 * INCIDENT_ENTRY + 8, entry_record_number(4)); },
     "ZKR04001.IDX entry 3: names record 4 of ZKR04001.DAT, which holds 3 records"},
    {"IncidentFileARecordShort", [](SmallMonth& m) { m.cut("ZKR04001.DAT", 2 * INCIDENT_RECORD_LENGTH + 100); },
     "ZKR04001.IDX entry 3: names record 3 of ZKR04001.DAT, which holds 2 records"},
    {"IncidentEntriesNamingEachOthersRecords",
     [](SmallMonth& m) {
       // Exchanges the record numbers of entries 1 and 2, which were 2 and 1. Both still name
       // existing records and the keys stay in order, so only comparing the key with the record's
       // own can find it.
       m.replace("ZKR04001.IDX", 8, entry_record_number(1));
       m.replace("ZKR04001.IDX", INCIDENT_ENTRY + 8, entry_record_number(2));
     },
     "ZKR04001.IDX entry 1: names record 1 of ZKR04001.DAT, whose report number is \"1002  00\", not \"1001  00\""},
    {"IncidentKeyDifferingInItsLastByte",
     [](SmallMonth& m) {
       // Record 1 now carries the same number as record 3, but the entry that names it, entry 2,
       // still says 1002-00. The duplicate itself is not an error; the disagreement with the entry
       // is.
       m.change_incident(1, [](IncidentMasterRecord& r) { r.report_number = text_with(r.report_number, 7, '1'); });
     },
     "ZKR04001.IDX entry 2: names record 1 of ZKR04001.DAT, whose report number is \"1002  01\", not \"1002  00\""},
    {"IncidentKeyDifferingInItsFirstByte", [](SmallMonth& m) { m.replace("ZKR04001.IDX", 2 * INCIDENT_ENTRY, "2"); },
     "ZKR04001.IDX entry 3: names record 3 of ZKR04001.DAT, whose report number is \"1002  01\", not \"2002  01\""},
    {"CivilianKeyDifferingInItsLastByte", [](SmallMonth& m) { m.replace("ZKR04002.DAT", 10, "9"); },
     "ZKR04002.IDX entry 2: names record 1 of ZKR04002.DAT, whose casualty key is \"1001  00009\", not "
     "\"1001  00002\""},
    {"CommentKeyDifferingInItsLastByte",
     [](SmallMonth& m) { m.replace("ZKR04003.DAT", COMMENT_PAGE_RECORD_LENGTH + 10, "\x80"); },
     "ZKR04003.IDX entry 2: names record 2 of ZKR04003.DAT, whose comment key is \"1002  0000\\x80\", not "
     "\"1002  00002\""},
    {"FireServiceKeyWithATrailingBlank", [](SmallMonth& m) { m.replace("ZKR04004.DAT", 10, " "); },
     "ZKR04004.IDX entry 1: names record 1 of ZKR04004.DAT, whose casualty key is \"1001  0000 \", not "
     "\"1001  00003\""},
    {"CivilianFileOfZeros", [](SmallMonth& m) { write_file(m.file("ZKR04002.DAT"), std::string(220, '\0')); },
     "ZKR04002.IDX entry 1: names record 2 of ZKR04002.DAT, whose casualty key is "
     "\"\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\", not \"1001  00001\""},
    {"FireServiceFileOfRandomBytes",
     [](SmallMonth& m) { write_file(m.file("ZKR04004.DAT"), pseudo_random_bytes(100)); },
     "ZKR04004.IDX entry 1: names record 1 of ZKR04004.DAT, whose casualty key is \""},
    {"FireServiceFileOfFFs", [](SmallMonth& m) { write_file(m.file("ZKR04004.DAT"), std::string(100, '\xFF')); },
     "ZKR04004.IDX entry 1: names record 1 of ZKR04004.DAT, whose casualty key is "
     "\"\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xff\", not \"1001  00003\""},
    {"FireServiceFileOfBlanks", [](SmallMonth& m) { write_file(m.file("ZKR04004.DAT"), std::string(100, ' ')); },
     "ZKR04004.IDX entry 1: names record 1 of ZKR04004.DAT, whose casualty key is \"           \", not "
     "\"1001  00003\""},
    {"CommentFileOfZeros",
     [](SmallMonth& m) { write_file(m.file("ZKR04003.DAT"), std::string(2 * COMMENT_PAGE_RECORD_LENGTH, '\0')); },
     "ZKR04003.IDX entry 1: names record 1 of ZKR04003.DAT, whose comment key is \"\\x00"},
    {"CommentFileOfRandomBytes", [](SmallMonth& m) { write_file(m.file("ZKR04003.DAT"), pseudo_random_bytes(100)); },
     "ZKR04003.IDX entry 1: names record 1 of ZKR04003.DAT, which holds 0 records"},

    // The order of the entries.
    {"IncidentIndexOutOfOrder",
     [](SmallMonth& m) {
       // Entry 3 is written over entry 2 and entry 2 after it, giving the order 1001-00, 1002-01,
       // 1002-00. Whole entries move with their record numbers, so every key still matches its
       // record and only the order is wrong. The copy is read first because both pieces come from
       // the index as it was.
       const std::string index = read_file(m.file("ZKR04001.IDX"));
       m.replace("ZKR04001.IDX", INCIDENT_ENTRY, index.substr(2 * INCIDENT_ENTRY) + index.substr(INCIDENT_ENTRY, 16));
     },
     "ZKR04001.IDX entry 3: its key \"1002  00\" is below \"1002  01\" of entry 2: the index is out of order"},
    {"CivilianIndexOutOfOrder",
     [](SmallMonth& m) {
       // With two entries of 19 bytes, the second half followed by the first swaps them: "1001
       // 00002" comes first and "1001  00001" is found below it at entry 2.
       const std::string index = read_file(m.file("ZKR04002.IDX"));
       write_file(m.file("ZKR04002.IDX"), index.substr(CASUALTY_ENTRY) + index.substr(0, CASUALTY_ENTRY));
     },
     "ZKR04002.IDX entry 2: its key \"1001  00001\" is below \"1001  00002\" of entry 1: the index is out of order"},

    // Texts that the transfer lines carry.
    {"RawByteInAnIncidentAddress",
     [](SmallMonth& m) { m.change_incident(2, [](IncidentMasterRecord& r) { r.incident_address[3] = '\x80'; }); },
     "ZKR04001.DAT record 2: the incident address \"12 \\x80LM STREET" + std::string(27, ' ') +
         "\" holds byte 0x80, which is not a printable character"},
    {"TabInAnOccupantName",
     [](SmallMonth& m) { m.change_incident(1, [](IncidentMasterRecord& r) { r.occupant_name[1] = '\t'; }); },
     "ZKR04001.DAT record 1: the occupant name \"J\\x09SMITH" + std::string(13, ' ') + "\" holds byte 0x09"},
    {"DeleteInAnOwnerName",
     [](SmallMonth& m) { m.change_incident(3, [](IncidentMasterRecord& r) { r.owner_name[19] = '\x7F'; }); },
     "ZKR04001.DAT record 3: the owner name \"A JONES" + std::string(12, ' ') + "\\x7f\" holds byte 0x7F"},
    {"EscapeInAShift",
     [](SmallMonth& m) { m.change_incident(2, [](IncidentMasterRecord& r) { r.shift = "\x1B[2J "; }); },
     "ZKR04001.DAT record 2: the shift \"\\x1b[2J \" holds byte 0x1B"},
    {"RawByteInADollarLoss",
     [](SmallMonth& m) { m.change_incident(2, [](IncidentMasterRecord& r) { r.estimated_dollar_loss[8] = '\xB5'; }); },
     "ZKR04001.DAT record 2: the estimated dollar loss \"        \\xb5\" holds byte 0xB5"},
    {"RawByteInAReportNumberAndItsEntry",
     [](SmallMonth& m) {
       // The byte goes into the record and its entry alike, so the keys agree. Strings compare as
       // unsigned bytes, so 0x81 still sorts above the '0' of the entry before and the order
       // holds. What remains is the test for printable characters, worded as a sent text because
       // the report number is one.
       m.change_incident(3, [](IncidentMasterRecord& r) { r.report_number = text_with(r.report_number, 7, '\x81'); });
       m.replace("ZKR04001.IDX", 2 * INCIDENT_ENTRY, text_with(R1002_1, 7, '\x81'));
     },
     "ZKR04001.DAT record 3: the report number \"1002  0\\x81\" holds byte 0x81"},
    {"ZeroedCommentRecordWithAnEntryToMatch",
     [](SmallMonth& m) {
       // The entry's key is zeroed to match the record, while its record number, behind the 11 key
       // bytes, stays as it was. A zero key sorts before the next entry, so the order holds, and
       // no comment text is sent; only the final test of the key itself catches this. That is why
       // the message says "its comment key" and not "the".
       CommentPageRecord zeroed;
       zeroed.comment_key = std::string(11, '\0');
       zeroed.comment_page = 1;
       m.replace("ZKR04003.DAT", 0, encode_comment_page(zeroed));
       m.replace("ZKR04003.IDX", 0, std::string(11, '\0'));
     },
     "ZKR04003.DAT record 1: its comment key \"\\x00\\x00"},
    {"RawByteInTheLastByteOfAShift",
     [](SmallMonth& m) { m.change_incident(2, [](IncidentMasterRecord& r) { r.shift[4] = '\x7F'; }); },
     "ZKR04001.DAT record 2: the shift \"A   \\x7f\" holds byte 0x7F, which is not a printable character"},
    {"RawByteInTheLastByteOfAnIncidentYear",
     [](SmallMonth& m) { m.change_incident(3, [](IncidentMasterRecord& r) { r.incident_year[1] = '\x1F'; }); },
     "ZKR04001.DAT record 3: the incident year \"8\\x1f\" holds byte 0x1F, which is not a printable character"},
    {"RawByteInTheFirstByteOfAnIncidentMonth",
     [](SmallMonth& m) { m.change_incident(1, [](IncidentMasterRecord& r) { r.incident_month[0] = '\xA0'; }); },
     "ZKR04001.DAT record 1: the incident month \"\\xa03\" holds byte 0xA0, which is not a printable character"},
    {"TheFirstOfTwoRawBytesIsTheOneNamed",
     [](SmallMonth& m) {
       // The message follows the order in which transfer_texts lists the fields, where the
       // occupant name comes before the owner address, and not the order of these assignments.
       m.change_incident(2, [](IncidentMasterRecord& r) {
         r.owner_address[24] = '\x02';
         r.occupant_name[0] = '\x01';
       });
     },
     "ZKR04001.DAT record 2: the occupant name \"\\x01 SMITH" + std::string(13, ' ') +
         "\" holds byte 0x01, which is not a printable character"},
    {"RawByteInTheLastByteOfAnOwnerAddressAndRoom",
     [](SmallMonth& m) {
       // Here the room or apartment is listed ahead of the owner address, so its fifth and last
       // byte is the one named.
       m.change_incident(1, [](IncidentMasterRecord& r) {
         r.owner_address[24] = '\x02';
         r.room_or_apt[4] = '\x03';
       });
     },
     "ZKR04001.DAT record 1: the room or apartment \"    \\x03\" holds byte 0x03"},
    {"FFInTheMiddleOfAnIncidentAddress",
     [](SmallMonth& m) { m.change_incident(1, [](IncidentMasterRecord& r) { r.incident_address[20] = '\xFF'; }); },
     "ZKR04001.DAT record 1: the incident address \"12 ELM STREET       \\xff" + std::string(19, ' ') +
         "\" holds byte 0xFF, which is not a printable character"},
    {"UnitSeparatorInTheLastByteOfAnIncidentAddress",
     [](SmallMonth& m) { m.change_incident(1, [](IncidentMasterRecord& r) { r.incident_address[39] = '\x1F'; }); },
     "ZKR04001.DAT record 1: the incident address \"12 ELM STREET" + std::string(26, ' ') +
         "\\x1f\" holds byte 0x1F, which is not a printable character"},
    {"RawByteInTheLastByteOfACivilianAddress",
     [](SmallMonth& m) {
       // Record 2 is casualty 1, which the index reaches through entry 1. Faults in a text are
       // reported by data file and record, not by index entry.
       m.change_record<CivilianCasualtyRecord>("ZKR04002.DAT", 2, decode_civilian_casualty, encode_civilian_casualty,
                                               [](CivilianCasualtyRecord& r) { r.address[24] = '\xFE'; });
     },
     "ZKR04002.DAT record 2: the address \"" + std::string(24, ' ') + "\\xfe\" holds byte 0xFE"},
    {"RawByteInTheLastByteOfAFireFightersName",
     [](SmallMonth& m) {
       // Byte 19 is the last of the 20-byte name. It lies at byte 51 of the record, right before
       // byte 52, which may hold anything.
       m.change_record<FireServiceCasualtyRecord>("ZKR04004.DAT", 1, decode_fire_service_casualty,
                                                  encode_fire_service_casualty,
                                                  [](FireServiceCasualtyRecord& r) { r.name[19] = '\x7F'; });
     },
     "ZKR04004.DAT record 1: the name \"R BROWN" + std::string(12, ' ') + "\\x7f\" holds byte 0x7F"},
    {"NulInACivilianMiddleInitial",
     [](SmallMonth& m) {
       // The middle initial is a single char, passed to the check as a view of length 1, so a NUL
       // counts as a byte to test and does not end the text.
       m.change_record<CivilianCasualtyRecord>("ZKR04002.DAT", 2, decode_civilian_casualty, encode_civilian_casualty,
                                               [](CivilianCasualtyRecord& r) { r.middle_initial = '\0'; });
     },
     "ZKR04002.DAT record 2: the middle initial \"\\x00\" holds byte 0x00"},
    {"RawByteInACivilianBirthYear",
     [](SmallMonth& m) {
       // The replacement keeps the field's width of two bytes. The birth day next to it is not
       // checked, so the year has to be covered separately from the month.
       m.change_record<CivilianCasualtyRecord>("ZKR04002.DAT", 1, decode_civilian_casualty, encode_civilian_casualty,
                                               [](CivilianCasualtyRecord& r) { r.birth_year = "6\x85"; });
     },
     "ZKR04002.DAT record 1: the birth year \"6\\x85\" holds byte 0x85"},
    {"AccentInAFireFightersName",
     [](SmallMonth& m) {
       m.change_record<FireServiceCasualtyRecord>("ZKR04004.DAT", 1, decode_fire_service_casualty,
                                                  encode_fire_service_casualty,
                                                  [](FireServiceCasualtyRecord& r) { r.name[3] = '\xE9'; });
     },
     "ZKR04004.DAT record 1: the name \"R B\\xe9OWN" + std::string(13, ' ') + "\" holds byte 0xE9"},
};

// Each case becomes a test of its own under its name, so one failing case does not hide the others
// and can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(WorkingFileCheck, DamagedMonth, ::testing::ValuesIn(DAMAGE_CASES),
                         [](const ::testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

}  // namespace
}  // namespace firedesk
