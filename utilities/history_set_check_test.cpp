/*
 * Builds one small history month in memory that check_history_set accepts, then spoils it in one
 * way at a time and compares the full text of the PlatformError that comes of it. HistoryMonth
 * adds a record and its index entry together, so a case changes just the part that its message is
 * about. Each case starts from a fresh month, and no damage carries over to the next.
 */
#include "utilities/history_set_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "records/entry_counts_record.h"
#include "records/working_files.h"

namespace firedesk {
namespace {

// A record of `length` bytes led by its key.
std::string record(const std::string& key, std::size_t length) {
  std::string bytes = key;
  // Dots are printable, as the check wants the text of a record to be. A key longer than `length`
  // would be cut here.
  bytes.resize(length, '.');
  return bytes;
}

// One history month as HISTLOAD reads it back: two incidents, a civilian
// casualty, a comment page and no fire service casualty, and the counts
// that go with them.
struct HistoryMonth {
  // Keys go in ascending and numbers run from 1 within each file, as the check requires. File 3
  // gets no record, so the sound month also covers an empty index counted as 0.
  HistoryMonth() {
    add(0, "1     00", 1);
    add(0, "2     00", 2);
    add(1, "1     00001", 1);
    add(2, "1     00001", 1);
    counts.values[incident_count] = 2;
    counts.values[civilian_casualty_count] = 1;
    counts.values[comment_count] = 1;
    counts.values[fire_service_casualty_count] = 0;
  }
  void add(std::size_t file, const std::string& key, std::uint32_t number) {
    // `number` must be the record's place in its data file, counted from 1; it is taken as given
    // and not worked out from the data.
    files[file].data += record(key, WORKING_FILES[file].record_length);
    append_index_entry(files[file].index, key, number, WORKING_FILES[file].key_length);
  }
  // The counts are encoded at the time of the check, so a value that a case changes after
  // construction reaches it.
  void check() const { check_history_set(files, encode_entry_counts(counts)); }

  std::array<RestoredHistoryFile, 4> files;
  EntryCountsRecord counts;
};

// The damage cases start from this same month, so while this test passes an error there comes from
// the damage.
TEST(HistorySetCheck, ASoundMonthPasses) { EXPECT_NO_THROW(HistoryMonth().check()); }

TEST(HistorySetCheck, EachDisagreementIsAnErrorNamingTheFile) {
  const struct {
    const char* what;
    std::function<void(HistoryMonth&)> damage;
    std::string message;
  } cases[] = {
      {"a count above the entries", [](HistoryMonth& m) { m.counts.values[incident_count] = 3; },
       "HST04001.IDX: holds 2 entries, but EODH04.DAT counts 3"},
      {"a count below the entries", [](HistoryMonth& m) { m.counts.values[comment_count] = 0; },
       "HST04003.IDX: holds 1 entry, but EODH04.DAT counts 0"},
      {"a negative count", [](HistoryMonth& m) { m.counts.values[civilian_casualty_count] = -1; },
       "EODH04.DAT record 1 value 2 (the entry count of HST04002.IDX): -1 is not a number of entries"},
      {"a fractional count", [](HistoryMonth& m) { m.counts.values[incident_count] = 1.5; },
       "EODH04.DAT record 1 value 1 (the entry count of HST04001.IDX): 1.5 is not a number of entries"},
      {"a huge count", [](HistoryMonth& m) { m.counts.values[fire_service_casualty_count] = 1e30; },
       "EODH04.DAT record 1 value 4 (the entry count of HST04004.IDX): 1e+30 is not a number of entries"},
      {"a negative count of code descriptions", [](HistoryMonth& m) { m.counts.values[code_index_count] = -1; },
       "EODH04.DAT record 1 value 6 (the entry count of ZKR06001.IDX): -1 is not a number of entries"},
      {"the data cut by one record",
       [](HistoryMonth& m) { m.files[0].data.resize(m.files[0].data.size() - INCIDENT_RECORD_LENGTH); },
       "HST04001.IDX entry 2: names record 2 of HST04001.DAT, which holds 1 record"},
      {"the data cut in a record", [](HistoryMonth& m) { m.files[2].data.pop_back(); },
       "HST04003.DAT: its last 1429 bytes make no whole record (the file is cut short or has a piece added)"},
      {"the index cut in an entry", [](HistoryMonth& m) { m.files[1].index.pop_back(); },
       "HST04002.IDX: its last 18 bytes make no whole entry (the file is cut short or has a piece added)"},
      {"the index out of order",
       [](HistoryMonth& m) {
         // An entry is 16 bytes here, the key of 8 characters and 8 more for the record number, so
         // this swaps the two entries. Each still names its own record, which leaves the order as
         // the one fault.
         std::string& index = m.files[0].index;
         index = index.substr(16) + index.substr(0, 16);
       },
       "HST04001.IDX entry 2: its key \"1     00\" is below \"2     00\" of entry 1: the index is out of order"},
      {"an entry naming another report's record",
       [](HistoryMonth& m) {
         // The entry is replaced and not added to: the index still holds the 1 entry counted and
         // still names record 1, so the key alone disagrees.
         m.files[1].index.clear();
         append_index_entry(m.files[1].index, "2     00001", 1, CASUALTY_INDEX_KEY_LENGTH);
       },
       "HST04002.IDX entry 1: names record 1 of HST04002.DAT, whose casualty key is \"1     00001\", not \"2     "
       "00001\""},
  };
  for (const auto& c : cases) {
    HistoryMonth month;
    c.damage(month);
    try {
      month.check();
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const PlatformError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.what;
    }
  }
}

}  // namespace
}  // namespace firedesk
