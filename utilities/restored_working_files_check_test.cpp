/*
 * Builds a small restored month in memory, overwrites at most one record per case with zero bytes,
 * and compares the check's outcome with the expected message or none.
 */
#include "utilities/restored_working_files_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/platform_error.h"
#include "records/working_files.h"

namespace firedesk {
namespace {

std::string records(const WorkingFile& file, std::initializer_list<std::string> keys) {
  std::string bytes;
  for (const std::string& key : keys) {
    std::string record = key;
    // Blank-fills to the full record length, so that the joined records divide evenly; a key
    // longer than that would be cut.
    record.resize(file.record_length, ' ');
    bytes += record;
  }
  return bytes;
}

// Two incidents out of the order of their keys, as a data file may hold
// them, with a casualty and a comment page of the second.
std::array<std::string, 4> restored_month() {
  // The fourth text is empty, so each case also covers a file without records.
  return {records(INCIDENT_FILE, {"2     00", "1     00"}), records(CIVILIAN_CASUALTY_FILE, {"2     00001"}),
          records(COMMENT_FILE, {"2     00001"}), std::string()};
}

TEST(RestoredWorkingFilesCheck, SoundFilesPassAndAZeroedRecordIsNamed) {
  const struct {
    const char* what;
    std::size_t file;
    std::size_t record;  // from 1; 0 for none
    std::optional<std::string> message;
  } cases[] = {
      {"sound", 0, 0, std::nullopt},
      {"an incident zeroed", 0, 2, "ZKR04001.DAT record 2: the report number \"\\x00"},
      {"a civilian casualty zeroed", 1, 1, "ZKR04002.DAT record 1: the last name \"\\x00"},
  };
  for (const auto& c : cases) {
    std::array<std::string, 4> month = restored_month();
    if (c.record != 0) {
      const std::size_t length = WORKING_FILES[c.file].record_length;
      // Record 2 starts at (2 - 1) * length; as many bytes go in as come out, so later records
      // keep their places.
      month[c.file].replace((c.record - 1) * length, length, length, '\0');
    }
    try {
      check_restored_working_files(month);
      EXPECT_FALSE(c.message) << c.what << ": accepted";
    } catch (const PlatformError& error) {
      // Ends the test on an unexpected error, before the next line would dereference an empty
      // optional.
      ASSERT_TRUE(c.message) << c.what << ": " << error.what();
      EXPECT_TRUE(std::string(error.what()).starts_with(*c.message)) << c.what << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace firedesk
