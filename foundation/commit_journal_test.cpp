#include "foundation/commit_journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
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
  write_file(dir / "ZKR04001.DAT", "OLD!");
  write_file(dir / "ZKR04901.DAT", "GONE");
  ReplacementFile a(dir / "ZKR04001.DAT", 4);
  ReplacementFile b(dir / "ZKR04002.DAT", 4);
  a.file().write(1, "NEWA");
  b.file().write(1, "NEWB");
  FileCommit commit(dir.path(), "test step");
  commit.replace(a);
  commit.replace(b);
  commit.remove("ZKR04901.DAT");
  commit.remove("ZKR06504.IDX");
  commit.commit();
  EXPECT_EQ(snapshot(dir.path()), (DirectorySnapshot{{"ZKR04001.DAT", "NEWA"}, {"ZKR04002.DAT", "NEWB"}}));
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
    write_file(dir / "ZKR06401.DAT", std::string(test.size, 'o'));
    std::optional<ReplacementFile> replacement;
    FileCommit commit(dir.path(), "test step");
    if (test.removed) {
      commit.remove("ZKR06401.DAT");
    } else {
      replacement.emplace(dir / "ZKR06401.DAT", 4);
      replacement->file().write(1, "NEW!");
      commit.replace(*replacement);
    }
    commit.commit();
    wait_for_background_closes();
    const DirectorySnapshot expected = test.removed ? DirectorySnapshot{} : DirectorySnapshot{{"ZKR06401.DAT", "NEW!"}};
    EXPECT_EQ(snapshot(dir.path()), expected) << test.what;
    EXPECT_EQ(removed_files_held_open(std::filesystem::canonical(dir.path())), 0u) << test.what;
  }
}

TEST(FileCommit, RenamesAFileOverAnotherAndRefusesOneThatIsMissing) {
  TempDirectory dir;
  write_file(dir / "ZKR06501.DAT", "NEXT");
  write_file(dir / "ZKR04001.DAT", "WORK");
  {
    FileCommit commit(dir.path(), "test step");
    commit.rename("ZKR06501.DAT", "ZKR04001.DAT");
    commit.rename("ZKR06502.DAT", "ZKR04002.DAT");
    EXPECT_THROW(commit.commit(), PlatformError);
  }
  EXPECT_EQ(snapshot(dir.path()), (DirectorySnapshot{{"ZKR06501.DAT", "NEXT"}, {"ZKR04001.DAT", "WORK"}}));
  FileCommit commit(dir.path(), "test step");
  commit.rename("ZKR06501.DAT", "ZKR04001.DAT");
  EXPECT_THROW(commit.rename("ZKR06501.DAT", "../ZKR04001.DAT"), std::invalid_argument);
  commit.commit();
  EXPECT_EQ(snapshot(dir.path()), (DirectorySnapshot{{"ZKR04001.DAT", "NEXT"}}));
}

TEST(FileCommit, AFailureBeforeTheJournalChangesNoFile) {
  TempDirectory dir;
  write_file(dir / "ZKR06401.DAT", "OLD!");
  // The journal cannot be written where a directory stands in its way.
  std::filesystem::create_directory(dir / "COMMIT.JNL.NEW");
  {
    ReplacementFile a(dir / "ZKR06401.DAT", 4);
    a.file().write(1, "NEWA");
    FileCommit commit(dir.path(), "test step");
    commit.replace(a);
    commit.remove("ZKR06401.DAT");
    EXPECT_THROW(commit.commit(), PlatformError);
  }
  std::filesystem::remove(dir / "COMMIT.JNL.NEW");
  EXPECT_EQ(snapshot(dir.path()), (DirectorySnapshot{{"ZKR06401.DAT", "OLD!"}}));
}

TEST(FileCommit, RefusesAFileOutsideTheDataDirectory) {
  TempDirectory dir;
  std::filesystem::create_directory(dir / "drives");
  ReplacementFile elsewhere(dir / "drives" / "ZKR04001.DAT", 4);
  FileCommit commit(dir.path(), "test step");
  EXPECT_THROW(commit.replace(elsewhere), std::invalid_argument);
  EXPECT_THROW(commit.remove("../ZKR04001.DAT"), std::invalid_argument);
}

// The directory a kill left after the journal was in place and `renamed`
// of its two renames were made.
void leave_interrupted_commit(const TempDirectory& dir, int renamed) {
  write_file(dir / "ZKR04001.DAT", renamed >= 1 ? "NEWA" : "OLDA");
  if (renamed < 1) write_file(dir / "ZKR04001.DAT.NEW", "NEWA");
  if (renamed >= 2) write_file(dir / "ZKR04002.DAT", "NEWB");
  if (renamed < 2) write_file(dir / "ZKR04002.DAT.NEW", "NEWB");
  write_file(dir / "ZKR04901.DAT", "GONE");
  write_file(dir / "COMMIT.JNL",
             "FIREDESK COMMIT JOURNAL\nSTEP sample: a month of incidents\nRENAME ZKR04001.DAT.NEW ZKR04001.DAT\n"
             "RENAME ZKR04002.DAT.NEW ZKR04002.DAT\nREMOVE ZKR04901.DAT\nEND 3\n");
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
    EXPECT_EQ(snapshot(dir.path()), (DirectorySnapshot{{"ZKR04001.DAT", "NEWA"}, {"ZKR04002.DAT", "NEWB"}}));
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
      "FIREDESK COMMIT JOURNAL\nRENAME ZKR04001.DAT.NEW ZKR04001.DAT\nEND 1\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nRENAME ZKR04001.DAT.NEW ZKR04001.DAT\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nRENAME ZKR04001.DAT.NEW ZKR04001.DAT\nEND 2\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nRENAME ZKR04001.DAT.NEW ../ZKR04001.DAT\nEND 1\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nREMOVE /etc/passwd\nEND 1\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nREMOVE ..\nEND 1\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nMOVE ZKR04001.DAT.NEW ZKR04001.DAT\nEND 1\n",
      "FIREDESK COMMIT JOURNAL\nSTEP s\nEND 0\nREMOVE ZKR04001.DAT\n",
  };
  for (const char* journal : journals) {
    SCOPED_TRACE(journal);
    TempDirectory dir;
    write_file(dir / "ZKR04001.DAT", "OLDA");
    write_file(dir / "ZKR04001.DAT.NEW", "NEWA");
    write_file(dir / "COMMIT.JNL", journal);
    const DirectorySnapshot before = snapshot(dir.path());
    EXPECT_THROW(finish_interrupted_commit(dir.path()), PlatformError);
    EXPECT_EQ(snapshot(dir.path()), before);
  }
}

TEST(FinishInterruptedCommit, AJournalWhoseFilesAreGoneIsReportedAndKept) {
  TempDirectory dir;
  write_file(dir / "COMMIT.JNL", "FIREDESK COMMIT JOURNAL\nSTEP s\nRENAME ZKR04001.DAT.NEW ZKR04001.DAT\nEND 1\n");
  EXPECT_THROW(finish_interrupted_commit(dir.path()), PlatformError);
  EXPECT_TRUE(std::filesystem::exists(dir / "COMMIT.JNL"));
}

// Every entry of a directory: a regular file with its bytes, anything else
// by its kind, so that a FIFO is never opened.
DirectorySnapshot entries_of(const std::filesystem::path& directory) {
  DirectorySnapshot entries;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    const std::filesystem::file_type type = std::filesystem::symlink_status(entry.path()).type();
    if (type == std::filesystem::file_type::regular) {
      entries[name] = read_file(entry.path());
    } else {
      entries[name] = type == std::filesystem::file_type::directory ? "<directory>" : "<not a regular file>";
    }
  }
  return entries;
}

std::string message_of(const std::function<void()>& step) {
  try {
    step();
  } catch (const PlatformError& error) {
    return error.what();
  }
  return "no error";
}

// A journal of one operation, over a directory of the suite's files, a
// department's own file and temporaries of each kind.
TEST(FinishInterruptedCommit, CarriesOutOnlyWhatTheSuiteCommits) {
  struct Case {
    std::string line;
    std::string refusal;  // empty: carried out
  };
  const Case cases[] = {
      {"RENAME ZKR04001.DAT.NEW ZKR04001.DAT", ""},
      {"RENAME zkr04002.idx.new zkr04002.idx", ""},
      {"RENAME ZKR04001.TMP ZKR04001.DAT", ""},
      {"RENAME ZKR06501.DAT ZKR04001.DAT", ""},
      {"REMOVE ZKR04901.DAT", ""},
      {"REMOVE zkr06401.idx", ""},
      {"RENAME FDMAST.DAT EOD04.DAT", "renames FDMAST.DAT onto EOD04.DAT, which no step of the suite does"},
      {"RENAME ZKR04001.DAT.NEW ZKR04002.DAT", "which no step of the suite does"},
      {"RENAME ZKR06501.DAT ZKR04002.DAT", "which no step of the suite does"},
      {"RENAME ZKR06501.IDX ZKR04001.DAT", "which no step of the suite does"},
      {"RENAME ZKR04001.TMP ZKR04002.DAT", "which no step of the suite does"},
      {"RENAME letter.doc.new letter.doc", "which no step of the suite does"},
      {"RENAME COMMIT.JNL.NEW COMMIT.JNL", "which no step of the suite does"},
      {"REMOVE letter.doc", "removes letter.doc, which no step of the suite does"},
      {"REMOVE ZKR04001.DAT", "removes ZKR04001.DAT, which no step of the suite does"},
      {"REMOVE EOD04.DAT", "which no step of the suite does"},
      {"REMOVE ZKR04001.DAT.NEW", "which no step of the suite does"},
      {"REMOVE COMMIT.JNL", "which no step of the suite does"},
      {"REMOVE ZKR04001.BUP", "which no step of the suite does"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TempDirectory dir;
    for (const char* name :
         {"FDMAST.DAT", "EOD04.DAT", "ZKR04001.DAT", "ZKR04001.DAT.NEW", "ZKR04001.TMP", "ZKR06501.DAT", "ZKR06501.IDX",
          "zkr04002.idx", "zkr04002.idx.new", "letter.doc", "letter.doc.new", "ZKR04901.DAT"}) {
      write_file(dir / name, name);
    }
    write_file(dir / "COMMIT.JNL", "FIREDESK COMMIT JOURNAL\nSTEP s\n" + c.line + "\nEND 1\n");
    const DirectorySnapshot before = snapshot(dir.path());
    if (c.refusal.empty()) {
      EXPECT_TRUE(finish_interrupted_commit(dir.path()).has_value());
      EXPECT_FALSE(std::filesystem::exists(dir / "COMMIT.JNL"));
      EXPECT_EQ(read_file(dir / "letter.doc.new"), "letter.doc.new");
    } else {
      const std::string message = message_of([&] { finish_interrupted_commit(dir.path()); });
      EXPECT_NE(message.find("line 3 "), std::string::npos) << message;
      EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
      EXPECT_NE(message.find("COMMIT.JNL"), std::string::npos) << message;
      EXPECT_EQ(snapshot(dir.path()), before);
    }
  }
}

// What stands in the way of one of a commit's operations, found before the
// journal is written: nothing is changed, and the error names the file.
TEST(FileCommit, ChecksEveryRenameAndRemovalBeforeItChangesAnything) {
  struct Case {
    std::string what;
    std::string name;  // where the obstacle stands
    std::function<void(const std::filesystem::path&)> make;
    std::string why;
  };
  const auto directory = [](const std::filesystem::path& path) {
    std::filesystem::create_directories(path / "in the way");
  };
  const auto fifo = [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); };
  const auto symlink = [](const std::filesystem::path& path) { std::filesystem::create_symlink("elsewhere", path); };
  const auto missing = [](const std::filesystem::path& path) { std::filesystem::remove(path); };
  const Case cases[] = {
      {"a directory under a replaced file", "ZKR04002.DAT", directory, "is a directory, not a regular file"},
      {"a directory under a renamed-over file", "ZKR04001.DAT", directory, "is a directory, not a regular file"},
      {"a directory under a carried file", "ZKR06501.DAT", directory, "is a directory, not a regular file"},
      {"a FIFO under a carried file", "ZKR06501.DAT", fifo, "is a FIFO, not a regular file"},
      {"a symbolic link under a carried file", "ZKR06501.DAT", symlink, "is a symbolic link, not a regular file"},
      {"the carried file missing", "ZKR06501.DAT", missing, "is missing"},
      {"a directory under a removed file", "ZKR04901.DAT", directory, "is a directory, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    write_file(dir / "ZKR04001.DAT", "month");
    write_file(dir / "ZKR04002.DAT", "old casualties");
    write_file(dir / "ZKR06501.DAT", "carried");
    write_file(dir / "ZKR04901.DAT", "lines");
    std::filesystem::remove(dir / c.name);
    c.make(dir / c.name);
    const DirectorySnapshot before = entries_of(dir.path());
    std::string message;
    {
      ReplacementFile casualties(dir / "ZKR04002.DAT", 3);
      casualties.file().write(1, "new");
      FileCommit commit(dir.path(), "test step");
      commit.replace(casualties);
      commit.rename("ZKR06501.DAT", "ZKR04001.DAT");
      commit.remove("ZKR04901.DAT");
      message = message_of([&] { commit.commit(); });
    }
    EXPECT_NE(message.find((dir / c.name).string() + " " + c.why + "; no file was changed"), std::string::npos)
        << message;
    EXPECT_EQ(entries_of(dir.path()), before);
  }
}

// The kill came after the journal was in place; since then something stands
// in the way of an operation not yet made. The roll-forward makes none of
// them, keeps the journal for a later start, and names the file.
TEST(FinishInterruptedCommit, ChecksEveryOperationBeforeRollingForward) {
  const char* const obstacles[] = {"ZKR04002.DAT", "ZKR06503.DAT", "ZKR04901.DAT"};
  for (const char* obstacle : obstacles) {
    SCOPED_TRACE(obstacle);
    TempDirectory dir;
    write_file(dir / "ZKR04001.DAT", "old month");
    write_file(dir / "ZKR04001.DAT.NEW", "new month");
    write_file(dir / "ZKR04002.DAT.NEW", "new casualties");
    write_file(dir / "ZKR06503.DAT", "carried");
    write_file(dir / "COMMIT.JNL",
               "FIREDESK COMMIT JOURNAL\nSTEP s\nRENAME ZKR04001.DAT.NEW ZKR04001.DAT\n"
               "RENAME ZKR04002.DAT.NEW ZKR04002.DAT\nRENAME ZKR06503.DAT ZKR04003.DAT\n"
               "REMOVE ZKR04901.DAT\nEND 4\n");
    std::filesystem::remove(dir / obstacle);
    std::filesystem::create_directories(dir / obstacle / "in the way");
    const DirectorySnapshot before = entries_of(dir.path());
    const std::string message = message_of([&] { finish_interrupted_commit(dir.path()); });
    EXPECT_NE(message.find("cannot finish the step interrupted in " + (dir / "COMMIT.JNL").string()), std::string::npos)
        << message;
    EXPECT_NE(message.find((dir / obstacle).string() + " is a directory, not a regular file; no file was changed"),
              std::string::npos)
        << message;
    EXPECT_EQ(entries_of(dir.path()), before);
  }
}

// Only the suite's own temporaries go: a memory stick in a drive holds the
// department's files too.
TEST(FinishInterruptedCommit, RemovesOnlyTheSuitesOwnTemporaries) {
  TempDirectory dir;
  for (const char* name : {"hsty4001.dat", "HSTY4001.TMP", "ZKR04002.TMP", "FDMAST.DAT.NEW", "ZKSORTK.DAT.NEW",
                           "letter.doc.new", "NOTES.DAT.NEW", "12345MAR.TRN.NEW"}) {
    write_file(dir / name, name);
  }
  finish_interrupted_commit(dir.path());
  // ZKR04002.TMP without its data file may hold the only copy of the
  // records; a transfer file is never written in the data directory.
  EXPECT_EQ(snapshot(dir.path()), (DirectorySnapshot{{"hsty4001.dat", "hsty4001.dat"},
                                                     {"ZKR04002.TMP", "ZKR04002.TMP"},
                                                     {"letter.doc.new", "letter.doc.new"},
                                                     {"NOTES.DAT.NEW", "NOTES.DAT.NEW"},
                                                     {"12345MAR.TRN.NEW", "12345MAR.TRN.NEW"}}));

  TempDirectory drive;
  for (const char* name : {"12345MAR.TRN.NEW", "ZKR04001.BUP.NEW", "hst04001.idx.new", "EODH04.DAT.NEW",
                           "letter.doc.new", "ZKR04001.TMP", "ZKR04001.DAT.NEW", "REPORT.TRN.NEW"}) {
    write_file(drive / name, name);
  }
  remove_leftover_replacements(drive.path());
  EXPECT_EQ(snapshot(drive.path()), (DirectorySnapshot{{"letter.doc.new", "letter.doc.new"},
                                                       {"ZKR04001.TMP", "ZKR04001.TMP"},
                                                       {"ZKR04001.DAT.NEW", "ZKR04001.DAT.NEW"},
                                                       {"REPORT.TRN.NEW", "REPORT.TRN.NEW"}}));
}

}  // namespace
}  // namespace firedesk
