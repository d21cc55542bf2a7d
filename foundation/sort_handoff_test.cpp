#include "foundation/sort_handoff.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "foundation/platform_error.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::SmallDisk;
using testing::TempDirectory;
using testing::write_file;

const SortHandoffRecord CALLLIST_REQUEST{"CALLLIST", '0', "ZKR04001.RDX", 18};

TEST(SortHandoff, EncodesEveryByteOfTheRecord) {
  std::string expected = "CALLLIST  0ZKR04001.RDX  ";
  expected += std::string("\x00\x00\x10\x85", 4);
  expected += std::string(21, ' ');
  EXPECT_EQ(encode_sort_handoff(CALLLIST_REQUEST), expected);

  // Texts too long for their fields are cut; an empty name is all blanks.
  std::string cut = encode_sort_handoff({"ABCDEFGHIJKL", 'X', "ABCDEFGHIJKLMNOPQ", 0});
  EXPECT_EQ(cut.substr(0, 25), "ABCDEFGHIJXABCDEFGHIJKLMN");
  EXPECT_EQ(cut.substr(25, 4), std::string(4, '\0'));
  EXPECT_EQ(encode_sort_handoff({"TOOLMENU", ' ', "", 19}).substr(0, 29),
            std::string("TOOLMENU   ") + std::string(14, ' ') + std::string("\x00\x00\x18\x85", 4));
}

TEST(SortHandoff, DecodesWhatItEncodes) {
  const SortHandoffRecord cases[] = {
      CALLLIST_REQUEST,
      {"XXXXXXXX", 'X', "XXXXXXXX", 0},
      {"TOOLMENU", ' ', "", 19},
      {"DELREPRT", '4', "ZKR04004.IDX", 19},
      {"TOOLMENU", '3', "ZKR04901.RDX", 23},
  };
  for (const SortHandoffRecord& record : cases) {
    EXPECT_EQ(decode_sort_handoff(encode_sort_handoff(record)), record) << record.next_program;
  }
  EXPECT_THROW(decode_sort_handoff(std::string(49, ' ')), std::invalid_argument);
}

TEST(SortHandoff, MissingFileIsAFreshStartAndCreatesNothing) {
  TempDirectory directory;
  EXPECT_EQ(read_sort_handoff(directory.path()), std::nullopt);
  EXPECT_EQ(peek_sort_handoff(directory.path()), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(directory / "ZKSORTK.DAT"));
}

TEST(SortHandoff, EmptyOrShortFileIsAFreshStartAndIsDeleted) {
  for (std::string contents : {std::string(), std::string(49, 'A')}) {
    TempDirectory directory;
    write_file(directory / "ZKSORTK.DAT", contents);
    EXPECT_EQ(peek_sort_handoff(directory.path()), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(directory / "ZKSORTK.DAT")) << "peeking leaves the file";
    EXPECT_EQ(read_sort_handoff(directory.path()), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(directory / "ZKSORTK.DAT")) << contents.size() << " bytes";
  }
}

TEST(SortHandoff, LeftoverRecordIsReturnedOnceAndTheFileGoes) {
  TempDirectory directory;
  write_sort_handoff(directory.path(), CALLLIST_REQUEST);
  EXPECT_EQ(read_file(directory / "ZKSORTK.DAT"), encode_sort_handoff(CALLLIST_REQUEST));
  EXPECT_EQ(peek_sort_handoff(directory.path()), CALLLIST_REQUEST);
  EXPECT_TRUE(std::filesystem::exists(directory / "ZKSORTK.DAT"));
  EXPECT_EQ(read_sort_handoff(directory.path()), CALLLIST_REQUEST);
  EXPECT_FALSE(std::filesystem::exists(directory / "ZKSORTK.DAT"));
  EXPECT_EQ(read_sort_handoff(directory.path()), std::nullopt);
}

TEST(SortHandoff, WritingReplacesAFileLeftFromEarlier) {
  TempDirectory directory;
  // A longer file of an older run: the new file is the one record alone.
  write_file(directory / "ZKSORTK.DAT", std::string(120, 'Z'));
  const SortHandoffRecord menu{"TOOLMENU", '1', "TOOLMENU", 0};
  write_sort_handoff(directory.path(), menu);
  EXPECT_EQ(read_file(directory / "ZKSORTK.DAT"), encode_sort_handoff(menu));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1) << "no temporary file is left";
  EXPECT_EQ(read_sort_handoff(directory.path()), menu);
}

TEST(SortHandoff, APreparedRecordTakesItsPlaceOnlyWhenCommitted) {
  TempDirectory directory;
  write_file(directory / "ZKSORTK.DAT", encode_sort_handoff(CALLLIST_REQUEST));
  const SortHandoffRecord menu{"TOOLMENU", '2', "TOOLMENU", 0};
  { ReplacementFile abandoned = prepare_sort_handoff(directory.path(), menu); }
  EXPECT_EQ(testing::snapshot(directory.path()),
            (testing::DirectorySnapshot{{"ZKSORTK.DAT", encode_sort_handoff(CALLLIST_REQUEST)}}));
  ReplacementFile prepared = prepare_sort_handoff(directory.path(), menu);
  EXPECT_EQ(read_file(directory / "ZKSORTK.DAT"), encode_sort_handoff(CALLLIST_REQUEST));
  prepared.commit();
  EXPECT_EQ(testing::snapshot(directory.path()),
            (testing::DirectorySnapshot{{"ZKSORTK.DAT", encode_sort_handoff(menu)}}));
}

TEST(SortHandoff, AFullDiskIsNamedAndLeavesTheFileAsItWas) {
  SmallDisk disk(64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
  write_file(disk / "ZKSORTK.DAT", encode_sort_handoff(CALLLIST_REQUEST));
  disk.fill();
  const testing::DirectorySnapshot before = testing::snapshot(disk.path());
  try {
    write_sort_handoff(disk.path(), {"TOOLMENU", '2', "TOOLMENU", 0});
    ADD_FAILURE() << "the hand-off was written on a full disk";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
  }
  EXPECT_EQ(testing::snapshot(disk.path()), before);
}

TEST(SortHandoff, UnwritableDirectoryIsAPlatformError) {
  TempDirectory directory;
  EXPECT_THROW(write_sort_handoff(directory / "NO-SUCH-DIRECTORY", CALLLIST_REQUEST), PlatformError);
}

}  // namespace
}  // namespace firedesk
