#include "utilities/index_rebuild.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;

// Records of 20 bytes whose first 11 are the key, as a casualty file's.
constexpr std::size_t RECORD_LENGTH = 20;
constexpr std::size_t KEY_LENGTH = 11;

std::string record(std::string_view key, char mark) {
  std::string bytes(key);
  bytes.resize(RECORD_LENGTH - 1, '.');
  return bytes + mark;
}

TEST(IndexRebuild, EntryNNamesRecordNInTheOrderOfTheRecordsDeletedOnesIncluded) {
  TempDirectory dir;
  // Out of key order, a key met twice, and a record marked deleted ("D").
  testing::write_file(dir / "DATA.DAT", record("87000301001", ' ') + record("87000101001", 'D') +
                                            record("87000301001", ' ') + record("87000201002", ' '));
  testing::write_file(dir / "DATA.IDX", "AN OLD INDEX THAT STAYS UNTIL THE COMMIT");
  RecordFile data(dir / "DATA.DAT", RECORD_LENGTH);

  ReplacementFile index = prepare_index_of(data, dir / "DATA.IDX", KEY_LENGTH);
  EXPECT_EQ(testing::read_file(dir / "DATA.IDX"), "AN OLD INDEX THAT STAYS UNTIL THE COMMIT");
  index.commit();
  EXPECT_EQ(testing::read_file(dir / "DATA.IDX"),
            "87000301001000001  87000101001000002  87000301001000003  87000201002000004  ");
}

TEST(IndexRebuild, OneEntryPerWholeRecordWhateverTheCount) {
  // Counts around the block the entries are written in; a partial record at
  // the end is not a record.
  for (std::uint32_t count : {0u, 1u, 4095u, 4096u, 4097u, 12289u}) {
    TempDirectory dir;
    std::string bytes;
    for (std::uint32_t n = 0; n < count; ++n) bytes += record("K" + std::to_string(n % 7), ' ');
    testing::write_file(dir / "DATA.DAT", bytes + "PARTIAL");
    RecordFile data(dir / "DATA.DAT", RECORD_LENGTH);
    prepare_index_of(data, dir / "DATA.IDX", KEY_LENGTH).commit();
    const std::string index = testing::read_file(dir / "DATA.IDX");
    ASSERT_EQ(index.size(), count * (KEY_LENGTH + 8)) << count;
    if (count > 0) {
      EXPECT_EQ(index.substr(index.size() - 8),
                std::string(6 - std::to_string(count).size(), '0') + std::to_string(count) + "  ")
          << count;
    }
  }
}

TEST(IndexRebuild, MoreRecordsThanAnEntryCanNumberIsAnErrorAndLeavesNoIndex) {
  // One-byte records keyed by their one byte: 999999 fit the six digits, one
  // more does not.
  const struct {
    std::uint32_t records;
    bool fits;
  } cases[] = {{999999, true}, {1000000, false}};
  for (const auto& c : cases) {
    TempDirectory dir;
    testing::write_file(dir / "DATA.DAT", std::string(c.records, 'K'));
    RecordFile data(dir / "DATA.DAT", 1);
    if (c.fits) {
      prepare_index_of(data, dir / "DATA.IDX", 1).commit();
      EXPECT_EQ(testing::read_file(dir / "DATA.IDX").substr(999998 * 9), "K999999  ");
    } else {
      EXPECT_THROW(prepare_index_of(data, dir / "DATA.IDX", 1), PlatformError);
      EXPECT_EQ(testing::snapshot(dir.path()).size(), 1u) << "only DATA.DAT";
    }
  }
}

TEST(IndexRebuild, AKeyLongerThanTheRecordsIsAnError) {
  TempDirectory dir;
  testing::write_file(dir / "DATA.DAT", "ABCDEFGH");
  RecordFile data(dir / "DATA.DAT", 4);
  EXPECT_THROW(prepare_index_of(data, dir / "DATA.IDX", 8), PlatformError);
  EXPECT_FALSE(std::filesystem::exists(dir / "DATA.IDX"));
}

}  // namespace
}  // namespace firedesk
