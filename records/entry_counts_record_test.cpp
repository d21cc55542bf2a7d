#include "records/entry_counts_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

std::string mbf(const char (&bytes)[5]) { return std::string(bytes, 4); }

// Values 450, 1, 0, 19, 10, 16, -1, 0.5, 0 written with stray mantissa
// bits, 0; then unused bytes that are not blanks.
std::string sample_bytes() {
  std::string bytes = mbf("\x00\x00\x61\x89") + mbf("\x00\x00\x00\x81") + mbf("\x00\x00\x00\x00") +
                      mbf("\x00\x00\x18\x85") + mbf("\x00\x00\x20\x84") + mbf("\x00\x00\x00\x85") +
                      mbf("\x00\x00\x80\x81") + mbf("\x00\x00\x00\x80") + mbf("\x12\x34\x56\x00") +
                      mbf("\x00\x00\x00\x00");
  for (int i = 0; i < 35; ++i) bytes += static_cast<char>(0xC0 + i);
  return bytes;
}

std::string with_unused(std::string bytes) {
  bytes.resize(ENTRY_COUNTS_RECORD_LENGTH, ' ');
  return bytes;
}

TEST(EntryCountsRecord, DecodesTheTenMbfSinglesAndKeepsTheUnusedBytes) {
  const std::string bytes = sample_bytes();
  ASSERT_EQ(bytes.size(), ENTRY_COUNTS_RECORD_LENGTH);
  const EntryCountsRecord record = decode_entry_counts(bytes);
  const std::array<double, 10> expected{450, 1, 0, 19, 10, 16, -1, 0.5, 0, 0};
  EXPECT_EQ(record.values, expected);
  EXPECT_EQ(record.values[incident_count], 450);
  EXPECT_EQ(record.values[fire_service_casualty_count], 19);
  EXPECT_EQ(record.values[code_index_count], 16);
  EXPECT_EQ(record.unused, bytes.substr(40));
  // The one value written back differently is the zero with stray bits.
  std::string normalised = bytes;
  normalised.replace(32, 4, 4, '\0');
  EXPECT_EQ(encode_entry_counts(record), normalised);
}

TEST(EntryCountsRecord, ANewRecordIsZerosAndBlanks) {
  EXPECT_EQ(encode_entry_counts(EntryCountsRecord{}), std::string(40, '\0') + std::string(35, ' '));
}

TEST(EntryCountsRecord, WrongLengthsAreRefused) {
  EXPECT_THROW(decode_entry_counts(std::string(74, '\0')), std::invalid_argument);
  EXPECT_THROW(decode_entry_counts(std::string(76, '\0')), std::invalid_argument);
  testing::TempDirectory dir;
  RecordFile wrong(dir / EOD04_FILE, 120);
  EntryCountsRecord record;
  EXPECT_THROW(read_entry_counts(wrong, 1, record), std::invalid_argument);
  EXPECT_THROW(write_entry_counts(wrong, 1, record), std::invalid_argument);
}

TEST(EntryCountsFile, ReadsAndWritesNumberedRecords) {
  testing::TempDirectory dir;
  RecordFile file(dir / EODH04_FILE, ENTRY_COUNTS_RECORD_LENGTH);
  EntryCountsRecord record;
  EXPECT_EQ(read_entry_counts(file, 1, record), RecordStatus::beyond_end);
  record.values[incident_count] = 450;
  write_entry_counts(file, 1, record);
  EntryCountsRecord back;
  ASSERT_EQ(read_entry_counts(file, 1, back), RecordStatus::ok);
  EXPECT_EQ(back, record);
  EXPECT_EQ(testing::read_file(dir / EODH04_FILE).substr(0, 4), std::string("\x00\x00\x61\x89", 4));
}

TEST(WholeCount, RoundsAndRefusesCorruptCounts) {
  const struct {
    double value;
    std::uint32_t count;
  } cases[] = {{37, 37}, {2.5, 3}, {2.4, 2}, {0.4, 0}, {0, 0}, {-3, 0}, {-0.5, 0}, {4294967295.0, 4294967295u}};
  for (const auto& c : cases) EXPECT_EQ(whole_count(c.value), c.count) << c.value;
  EXPECT_THROW(whole_count(std::nan("")), PlatformError);
  EXPECT_THROW(whole_count(4294967296.0), PlatformError);
  EXPECT_THROW(whole_count(std::numeric_limits<double>::infinity()), PlatformError);
  EXPECT_EQ(whole_count(-std::numeric_limits<double>::infinity()), 0u);
}

TEST(UpdatedEntryCounts, ChangesOneValueAndKeepsEveryOtherByte) {
  testing::TempDirectory dir;
  const std::string record1 = sample_bytes();
  const std::string record2 = with_unused(std::string(40, '\x01'));
  const std::string record3 = with_unused(std::string(40, '\x02'));
  testing::write_file(dir / EOD04_FILE, record1 + record2 + record3);

  // A restore of an incident file of 37 records.
  ReplacementFile updated =
      updated_entry_counts(dir / EOD04_FILE, [](EntryCountsRecord& counts) { counts.values[incident_count] = 37; });
  EXPECT_EQ(testing::read_file(dir / EOD04_FILE), record1 + record2 + record3);
  updated.commit();

  std::string expected = record1;
  expected.replace(0, 4, "\x00\x00\x14\x86", 4);
  EXPECT_EQ(testing::read_file(dir / EOD04_FILE), expected + record2 + record3);
}

TEST(UpdatedEntryCounts, AMissingFileOrRecordIsReportedAndNothingIsCreated) {
  testing::TempDirectory dir;
  bool changed = false;
  const auto change = [&changed](EntryCountsRecord&) { changed = true; };
  EXPECT_THROW(updated_entry_counts(dir / EOD04_FILE, change), PlatformError);
  EXPECT_FALSE(std::filesystem::exists(dir / EOD04_FILE));

  testing::write_file(dir / EOD04_FILE, std::string(74, ' '));
  EXPECT_THROW(updated_entry_counts(dir / EOD04_FILE, change), MissingControlRecord);
  EXPECT_EQ(testing::snapshot(dir.path()), (testing::DirectorySnapshot{{"EOD04.DAT", std::string(74, ' ')}}));
  EXPECT_FALSE(changed);
}

TEST(ResetForNextMonth, TakesTheFourIncidentCountsFromRecord3) {
  EntryCountsRecord record1;
  record1.values = {50, 20, 30, 40, 5, 66, 7, 8, 9, 10};
  record1.unused = std::string(35, 'U');
  EntryCountsRecord record3;
  record3.values = {4, 1, 0, 2, 99, 99, 99, 99, 99, 99};
  record3.unused = std::string(35, 'X');

  const EntryCountsRecord reset = reset_for_next_month(record1, record3);
  const std::array<double, 10> expected{4, 1, 0, 2, 5, 66, 7, 8, 9, 10};
  EXPECT_EQ(reset.values, expected);
  EXPECT_EQ(reset.unused, record1.unused);

  record3.values = {3.6, 0.2, 1.5, -1, 0, 0, 0, 0, 0, 0};
  const std::array<double, 4> rounded{4, 0, 2, 0};
  const EntryCountsRecord reset_rounded = reset_for_next_month(record1, record3);
  for (std::size_t i = 0; i < rounded.size(); ++i) EXPECT_EQ(reset_rounded.values[i], rounded[i]) << i;
}

// EOD04.DAT cut short inside record 1 is the missing control record a
// program shows on its screen; without EOD04.DAT there is no installation,
// which is an error of another kind.
TEST(InstalledEntryCounts, WithoutRecord1ItIsTheMissingControlRecordAndNothingIsCreated) {
  for (const std::size_t length : {std::size_t{0}, std::size_t{1}, ENTRY_COUNTS_RECORD_LENGTH - 1}) {
    testing::TempDirectory dir;
    testing::write_file(dir / EOD04_FILE, sample_bytes().substr(0, length));
    try {
      read_installed_entry_counts(dir.path());
      ADD_FAILURE() << length << " bytes: read";
    } catch (const MissingControlRecord& missing) {
      EXPECT_EQ(missing.file(), "EOD04.DAT") << length;
      EXPECT_EQ(missing.record_number(), 1u) << length;
      EXPECT_STREQ(missing.what(), "EOD04.DAT: holds no record 1 (the counts of the incident files)") << length;
    }
    EXPECT_EQ(testing::snapshot(dir.path()),
              (testing::DirectorySnapshot{{"EOD04.DAT", sample_bytes().substr(0, length)}}));
  }
}

TEST(InstalledEntryCounts, NoFileIsNoInstallationAndRecord1IsReadAsStored) {
  testing::TempDirectory dir;
  try {
    read_installed_entry_counts(dir.path());
    ADD_FAILURE() << "read without EOD04.DAT";
  } catch (const MissingControlRecord&) {
    ADD_FAILURE() << "no installation taken for a missing record";
  } catch (const PlatformError&) {
  }
  EXPECT_TRUE(testing::snapshot(dir.path()).empty());

  testing::write_file(dir / EOD04_FILE, sample_bytes() + with_unused("record 2"));
  EXPECT_EQ(read_installed_entry_counts(dir.path()), sample_bytes());
}

// Record 1 is there, but the file ends in a piece of a record: the counts
// of the month-end copies after it are cut or added to.
TEST(InstalledEntryCounts, APieceOfARecordAfterRecord1IsRefused) {
  const std::string two_records = sample_bytes() + with_unused("record 2");
  for (const std::string& bytes : {two_records.substr(0, two_records.size() - 1), two_records + "xy"}) {
    testing::TempDirectory dir;
    testing::write_file(dir / EOD04_FILE, bytes);
    try {
      read_installed_entry_counts(dir.path());
      ADD_FAILURE() << bytes.size() << " bytes: read";
    } catch (const MissingControlRecord&) {
      ADD_FAILURE() << bytes.size() << " bytes: taken for a missing record 1";
    } catch (const PlatformError& error) {
      EXPECT_EQ(std::string(error.what()),
                "EOD04.DAT: its last " + std::to_string(bytes.size() % ENTRY_COUNTS_RECORD_LENGTH) +
                    " bytes make no whole record (the file is cut short or has a piece added)");
    }
    EXPECT_EQ(testing::snapshot(dir.path()), (testing::DirectorySnapshot{{"EOD04.DAT", bytes}}));
  }
}

}  // namespace
}  // namespace firedesk
