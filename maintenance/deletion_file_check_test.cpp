#include "maintenance/deletion_file_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "foundation/platform_error.h"
#include "foundation/text.h"
#include "maintenance/delreprt_test_files.h"

namespace firedesk {
namespace {

using namespace firedesk::testing;

EntryCountsRecord counts_of(const TestMonth& month) {
  EntryCountsRecord counts;
  counts.values[incident_count] = static_cast<double>(month.incidents.size());
  counts.values[civilian_casualty_count] = static_cast<double>(month.civilians.size());
  counts.values[comment_count] = static_cast<double>(month.comments.size());
  counts.values[fire_service_casualty_count] = static_cast<double>(month.fire_service.size());
  return counts;
}

TEST(DeletionFileCheck, CountsFromTheUnmarkedEntriesToAllEntriesPass) {
  // Report 2 deleted by a run stopped before it left: its incident, its
  // two civilian casualties, two comment pages and fire service casualty
  // marked; report 4's casualty came marked from data entry.
  TestMonth month = small_month();
  month.incidents[1] = incident_bytes(2, STATUS_DELETED);
  month.civilians[0] = civilian_bytes(2, 1, 'D');
  month.civilians[1] = civilian_bytes(2, 2, 'D');
  month.comments[0] = comment_bytes(2, 0, 1, 'D');
  month.comments[1] = comment_bytes(2, 1, 2, 'D');
  month.fire_service[0] = fire_service_bytes(2, 3, 'D');
  TempDirectory dir;
  month.write(dir);
  const EntryCountsRecord all = counts_of(month);
  EntryCountsRecord lowered = all;
  lowered.values[incident_count] = 4;
  lowered.values[civilian_casualty_count] = 1;  // report 4's marked one not counted either
  lowered.values[comment_count] = 1;
  lowered.values[fire_service_casualty_count] = 0;
  EXPECT_NO_THROW(check_files_for_deletion(dir.path(), all));
  EXPECT_NO_THROW(check_files_for_deletion(dir.path(), lowered));

  TempDirectory empty;
  EXPECT_NO_THROW(check_files_for_deletion(empty.path(), EntryCountsRecord{}));
}

TEST(DeletionFileCheck, ACountOutsideWhatItsEntriesAllowIsAnErrorNamingIt) {
  const struct {
    const char* name;
    EntryCountValue value;
    double count;
    std::string message;
  } cases[] = {
      {"negative", incident_count, -1,
       "EOD04.DAT record 1 value 1 (the entry count of ZKR04001.IDX): -1 is not a number of entries"},
      {"not whole", comment_count, 2.5,
       "EOD04.DAT record 1 value 3 (the entry count of ZKR04003.IDX): 2.5 is not a number of entries"},
      {"not a number", fire_service_casualty_count, std::nan(""), "(the entry count of ZKR04004.IDX): nan is not"},
      {"huge", incident_count, 1e30, "ZKR04001.IDX: holds 5 entries, but EOD04.DAT counts 1e+30"},
      {"one more than the entries", incident_count, 6, "ZKR04001.IDX: holds 5 entries, but EOD04.DAT counts 6"},
      {"below the unmarked entries", civilian_casualty_count, 2,
       "ZKR04002.IDX: holds 4 entries, 1 of them naming records marked deleted, so EOD04.DAT should count 3 to 4, "
       "not 2"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const TestMonth month = small_month();
    TempDirectory dir;
    month.write(dir);
    EntryCountsRecord counts = counts_of(month);
    counts.values[test.value] = test.count;
    try {
      check_files_for_deletion(dir.path(), counts);
      ADD_FAILURE() << "passed";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
    }
  }
}

TEST(DeletionFileCheck, FilesThatDisagreeAreAnErrorNamingTheFile) {
  using Damage = std::function<void(const TempDirectory&)>;
  const auto changed = [](std::string_view name, std::function<void(std::string&)> change) {
    return [name = std::string(name), change](const TempDirectory& dir) {
      std::string bytes = read_file(dir / name);
      change(bytes);
      write_file(dir / name, bytes);
    };
  };
  const struct {
    const char* name;
    Damage damage;
    std::string message;
  } cases[] = {
      {"a stray incident record", changed("ZKR04001.DAT", [](std::string& b) { b += incident_bytes(6); }),
       "ZKR04001.IDX: holds 5 entries, but ZKR04001.DAT holds 6 records"},
      {"a comment file cut by a byte", changed("ZKR04003.DAT", [](std::string& b) { b.pop_back(); }),
       "ZKR04003.DAT: its last 1429 bytes make no whole record"},
      {"two casualty entries swapped",
       changed("ZKR04002.IDX", [](std::string& b) { std::swap_ranges(b.begin(), b.begin() + 19, b.begin() + 19); }),
       "ZKR04002.IDX entry 2: its key \"2     00001\" is below \"2     00002\" of entry 1"},
      {"an incident with a control character in its address",
       changed("ZKR04001.DAT",
               [](std::string& b) {
                 IncidentMasterRecord record = decode_incident_record(std::string_view(b).substr(0, 450));
                 record.incident_address = pad_right("1 MAIN\x1b", static_cast<int>(record.incident_address.size()));
                 b.replace(0, 450, encode_incident_record(record));
               }),
       "ZKR04001.DAT record 1: the incident address"},
      {"a directory as the fire service casualties",
       [](const TempDirectory& dir) {
         std::filesystem::remove(dir / "ZKR04004.DAT");
         std::filesystem::create_directory(dir / "ZKR04004.DAT");
       },
       "ZKR04004.DAT"},
      {"a FIFO as the comment index",
       [](const TempDirectory& dir) {
         std::filesystem::remove(dir / "ZKR04003.IDX");
         ASSERT_EQ(::mkfifo((dir / "ZKR04003.IDX").c_str(), 0600), 0);
       },
       "ZKR04003.IDX"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const TestMonth month = small_month();
    TempDirectory dir;
    month.write(dir);
    test.damage(dir);
    try {
      check_files_for_deletion(dir.path(), counts_of(month));
      ADD_FAILURE() << "passed";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace firedesk
