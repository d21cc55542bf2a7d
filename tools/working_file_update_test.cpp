#include "tools/working_file_update.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/index_file.h"
#include "foundation/text.h"
#include "records/entry_counts_record.h"
#include "records/working_files.h"
#include "tests/support/temp_directory.h"
#include "tools/installation.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

std::string key_of(int number) { return format_zero_padded(number, static_cast<int>(INCIDENT_FILE.key_length)); }

// A record that starts with its key, as every record type does, and whose
// other bytes say which record it is, so that a record written twice, lost
// or out of place shows.
std::string record_of(int number) {
  std::string record = key_of(number) + " record " + std::to_string(number) + " ";
  while (record.size() < INCIDENT_FILE.record_length) record += static_cast<char>('a' + number % 26);
  return record.substr(0, INCIDENT_FILE.record_length);
}

double incident_count(const std::filesystem::path& directory) {
  RecordFile eod04(directory / std::string(EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
  return decode_entry_counts(eod04.read_required(1)).values[INCIDENT_FILE.count_value];
}

struct AppendCase {
  const char* name;
  int already_there;
  int appended;
};

class WorkingFileUpdateAppends : public ::testing::TestWithParam<AppendCase> {};

// The new records follow the old ones in the order they were appended, each
// exactly once, and the index names every record by its number in key
// order, whether the month is empty, one record, or several megabytes that
// reach the file in more than one piece.
TEST_P(WorkingFileUpdateAppends, RecordsFollowTheOldOnesAndTheIndexNamesEach) {
  const AppendCase& c = GetParam();
  TempDirectory directory;
  run_init(directory.path(), InitRequest{});

  std::string expected_data;
  std::vector<IndexEntry> expected_entries;
  std::string old_index;
  // The records already there carry the highest keys, the appended ones
  // come in descending order: the index must be sorted, not just kept.
  for (int i = 1; i <= c.already_there; ++i) {
    expected_data += record_of(900000 + i);
    expected_entries.push_back({key_of(900000 + i), static_cast<std::uint32_t>(i)});
    old_index += encode_index_entry(expected_entries.back(), INCIDENT_FILE.key_length);
  }
  write_file(directory / INCIDENT_FILE.data_file, expected_data);
  write_file(directory / INCIDENT_FILE.index_file, old_index);

  std::vector<WorkingFileUpdate> files;
  files.emplace_back(directory.path(), INCIDENT_FILE);
  for (int i = 1; i <= c.appended; ++i) {
    const int number = 100000 - i;
    files[0].append(key_of(number), record_of(number));
    expected_data += record_of(number);
    expected_entries.push_back({key_of(number), static_cast<std::uint32_t>(c.already_there + i)});
  }
  commit_working_file_updates(directory.path(), files, "a test's records appended");

  std::sort(expected_entries.begin(), expected_entries.end(),
            [](const IndexEntry& a, const IndexEntry& b) { return a.key < b.key; });
  std::string expected_index;
  for (const IndexEntry& entry : expected_entries) {
    expected_index += encode_index_entry(entry, INCIDENT_FILE.key_length);
  }
  EXPECT_TRUE(read_file(directory / INCIDENT_FILE.data_file) == expected_data);
  EXPECT_TRUE(read_file(directory / INCIDENT_FILE.index_file) == expected_index);
  EXPECT_EQ(incident_count(directory.path()), static_cast<double>(c.already_there + c.appended));
}

INSTANTIATE_TEST_SUITE_P(
    Months, WorkingFileUpdateAppends,
    ::testing::Values(AppendCase{"NothingOntoNothing", 0, 0}, AppendCase{"OneOntoNothing", 0, 1},
                      AppendCase{"NothingOntoOld", 3, 0}, AppendCase{"OneOntoOld", 3, 1},
                      // 450-byte records: more than two megabytes.
                      AppendCase{"ManyPiecesOntoNothing", 0, 5000}, AppendCase{"ManyPiecesOntoOld", 3, 5000}),
    [](const ::testing::TestParamInfo<AppendCase>& param) { return std::string(param.param.name); });

// A record of the wrong length is refused when it is appended, and the
// update that never commits leaves every file as it was.
TEST(WorkingFileUpdate, RecordOfTheWrongLengthIsRefusedAndNothingChanges) {
  TempDirectory directory;
  run_init(directory.path(), InitRequest{});
  const testing::DirectorySnapshot before = snapshot(directory.path());
  {
    WorkingFileUpdate update(directory.path(), INCIDENT_FILE);
    update.append(key_of(1001), record_of(1001));
    EXPECT_THROW(update.append(key_of(1002), record_of(1002).substr(1)), std::invalid_argument);
  }
  EXPECT_EQ(snapshot(directory.path()), before);
}

TEST(ReadIndexEntries, GivesEveryEntryInFileOrderAndNoneWithoutAFile) {
  TempDirectory directory;
  const std::filesystem::path index = directory / INCIDENT_FILE.index_file;
  EXPECT_TRUE(read_index_entries(index, INCIDENT_FILE.key_length).empty());
  EXPECT_FALSE(std::filesystem::exists(index));

  const std::vector<std::string> entries = {encode_index_entry({key_of(7), 2}, INCIDENT_FILE.key_length),
                                            encode_index_entry({key_of(3), 1}, INCIDENT_FILE.key_length)};
  write_file(index, entries[0] + entries[1]);
  EXPECT_EQ(read_index_entries(index, INCIDENT_FILE.key_length), entries);
}

}  // namespace
}  // namespace firedesk
