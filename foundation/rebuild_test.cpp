/*
 * Runs rebuilds on small files in temporary directories and compares the resulting bytes with
 * literals. Most tests share one 40-byte data file, a deletion predicate and a key function, and
 * vary a single condition: a partial tail, nothing kept, a failure midway, a rewrite, a clash of
 * names. The success cases check data and index together, since the entries must number the
 * records as they stand after the deletions. The failure cases check that the old bytes are still
 * there, and most of them also that no temporary file stays behind.
 */
#include "foundation/rebuild.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/replacement_file.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::write_file;

// Records of 8 bytes: a 4-character key, three bytes of data and the
// deletion mark ("D") in the last byte.
constexpr std::size_t RECORD_LENGTH = 8;
constexpr std::size_t KEY_LENGTH = 4;
// Records 2 and 4 carry the mark, so 1, 3 and 5 are kept and become 1, 2 and 3. The blank ending
// each unmarked record is its eighth byte: without the last one, K005 would be a partial record
// and drop out.
const std::string FIVE_RECORDS = "K001aaa K002bbbDK003ccc K004dddDK005eee ";

// Indexing a string_view checks no bounds, so the record must have all 8 bytes.
bool marked_deleted(std::string_view record) { return record[7] == 'D'; }
std::string key_part(std::string_view record) { return std::string(record.substr(0, 4)); }

TEST(Rebuild, WorkFileNameTakesTheExtensionTmp) {
  EXPECT_EQ(rebuild_work_path("/data/ZKR04001.DAT"), std::filesystem::path("/data/ZKR04001.TMP"));
  EXPECT_EQ(rebuild_work_path("HSTY4001.DAT"), std::filesystem::path("HSTY4001.TMP"));
}

TEST(Rebuild, KeepsUndeletedRecordsNumberedFromOneWithTheirIndex) {
  TempDirectory directory;
  // 42 bytes at 8 a record make five whole records and 2 bytes over, which must not reach the new
  // file.
  write_file(directory / "ZKR04001.DAT", FIVE_RECORDS + "K0");  // a partial record at the end
  write_file(directory / "ZKR04001.IDX", "an old index that goes");

  EXPECT_EQ(rebuild_without_deleted(directory / "ZKR04001.DAT", RECORD_LENGTH, directory / "ZKR04001.IDX", KEY_LENGTH,
                                    marked_deleted, key_part),
            3u);
  EXPECT_EQ(read_file(directory / "ZKR04001.DAT"), "K001aaa K003ccc K005eee ");
  // An entry here takes 12 bytes: the 4-byte key, the record number in six digits and two blanks.
  // K003 was record 3 and is now numbered 2, its place in the rebuilt file.
  EXPECT_EQ(read_file(directory / "ZKR04001.IDX"), "K001000001  K003000002  K005000003  ");
  EXPECT_FALSE(std::filesystem::exists(directory / "ZKR04001.TMP"));
  EXPECT_FALSE(std::filesystem::exists(directory / "ZKR04001.IDX.NEW"));
}

TEST(Rebuild, AllDeletedLeavesEmptyFiles) {
  TempDirectory directory;
  write_file(directory / "ZKR04001.DAT", FIVE_RECORDS);
  EXPECT_EQ(rebuild_without_deleted(
                directory / "ZKR04001.DAT", RECORD_LENGTH, directory / "ZKR04001.IDX", KEY_LENGTH,
                [](std::string_view) { return true; }, key_part),
            0u);
  EXPECT_EQ(read_file(directory / "ZKR04001.DAT"), "");
  EXPECT_EQ(read_file(directory / "ZKR04001.IDX"), "");
}

TEST(Rebuild, FailureMidwayLeavesDataAndIndexAsTheyWere) {
  struct Case {
    const char* what;
    std::string index_name;
    RecordKeyOf key_of;
  };
  int calls = 0;
  // The counter is captured by reference, so the copies held in the std::function objects all
  // count in the same variable and the loop can reset it. K002 is deleted and needs no key, so the
  // second call is the one for K003, when K001 has already been handled.
  const RecordKeyOf key_fails_at_third = [&calls](std::string_view record) {
    if (++calls == 2) throw PlatformError("key of a record", "cannot be formed");
    return key_part(record);
  };
  const Case cases[] = {
      {"the key of the third record fails", "ZKR04001.IDX", key_fails_at_third},
      {"the index directory is missing", "NO-SUCH-DIRECTORY/ZKR04001.IDX", key_part},
  };
  for (const Case& c : cases) {
    // A fresh directory for each case keeps the files of one from showing up in the checks of the
    // next.
    TempDirectory directory;
    write_file(directory / "ZKR04001.DAT", FIVE_RECORDS);
    write_file(directory / "ZKR04001.IDX", "the old index");
    calls = 0;
    EXPECT_THROW(rebuild_without_deleted(directory / "ZKR04001.DAT", RECORD_LENGTH, directory / c.index_name,
                                         KEY_LENGTH, marked_deleted, c.key_of),
                 PlatformError)
        << c.what;
    EXPECT_EQ(read_file(directory / "ZKR04001.DAT"), FIVE_RECORDS) << c.what;
    EXPECT_EQ(read_file(directory / "ZKR04001.IDX"), "the old index") << c.what;
    EXPECT_FALSE(std::filesystem::exists(directory / "ZKR04001.TMP")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(directory / "ZKR04001.IDX.NEW")) << c.what;
  }
}

TEST(Rebuild, RewritesKeptRecordsAndCommitsItsCompanionsWithThem) {
  TempDirectory directory;
  write_file(directory / "ZKR04001.DAT", FIVE_RECORDS);
  write_file(directory / "DLTFLAG.DAT", "old");
  ReplacementFile state(directory / "DLTFLAG.DAT", 3);
  // The new content stays pending here: the test never commits it itself, so "new" can reach
  // DLTFLAG.DAT only through the rebuild's commit.
  state.file().write(1, "new");
  const RecordRewrite upper_case = [](std::string_view record) {
    std::string out(record);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF. Changing bytes in place keeps the length at 8, as a rewrite must.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
  };
  EXPECT_EQ(rebuild_without_deleted(directory / "ZKR04001.DAT", RECORD_LENGTH, directory / "ZKR04001.IDX", KEY_LENGTH,
                                    marked_deleted, key_part, {upper_case, {&state}}),
            3u);
  EXPECT_EQ(read_file(directory / "ZKR04001.DAT"), "K001AAA K003CCC K005EEE ");
  EXPECT_EQ(read_file(directory / "ZKR04001.IDX"), "K001000001  K003000002  K005000003  ");
  EXPECT_EQ(read_file(directory / "DLTFLAG.DAT"), "new");
}

TEST(Rebuild, ARewriteOfTheWrongLengthReplacesNothing) {
  TempDirectory directory;
  write_file(directory / "ZKR04001.DAT", FIVE_RECORDS);
  write_file(directory / "ZKR04001.IDX", "the old index");
  write_file(directory / "DLTFLAG.DAT", "old");
  {
    // The inner block ends the life of the replacement before the files are checked, as the
    // uncommitted companion remains its owner's to clean up.
    ReplacementFile state(directory / "DLTFLAG.DAT", 3);
    state.file().write(1, "new");
    EXPECT_THROW(rebuild_without_deleted(directory / "ZKR04001.DAT", RECORD_LENGTH, directory / "ZKR04001.IDX",
                                         KEY_LENGTH, marked_deleted, key_part,
                                         {[](std::string_view record) { return std::string(record) + "!"; }, {&state}}),
                 std::length_error);
  }
  EXPECT_EQ(read_file(directory / "ZKR04001.DAT"), FIVE_RECORDS);
  EXPECT_EQ(read_file(directory / "ZKR04001.IDX"), "the old index");
  EXPECT_EQ(read_file(directory / "DLTFLAG.DAT"), "old");
  EXPECT_FALSE(std::filesystem::exists(directory / "ZKR04001.TMP"));
  EXPECT_FALSE(std::filesystem::exists(directory / "DLTFLAG.DAT.NEW"));
}

// With the extension .TMP already in place, the work path equals the data path, and writing the
// work file would destroy the records being read. The second call gives the index that name as
// well; both must be refused before the data is touched.
TEST(Rebuild, RefusesADataFileThatIsItsOwnWorkFile) {
  TempDirectory directory;
  write_file(directory / "ZKR04001.TMP", FIVE_RECORDS);
  EXPECT_THROW(rebuild_without_deleted(directory / "ZKR04001.TMP", RECORD_LENGTH, directory / "ZKR04001.IDX",
                                       KEY_LENGTH, marked_deleted, key_part),
               std::invalid_argument);
  EXPECT_THROW(rebuild_without_deleted(directory / "ZKR04001.TMP", RECORD_LENGTH, directory / "ZKR04001.TMP",
                                       KEY_LENGTH, marked_deleted, key_part),
               std::invalid_argument);
  EXPECT_EQ(read_file(directory / "ZKR04001.TMP"), FIVE_RECORDS);
}

}  // namespace
}  // namespace firedesk
