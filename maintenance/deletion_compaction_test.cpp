#include "maintenance/deletion_compaction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "maintenance/delreprt_test_files.h"
#include "maintenance/report_deletion.h"

namespace firedesk {
namespace {

using namespace firedesk::testing;

TEST(DeletionCompaction, RestartPointsNameTheFileJustCompacted) {
  const struct {
    char point;
    std::optional<DeletedFile> file;
  } cases[] = {
      {'1', deleted_incidents},     {'2', deleted_civilian_casualties},
      {'3', deleted_comment_pages}, {'4', deleted_fire_service_casualties},
      {'0', std::nullopt},          {'5', std::nullopt},
      {'X', std::nullopt},          {' ', std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compaction_before(c.point), c.file) << c.point;
    if (c.file) {
      EXPECT_EQ(restart_point_after_compaction(*c.file), c.point);
    }
  }
  EXPECT_EQ(compaction_sort_request(deleted_incidents), (SortHandoffRecord{"DELREPRT", '1', "ZKR04001.IDX", 16}));
  EXPECT_EQ(compaction_sort_request(deleted_fire_service_casualties),
            (SortHandoffRecord{"DELREPRT", '4', "ZKR04004.IDX", 19}));
}

TEST(DeletionCompaction, DropsMarkedRecordsAndCommitsTheIndexWithItsSortRequestAndTheFlags) {
  TempDirectory directory;
  small_month().write(directory);
  delete_report(directory.path(), *find_current_report(directory.path(), make_report_number(2, 0)));
  const std::string counts = read_file(directory / "EOD04.DAT");
  write_file(directory / "ZKR04002.TMP", "left by an interrupted run");

  ReplacementFile flags = prepare_deletion_flags(directory.path(), DeletionFlags{{true, true, true, true}});
  compact_deleted_file(directory.path(), deleted_civilian_casualties, &flags);

  // Report 2's casualties and the one that came marked "D" are dropped.
  const std::vector<std::string> kept = {civilian_bytes(3, 1)};
  EXPECT_EQ(read_file(directory / "ZKR04002.DAT"), joined(kept));
  EXPECT_EQ(read_file(directory / "ZKR04002.IDX"), index_of(kept, 11));
  EXPECT_EQ(read_file(directory / "DLTFLAG.DAT"), " 1  1  1  1 \r\n");
  EXPECT_EQ(peek_sort_handoff(directory.path()), compaction_sort_request(deleted_civilian_casualties));
  EXPECT_EQ(read_file(directory / "EOD04.DAT"), counts);
  EXPECT_FALSE(std::filesystem::exists(directory / "ZKR04002.TMP"));
}

TEST(DeletionCompaction, KeptRecordsComeOutWithTheirDigitFieldsNormalised) {
  TempDirectory directory;
  TestMonth month = small_month();
  // Comment page digits left blank by data entry read as 0 and are written as 000.
  month.comments[2].replace(19, 3, "   ");
  month.write(directory);
  compact_deleted_file(directory.path(), deleted_comment_pages, nullptr);
  std::string expected = joined(month.comments);
  expected.replace(2 * 1430 + 19, 3, "000");
  EXPECT_EQ(read_file(directory / "ZKR04003.DAT"), expected);
  EXPECT_FALSE(std::filesystem::exists(directory / "DLTFLAG.DAT"));
}

TEST(DeletionCompaction, FindsTheFilesThatHoldAMarkedRecord) {
  TempDirectory directory;
  small_month().write(directory);
  EXPECT_EQ(find_marked_files(directory.path()), (DeletionFlags{{false, true, false, false}}));
  delete_report(directory.path(), *find_current_report(directory.path(), make_report_number(5, 0)));
  EXPECT_EQ(find_marked_files(directory.path()), (DeletionFlags{{true, true, true, false}}));
  std::filesystem::remove(directory / "ZKR04002.DAT");
  EXPECT_EQ(find_marked_files(directory.path()), (DeletionFlags{{true, false, true, false}}));
}

}  // namespace
}  // namespace firedesk
