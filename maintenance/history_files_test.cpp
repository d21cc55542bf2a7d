#include "maintenance/history_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "records/incident_master_record.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

std::string incident_bytes(int number) {
  IncidentMasterRecord record;
  record.report_number = make_report_number(number, 0);
  return encode_incident_record(record);
}

// Two incident reports, 101-00 and 102-00, with a sound index.
struct IncidentHistory {
  IncidentHistory() {
    testing::write_file(dir / "HST04001.DAT", incident_bytes(101) + incident_bytes(102));
    index = encode_index_entry({make_report_number(101, 0), 1}, INCIDENT_INDEX_KEY_LENGTH) +
            encode_index_entry({make_report_number(102, 0), 2}, INCIDENT_INDEX_KEY_LENGTH);
  }
  HistoryFile open(std::uint32_t entry_count) {
    testing::write_file(dir / "HST04001.IDX", index);
    return HistoryFile(dir.path(), "HST04001", INCIDENT_RECORD_LENGTH, INCIDENT_INDEX_KEY_LENGTH, entry_count);
  }
  testing::TempDirectory dir;
  std::string index;
};

TEST(HistoryFile, FindsByKeyWithinTheKeptCountAndRunsOverTheWholeIndex) {
  IncidentHistory history;
  HistoryFile file = history.open(1);
  EXPECT_EQ(file.find(make_report_number(101, 0)), incident_bytes(101));
  EXPECT_EQ(file.find(make_report_number(102, 0)), std::nullopt);
  EXPECT_EQ(file.entries(), 2u);
  EXPECT_EQ(file.record_of_entry(2), incident_bytes(102));
}

TEST(HistoryFile, AnIndexThatDisagreesWithItsDataFileIsAnErrorNamingBoth) {
  const struct {
    const char* name;
    std::function<void(std::string&)> damage;
    const char* message_part;  // besides the index's name
  } cases[] = {
      {"an entry naming a record past the data file", [](std::string& index) { index.replace(16 + 8, 6, "000003"); },
       "names record 3 of HST04001.DAT"},
      {"an entry naming the other report's record", [](std::string& index) { index.replace(16 + 8, 6, "000001"); },
       "whose key is \"101   00\""},
      {"an entry naming record 0", [](std::string& index) { index.replace(16 + 8, 6, "000000"); }, "record"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    IncidentHistory history;
    test.damage(history.index);
    HistoryFile file = history.open(2);
    for (const std::function<void()>& read : {std::function<void()>([&] { file.find(make_report_number(102, 0)); }),
                                              std::function<void()>([&] { file.record_of_entry(2); })}) {
      try {
        read();
        ADD_FAILURE() << "read without complaint";
      } catch (const PlatformError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("HST04001.IDX"), std::string::npos) << message;
        EXPECT_NE(message.find(test.message_part), std::string::npos) << message;
      }
    }
  }
}

}  // namespace
}  // namespace firedesk
