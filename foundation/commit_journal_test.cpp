#include "foundation/commit_journal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/background_close.h"
#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::DirectorySnapshot;
using testing::read_file;
using testing::snapshot;
using testing::TempDirectory;
using testing::write_file;

TEST(FileCommit, ReplacesAndRemovesEveryFileAndLeavesNoJournal) {
  TempDirectory dir;
  write_file(dir / "A.DAT", "OLD!");
  write_file(dir / "GONE.DAT", "GONE");
  ReplacementFile a(dir / "A.DAT", 4);
  ReplacementFile b(dir / "B.DAT", 4);
  a.file().write(1, "NEWA");
  b.file().write(1, "NEWB");
  FileCommit commit(dir.path(), "test step");
  commit.replace(a);
  commit.replace(b);
  commit.remove("GONE.DAT");
  commit.remove("NEVER.DAT");
  commit.commit();
  EXPECT_EQ(snapshot(dir.path()), (DirectorySnapshot{{"A.DAT", "NEWA"}, {"B.DAT", "NEWB"}}));
}

// The descriptors of this process that name a file of `directory` removed
// since it was opened.
std::size_t removed_files_held_open(const std::filesystem::path& directory) {
  std::size_t held = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    char target[4096];
    const ssize_t length = ::readlink(entry.path().c_str(), target, sizeof target - 1);
    if (length <= 0) continue;
    const std::string name(target, static_cast<std::size_t>(length));
    if (name.starts_with(directory.string() + "/") && name.ends_with(" (deleted)")) ++held;
  }
  return held;
}

TEST(FileCommit, LeavesNoRemovedOrReplacedFileOpenWhateverItsSize) {
  struct Case {
    std::string what;
    std::size_t size;
    bool removed;  // else replaced
  };
  const Case cases[] = {
      {"a large file removed", 3u << 20, true},
      {"a large file replaced", 3u << 20, false},
      {"a small file removed", 100, true},
      {"a small file replaced", 100, false},
  };
  for (const Case& test : cases) {
    TempDirectory dir;
    write_file(dir / "OLD.DAT", std::string(test.size, 'o'));
    std::optional<ReplacementFile> replacement;
    FileCommit commit(dir.path(), "test step");
    if (test.removed) {
      commit.remove("OLD.DAT");
    } else {
      replacement.emplace(dir / "OLD.DAT", 4);
      replacement->file().write(1, "NEW!");
      commit.replace(*replacement);
    }
    commit.commit();
    wait_for_background_closes();
    const DirectorySnapshot expected = test.removed ? DirectorySnapshot{} : DirectorySnapshot{{"OLD.DAT", "NEW!"}};
    EXPECT_EQ(snapshot(dir.path()), expected) << test.what;
    EXPECT_EQ(removed_files_held_open(std::filesystem::canonical(dir.path())), 0u) << test.what;
  }
}

TEST(FileCommit, RenamesAFileOverAnotherAndRefusesOneThatIsMissing) {
  TempDirectory dir;
  write_file(dir / "NEXT.DAT", "NEXT");
  write_file(dir / "WORK.DAT", "WORK");
  {
    FileCommit commit(dir.path(), "test step");
    commit.rename("NEXT.DAT", "WORK.DAT");
    commit.rename("MISSING.DAT", "OTHER.DAT");
    EXPECT_THROW(commit.commit(), PlatformError);
  }
  EXPECT_EQ(snapshot(dir.path()), (DirectorySnapshot{{"NEXT.DAT", "NEXT"}, {"WORK.DAT", "WORK"}}));
  FileCommit commit(dir.path(), "test step");
  commit.rename("NEXT.DAT", "WORK.DAT");
  EXPECT_THROW(commit.rename("NEXT.DAT", "../WORK.DAT"), std::invalid_argument);
  commit.commit();
  EXPECT_EQ(snapshot(dir.path()), (DirectorySnapshot{{"WORK.DAT", "NEXT"}}));
}

TEST(FileCommit, AFailureBeforeTheJournalChangesNoFile) {
  TempDirectory dir;
  write_file(dir / "A.DAT", "OLD!");
  // The journal cannot be written where a directory stands in its way.
  std::filesystem::create_directory(dir / "COMMIT.JNL.NEW");
  {
    ReplacementFile a(dir / "A.DAT", 4);
    a.file().write(1, "NEWA");
    FileCommit commit(dir.path(), "test step");
    commit.replace(a);
    commit.remove("A.DAT");
    EXPECT_THROW(commit.commit(), PlatformError);
  }
  std::filesystem::remove(dir / "COMMIT.JNL.NEW");
  EXPECT_EQ(snapshot(dir.path()), (DirectorySnapshot{{"A.DAT", "OLD!"}}));
}

TEST(FileCommit, RefusesAFileOutsideTheDataDirectory) {
  TempDirectory dir;
  std::filesystem::create_directory(dir / "drives");
  ReplacementFile elsewhere(dir / "drives" / "A.DAT", 4);
  FileCommit commit(dir.path(), "test step");
  EXPECT_THROW(commit.replace(elsewhere), std::invalid_argument);
  EXPECT_THROW(commit.remove("../A.DAT"), std::invalid_argument);
}

// The directory a kill left after the journal was in place and `renamed`
// of its two renames were made.
void leave_interrupted_commit(const TempDirectory& dir, int renamed) {
  write_file(dir / "A.DAT", renamed >= 1 ? "NEWA" : "OLDA");
  if (renamed < 1) write_file(dir / "A.DAT.NEW", "NEWA");
  if (renamed >= 2) write_file(dir / "B.DAT", "NEWB");
  if (renamed < 2) write_file(dir / "B.DAT.NEW", "NEWB");
  write_file(dir / "GONE.DAT", "GONE");
  write_file(dir / "COMMIT.JNL",
             "FIREDESK COMMIT JOURNAL\nSTEP sample: a month of incidents\nRENAME A.DAT.NEW A.DAT\n"
             "RENAME B.DAT.NEW B.DAT\nREMOVE GONE.DAT\nEND 3\n");
}

TEST(FinishInterruptedCommit, RollsTheJournalForwardWhereverTheKillCame) {
  for (int renamed = 0; renamed <= 2; ++renamed) {
    SCOPED_TRACE(renamed);
    TempDirectory dir;
    leave_interrupted_commit(dir, renamed);
    const std::optional<InterruptedCommit> finished = finish_interrupted_commit(dir.path());
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->step, "sample: a month of incidents");
    EXPECT_EQ(finished->files_changed, 3u);
    EXPECT_EQ(snapshot(dir.path()), (DirectorySnapshot{{"A.DAT", "NEWA"}, {"B.DAT", "NEWB"}}));
    EXPECT_FALSE(finish_interrupted_commit(dir.path()).has_value());
  }
}

TEST(FinishInterruptedCommit, RemovesTheTemporariesOfAStepThatNeverReachedItsJournal) {
  TempDirectory dir;
  write_file(dir / "ZKR04001.DAT", "DATA");
  write_file(dir / "ZKR04001.DAT.NEW", "HALF");
  write_file(dir / "ZKR04001.TMP", "WORK");
  write_file(dir / "COMMIT.JNL.NEW", "FIREDESK COMMIT");
  write_file(dir / "zkr04002.idx.new", "HALF");
  write_file(dir / "NOTES.TMP", "a file of the department's own");
  write_file(dir / "LETTER.NEW", "a file of the department's own");
  EXPECT_FALSE(finish_interrupted_commit(dir.path()).has_value());
  EXPECT_EQ(snapshot(dir.path()), (DirectorySnapshot{{"ZKR04001.DAT", "DATA"},
                                                     {"NOTES.TMP", "a file of the department's own"},
                                                     {"LETTER.NEW", "a file of the department's own"}}));
}

TEST(FinishInterruptedCommit, ADamagedJournalChangesNothing) {
  const char* const journals[] = {
      "",
      "NOT A JOURNAL\n",
      "FIREDESK COMMIT JOURNAL\nRENAME A.DAT.NEW A.DAT\nEND 1\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nRENAME A.DAT.NEW A.DAT\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nRENAME A.DAT.NEW A.DAT\nEND 2\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nRENAME A.DAT.NEW ../A.DAT\nEND 1\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nREMOVE /etc/passwd\nEND 1\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nREMOVE ..\nEND 1\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nMOVE A.DAT.NEW A.DAT\nEND 1\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nEND 0\nREMOVE A.DAT\n",
  };
  for (const char* journal : journals) {
    SCOPED_TRACE(journal);
    TempDirectory dir;
    write_file(dir / "A.DAT", "OLDA");
    write_file(dir / "A.DAT.NEW", "NEWA");
    write_file(dir / "COMMIT.JNL", journal);
    const DirectorySnapshot before = snapshot(dir.path());
    EXPECT_THROW(finish_interrupted_commit(dir.path()), PlatformError);
    EXPECT_EQ(snapshot(dir.path()), before);
  }
}

TEST(FinishInterruptedCommit, AJournalWhoseFilesAreGoneIsReportedAndKept) {
  TempDirectory dir;
  write_file(dir / "COMMIT.JNL", "FIREDESK COMMIT JOURNAL\nSTEP s\nRENAME A.DAT.NEW A.DAT\nEND 1\n");
  EXPECT_THROW(finish_interrupted_commit(dir.path()), PlatformError);
  EXPECT_TRUE(std::filesystem::exists(dir / "COMMIT.JNL"));
}

}  // namespace
}  // namespace firedesk
