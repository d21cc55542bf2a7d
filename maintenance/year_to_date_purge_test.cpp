/*
 * Runs purged_year_to_date on small histories in a temporary directory and compares the resulting
 * data and index files byte for byte. The helpers encode records from short texts, History writes
 * them as the three data files, and its purge builds the replacements and commits them together.
 * The expected bytes come from the same encoders, so the tests check which records are kept, in
 * what order and under which numbers, not the record layout itself. The last test leaves out the
 * commit to show that the old files stay in place until then.
 */
#include "maintenance/year_to_date_purge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/commit_journal.h"
#include "foundation/index_file.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

// An aggregate, so a test can write just a number and a date and get an ordinary report.
struct Incident {
  std::string report_number;
  std::string date;  // mmddyy as keyed
  char status_mark = STATUS_ORDINARY;
};

// Splits the keyed date into its three fields: "123188" becomes month 12, day 31 and year 88,
// which the purge joins in the order year, month, day and reads as 881231.
std::string incident_bytes(const Incident& incident) {
  IncidentMasterRecord record;
  record.report_number = incident.report_number;
  record.incident_month = incident.date.substr(0, 2);
  record.incident_day = incident.date.substr(2, 2);
  record.incident_year = incident.date.substr(4, 2);
  record.status_mark = incident.status_mark;
  return encode_incident_record(record);
}

// The first 8 characters of the key are the report number. The purge matches on those, not on the
// separate report_number field, which is filled here to agree with them.
std::string civilian_bytes(const std::string& key) {
  CivilianCasualtyRecord record;
  record.casualty_key = key;
  record.report_number = key.substr(0, 8);
  return encode_civilian_casualty(record);
}

std::string fire_service_bytes(const std::string& key) {
  FireServiceCasualtyRecord record;
  record.casualty_key = key;
  record.report_number = key.substr(0, 8);
  return encode_fire_service_casualty(record);
}

// The index a purge should leave: the keys in record order, unsorted, with records numbered from
// 1.
std::string index_of(const std::vector<std::string>& keys, std::size_t key_length) {
  std::string out;
  for (std::size_t i = 0; i < keys.size(); ++i)
    append_index_entry(out, keys[i], static_cast<std::uint32_t>(i + 1), key_length);
  return out;
}

// A year-to-date history in a fresh directory, purged and committed.
struct History {
  // Writes all three data files even when a list is empty, and no index. A test that needs a
  // missing file has to remove it or write its files itself.
  void write(const std::vector<Incident>& incidents, const std::vector<std::string>& civilian,
             const std::vector<std::string>& fire_service) {
    std::string bytes;
    for (const Incident& incident : incidents) bytes += incident_bytes(incident);
    write_file(dir / "HSTY4001.DAT", bytes);
    bytes.clear();
    for (const std::string& key : civilian) bytes += civilian_bytes(key);
    write_file(dir / "HSTY4002.DAT", bytes);
    bytes.clear();
    for (const std::string& key : fire_service) bytes += fire_service_bytes(key);
    write_file(dir / "HSTY4004.DAT", bytes);
  }
  // The replacements must outlive the commit that refers to them, so the vector is declared first.
  // Until commit() runs, the files under their final names are the old ones.
  void purge(int purge_date) {
    std::vector<ReplacementFile> files = purged_year_to_date(dir.path(), purge_date);
    FileCommit commit(dir.path(), "test purge");
    for (ReplacementFile& file : files) commit.replace(file);
    commit.commit();
  }
  TempDirectory dir;
};

// Each case turns keyed dates into year-first numbers and compares them with the purge date. For
// 1231, "010100" gives 101 and "123100" gives 1231, so both go, while "010101" gives 10101 and
// stays.
TEST(YearToDatePurge, DropsTheIncidentsDatedOnOrBeforeThePurgeDate) {
  const struct {
    // In the order yymmdd, unlike the dates below. Dates in year 00 are written without leading
    // zeros, since a literal such as 001231 would be read as octal.
    int purge_date;
    std::vector<std::string> dates;  // mmddyy, one incident each
    // Matched by text against the dates of the case, so each date should stand only once in either
    // list.
    std::vector<std::string> kept;
  } cases[] = {
      // The purge date itself goes, the next day stays.
      {881231, {"123088", "123188", "010189", "063089"}, {"010189", "063089"}},
      {880115, {"011488", "011588", "011688"}, {"011688"}},
      // Year 00 compares below every year of the nineties: 12-31-00 is 1231.
      {1231, {"010100", "123100", "010101", "123199"}, {"010101", "123199"}},
      {1, {"010100"}, {"010100"}},
      {991231, {"010190", "123199"}, {}},
      {0, {}, {}},
  };
  for (const auto& c : cases) {
    History history;
    std::vector<Incident> incidents;
    // Numbers from 100 upwards give each incident its own key, so the index shows which of them
    // were kept.
    for (std::size_t i = 0; i < c.dates.size(); ++i) {
      incidents.push_back({make_report_number(static_cast<int>(100 + i), 0), c.dates[i]});
    }
    history.write(incidents, {}, {});
    history.purge(c.purge_date);
    std::string expected;
    std::vector<std::string> keys;
    // Walks the incidents in file order, because kept records must keep their old order while
    // being numbered anew from 1.
    for (const Incident& incident : incidents) {
      for (const std::string& kept : c.kept) {
        if (incident.date == kept) {
          expected += incident_bytes(incident);
          keys.push_back(incident.report_number);
        }
      }
    }
    EXPECT_EQ(read_file(history.dir / "HSTY4001.DAT"), expected) << c.purge_date;
    EXPECT_EQ(read_file(history.dir / "HSTY4001.IDX"), index_of(keys, 8)) << c.purge_date;
  }
}

// Covers the matching of casualties to reports: a number held by two kept reports, a number whose
// report is purged and a number without a report.
TEST(YearToDatePurge, KeepsEachCasualtyOfAKeptReportOnceAndDropsTheRest) {
  History history;
  const std::string kept = make_report_number(7, 0);
  const std::string dropped = make_report_number(8, 0);
  const std::string orphan = make_report_number(9, 0);
  // Report 7 and its later change report share a number; report 8 is dated
  // on the purge date; report 9 has no incident report at all.
  history.write({{kept, "020588"}, {dropped, "013188"}, {kept, "021088", STATUS_CHANGE}},
                {make_casualty_key(orphan, 1), make_casualty_key(kept, 1), make_casualty_key(dropped, 2),
                 make_casualty_key(kept, 3)},
                {make_casualty_key(dropped, 1), make_casualty_key(kept, 2), make_casualty_key(orphan, 2)});
  // The two reports numbered 7 compare as 880205 and 880210 and stay; report 8 compares as 880131,
  // equal to the purge date, and goes.
  history.purge(880131);

  EXPECT_EQ(read_file(history.dir / "HSTY4001.DAT"),
            incident_bytes({kept, "020588"}) + incident_bytes({kept, "021088", STATUS_CHANGE}));
  // Both reports get an entry under the same key, for records 1 and 2. Only the set used for
  // matching casualties drops duplicates, not the index.
  EXPECT_EQ(read_file(history.dir / "HSTY4001.IDX"), index_of({kept, kept}, 8));
  // Casualties 1 and 3 were records 2 and 4 of the old file and become records 1 and 2. Each
  // appears once although two kept reports share its number.
  EXPECT_EQ(read_file(history.dir / "HSTY4002.DAT"),
            civilian_bytes(make_casualty_key(kept, 1)) + civilian_bytes(make_casualty_key(kept, 3)));
  EXPECT_EQ(read_file(history.dir / "HSTY4002.IDX"),
            index_of({make_casualty_key(kept, 1), make_casualty_key(kept, 3)}, 11));
  // The one kept record stood between two dropped ones, so its new number is 1 instead of 2.
  EXPECT_EQ(read_file(history.dir / "HSTY4004.DAT"), fire_service_bytes(make_casualty_key(kept, 2)));
  EXPECT_EQ(read_file(history.dir / "HSTY4004.IDX"), index_of({make_casualty_key(kept, 2)}, 11));
}

// An empty incident file and a missing one must give the same result: the set of kept numbers is
// empty, so no casualty finds its report.
TEST(YearToDatePurge, WithoutIncidentReportsEveryCasualtyGoes) {
  const bool incident_file_present[] = {true, false};
  for (const bool present : incident_file_present) {
    History history;
    history.write({}, {make_casualty_key(make_report_number(1, 0), 1)},
                  {make_casualty_key(make_report_number(1, 0), 2)});
    // write() has just created the file empty, so the missing case has to delete it.
    if (!present) std::filesystem::remove(history.dir / "HSTY4001.DAT");
    history.purge(880101);
    for (const char* name :
         {"HSTY4001.DAT", "HSTY4001.IDX", "HSTY4002.DAT", "HSTY4002.IDX", "HSTY4004.DAT", "HSTY4004.IDX"}) {
      EXPECT_EQ(read_file(history.dir / name), "") << name << (present ? "" : ", no HSTY4001.DAT");
    }
  }
}

// Feeds the purge records whose digits fields are not in the form the encoder writes, so they have
// to be decoded and encoded again instead of copied.
TEST(YearToDatePurge, KeptRecordsComeOutNormalisedAndAPartialRecordIsDropped) {
  History history;
  std::string incident = incident_bytes({make_report_number(5, 1), "030589"});
  std::string casualty = civilian_bytes(make_casualty_key(make_report_number(5, 1), 1));
  // Copied before the edits below, so that the expected records can be decoded from the clean
  // form.
  const std::string incident_normalised = incident;
  const std::string casualty_normalised = casualty;
  // Each replacement is as long as the text it replaces; otherwise every later field of the record
  // would shift.
  incident.replace(17, 4, "  9 ");  // alarm time, blanks about a digit
  casualty.replace(19, 3, " 1 ");   // casualty number
  // The 100 extra bytes are too few for another record, so they must not appear in the output.
  write_file(history.dir / "HSTY4001.DAT", incident + std::string(100, 'P'));
  write_file(history.dir / "HSTY4002.DAT", casualty);
  // The report compares as 890305 and is kept. No HSTY4004.DAT was written here, so the purge also
  // has to cope with that file missing.
  history.purge(890101);
  IncidentMasterRecord expected = decode_incident_record(incident_normalised);
  expected.alarm_time = 9;  // leading blanks skipped, read up to the blank after the digit
  // Equality with a single encoded record shows both that the alarm time was normalised and that
  // the partial record is gone.
  EXPECT_EQ(read_file(history.dir / "HSTY4001.DAT"), encode_incident_record(expected));
  CivilianCasualtyRecord expected_casualty = decode_civilian_casualty(casualty_normalised);
  expected_casualty.casualty_number = 1;
  EXPECT_EQ(read_file(history.dir / "HSTY4002.DAT"), encode_civilian_casualty(expected_casualty));
}

// Holds the replacements without committing them, then lets them go out of scope. The purge would
// drop report 1 with its casualty, so a file put in place too early would show.
TEST(YearToDatePurge, LeavesTheHistoryAsItWasUntilTheReplacementsAreCommitted) {
  History history;
  history.write({{make_report_number(1, 0), "010188"}, {make_report_number(2, 0), "020288"}},
                {make_casualty_key(make_report_number(1, 0), 1)}, {});
  // The text is no valid index; it only has to survive unchanged, as the purge never reads the old
  // index.
  write_file(history.dir / "HSTY4001.IDX", "old index");
  const testing::DirectorySnapshot before = snapshot(history.dir.path());
  {
    std::vector<ReplacementFile> files = purged_year_to_date(history.dir.path(), 880101);
    // Stops the test on a wrong number, since the lines below use fixed positions in the vector.
    ASSERT_EQ(files.size(), 6u);
    EXPECT_EQ(files[0].temporary().filename(), "HSTY4001.TMP");
    EXPECT_EQ(files[1].target().filename(), "HSTY4001.IDX");
    for (const ReplacementFile& file : files) {
      const std::string name = file.target().filename().string();
      // Four targets exist beforehand and must keep their contents. The indexes of the two
      // casualty files do not, and must not appear yet.
      if (before.count(name)) {
        EXPECT_EQ(read_file(file.target()), before.at(name)) << name;
      } else {
        EXPECT_FALSE(std::filesystem::exists(file.target())) << name;
      }
    }
  }
  // Never committed: every temporary gone, nothing changed.
  EXPECT_EQ(snapshot(history.dir.path()), before);
}

}  // namespace
}  // namespace firedesk
