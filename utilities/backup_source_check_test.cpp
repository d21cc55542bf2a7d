/*
 * Sets up a small sound installation in a temporary directory and runs check_backup_sources over
 * it, first as it stands and then with one source damaged per case. A damaged source must raise a
 * PlatformError whose text contains the expected words. The directory is also compared before and
 * after the check, so a check that repaired, created or removed something would fail even with the
 * right message.
 */
#include "utilities/backup_source_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "records/entry_counts_record.h"
#include "records/working_files.h"
#include "tests/support/temp_directory.h"
#include "utilities/backrest_files.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::write_file;

// The key stands at the front, where the index entry made for the same record has to match it, and
// dots fill the rest. A key longer than `length` would be cut by the resize.
std::string record(const std::string& key, std::size_t length) {
  std::string bytes = key;
  bytes.resize(length, '.');
  return bytes;
}

// An installation with two incidents, a civilian casualty and a comment
// page, its counts, prior summaries and a year to date.
struct Installation {
  Installation() {
    EntryCountsRecord counts;
    // These counts must agree with the keys given to add() below: two incidents, one civilian
    // casualty, one comment page. A record added there without its count makes the sound
    // installation fail.
    counts.values[incident_count] = 2;
    counts.values[civilian_casualty_count] = 1;
    counts.values[comment_count] = 1;
    write_file(dir / EOD04_FILE, encode_entry_counts(counts));
    add(INCIDENT_FILE, {"1     00", "2     00"});
    add(CIVILIAN_CASUALTY_FILE, {"1     00001"});
    add(COMMENT_FILE, {"2     00001"});
    write_file(dir / "ZKR04010.DAT", std::string(3 * 90, 'S'));
    // The year-to-date incidents share the record and key lengths of the working incidents. The
    // count named last only completes the WorkingFile; add() does not read it, and EOD04.DAT is
    // not changed for this record.
    add(WorkingFile{"HSTY4001.DAT", "HSTY4001.IDX", INCIDENT_RECORD_LENGTH, INCIDENT_INDEX_KEY_LENGTH, incident_count},
        {"7     00"});
  }
  // The data file and index of `file` holding a record for each key.
  void add(const WorkingFile& file, std::initializer_list<std::string> keys) {
    // Data and index grow together, so entry n names record n. Record numbers start at 1, hence
    // the increment before use: the keys "1     00" and "2     00" get records 1 and 2.
    std::string data, index;
    std::uint32_t number = 0;
    for (const std::string& key : keys) {
      data += record(key, file.record_length);
      append_index_entry(index, key, ++number, file.key_length);
    }
    write_file(dir / file.data_file, data);
    write_file(dir / file.index_file, index);
  }
  void append(std::string_view name, std::string_view bytes) const {
    write_file(dir / name, read_file(dir / name) + std::string(bytes));
  }

  // As a member it is constructed before the constructor's body runs, which already writes files
  // into it.
  TempDirectory dir;
};

// Every entry of the directory: a regular file by its bytes, anything else
// by its kind, so that a directory standing in for a file is compared too.
std::map<std::string, std::string> contents(const std::filesystem::path& directory) {
  std::map<std::string, std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    found[name] = entry.is_regular_file() ? read_file(entry.path()) : "(not a regular file)";
  }
  return found;
}

TEST(BackupSourceCheck, SoundFilesPassAndMissingOnesCountAsEmpty) {
  Installation installation;
  EXPECT_NO_THROW(check_backup_sources(installation.dir.path()));
  // No fire service casualties, no year-to-date casualties: nothing made.
  EXPECT_FALSE(std::filesystem::exists(installation.dir / "ZKR04004.DAT"));
  EXPECT_FALSE(std::filesystem::exists(installation.dir / "HSTY4002.DAT"));
}

TEST(BackupSourceCheck, ADamagedSourceIsAnErrorNamingItAndNothingChanges) {
  const struct {
    const char* what;
    std::function<void(Installation&)> damage;
    // Looked for anywhere in the error text, so a case may give just the file name. Lengths are
    // worked from the sound files: two incidents of 450 bytes make 900, and cut to 899 they leave
    // one whole record and 449 bytes over.
    std::string message;
  } cases[] = {
      {"an incident cut by one byte",
       [](Installation& i) { write_file(i.dir / "ZKR04001.DAT", read_file(i.dir / "ZKR04001.DAT").substr(0, 899)); },
       "ZKR04001.DAT: its last 449 bytes make no whole record (the file is cut short or has a piece added)"},
      {"the prior summaries extended by a byte", [](Installation& i) { i.append("ZKR04010.DAT", "x"); },
       "ZKR04010.DAT: its last 1 bytes make no whole record (the file is cut short or has a piece added)"},
      {"the year to date cut in a record",
       [](Installation& i) { write_file(i.dir / "HSTY4001.DAT", std::string(449, 'Y')); },
       "HSTY4001.DAT: its last 449 bytes make no whole record (the file is cut short or has a piece added)"},
      {"a comment page more than counted",
       [](Installation& i) { i.append("ZKR04003.DAT", record("3     00001", 1430)); },
       "ZKR04003.DAT: holds 2 records, but EOD04.DAT counts 1"},
      {"an incident count one above",
       [](Installation& i) {
         // The files keep their two incidents and only the count moves to 3. Index and data file
         // then both disagree with it, and the expected message shows that the index is reported
         // first.
         EntryCountsRecord counts = decode_entry_counts(read_file(i.dir / EOD04_FILE));
         counts.values[incident_count] = 3;
         write_file(i.dir / EOD04_FILE, encode_entry_counts(counts));
       },
       "ZKR04001.IDX: holds 2 entries, but EOD04.DAT counts 3"},
      {"an index entry naming another record",
       [](Installation& i) {
         // The new index still has one entry, as counted, and under the right key, so the record
         // number 2 is the only thing wrong in it.
         std::string index;
         append_index_entry(index, "1     00001", 2, CASUALTY_INDEX_KEY_LENGTH);
         write_file(i.dir / "ZKR04002.IDX", index);
       },
       "ZKR04002.IDX entry 1: names record 2 of ZKR04002.DAT, which holds 1 record"},
      {"a year-to-date incident that its index does not name",
       [](Installation& i) { i.append("HSTY4001.DAT", record("8     00", 450)); }, "HSTY4001.IDX"},
      {"a year-to-date incident zeroed",
       [](Installation& i) { write_file(i.dir / "HSTY4001.DAT", std::string(450, '\0')); },
       "HSTY4001.IDX entry 1: names record 1 of HSTY4001.DAT"},
      {"a directory in place of the year-to-date casualties",
       [](Installation& i) { std::filesystem::create_directory(i.dir / "HSTY4002.DAT"); }, "file to back up"},
  };
  for (const auto& c : cases) {
    // A fresh installation for each case, so that one damage cannot hide or cause the fault of the
    // next.
    Installation installation;
    c.damage(installation);
    // Taken after the damage, since it is the check itself that must change nothing.
    const std::map<std::string, std::string> before = contents(installation.dir.path());
    try {
      check_backup_sources(installation.dir.path());
      // ADD_FAILURE records the failure without leaving the test, so the comparison below and the
      // remaining cases still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const PlatformError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
    EXPECT_EQ(contents(installation.dir.path()), before) << c.what;
  }
}

}  // namespace
}  // namespace firedesk
