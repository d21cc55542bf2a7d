/*
 * Checks record numbering, creation, moving and error reporting of RecordFile, and the helpers
 * that copy, rename and delete files. The tests work on real files, since much of what they pin
 * down is how system errors come out as PlatformError messages. Full-disk behaviour needs a small
 * mounted disk; where that cannot be had, the test is skipped from that point on, after its other
 * checks have run.
 */
#include "foundation/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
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

// Returns the text of the PlatformError that the action throws. An exception of another type
// passes through and fails the test. When nothing is thrown, the failure is recorded without
// ending the test, so the caller's checks still run.
std::string message_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const PlatformError& error) {
    return error.what();
  }
  ADD_FAILURE() << "no PlatformError";
  return "";
}

// 1000 / 450 gives two records and 100 bytes over. Reading record 3 gets those 100 bytes and then
// the end of the file, so the partly filled local buffer is dropped and the caller's string stays
// as it was. Only reads that deliver a record count in reads(), hence 2 after four calls.
TEST(RecordFile, CountsWholeRecordsAndNeverReadsThePartialTail) {
  TempDirectory directory;
  std::string bytes(1000, 'x');
  bytes.replace(0, 450, std::string(450, 'a'));
  bytes.replace(450, 450, std::string(450, 'b'));
  write_file(directory / "DATA.DAT", bytes);

  RecordFile file(directory / "DATA.DAT", 450);
  EXPECT_EQ(file.record_count(), 2u);
  std::string record;
  ASSERT_EQ(file.read(2, record), RecordStatus::ok);
  EXPECT_EQ(record, std::string(450, 'b'));
  ASSERT_EQ(file.read(1, record), RecordStatus::ok);
  EXPECT_EQ(record, std::string(450, 'a'));
  EXPECT_EQ(file.read(3, record), RecordStatus::beyond_end);
  EXPECT_EQ(record, std::string(450, 'a')) << "a read beyond the end leaves the record alone";
  EXPECT_EQ(file.read(1000, record), RecordStatus::beyond_end);
  EXPECT_EQ(file.reads(), 2u);
  EXPECT_EQ(static_cast<int>(RecordStatus::beyond_end), -1);
}

TEST(RecordFile, OpeningAMissingFileCreatesItEmpty) {
  TempDirectory directory;
  RecordFile file(directory / "NEW.DAT", 16);
  EXPECT_TRUE(std::filesystem::exists(directory / "NEW.DAT"));
  EXPECT_EQ(std::filesystem::file_size(directory / "NEW.DAT"), 0u);
  EXPECT_EQ(file.record_count(), 0u);
  std::string record;
  EXPECT_EQ(file.read(1, record), RecordStatus::beyond_end);
}

TEST(RecordFile, WritesInPlaceAppendsAndRefusesGaps) {
  TempDirectory directory;
  write_file(directory / "DATA.DAT", "AAAABBBBxx");  // two records and a partial tail
  RecordFile file(directory / "DATA.DAT", 4);
  // Two whole records are there, so number 3 is an append at byte 8, where the tail "xx" begins.
  file.write(3, "CCCC");  // the partial tail is overwritten by the appended record
  file.write(1, "aaaa");
  file.write(4, "DDDD");
  EXPECT_EQ(read_file(directory / "DATA.DAT"), "aaaaBBBBCCCCDDDD");
  EXPECT_EQ(file.record_count(), 4u);

  // With four records, 5 is the highest number that can be written; 6 would leave a gap. The two
  // calls with number 5 are refused for their length alone.
  EXPECT_THROW(file.write(6, "EEEE"), std::out_of_range);
  EXPECT_THROW(file.write(0, "EEEE"), std::out_of_range);
  EXPECT_THROW(file.write(5, "EEE"), std::invalid_argument);
  EXPECT_THROW(file.write(5, "EEEEE"), std::invalid_argument);
  std::string record;
  EXPECT_THROW(file.read(0, record), std::out_of_range);
  EXPECT_EQ(read_file(directory / "DATA.DAT"), "aaaaBBBBCCCCDDDD");

  // A second handle on the same file sees the writes of the first at once.
  RecordFile other(directory / "DATA.DAT", 4);
  // The count is worked out from the file's length at each call and not remembered, so the first
  // object finds 20 / 4 = 5 records without being told.
  other.write(5, "EEEE");
  EXPECT_EQ(file.record_count(), 5u);
  ASSERT_EQ(file.read(5, record), RecordStatus::ok);
  EXPECT_EQ(record, "EEEE");
  file.sync();
}

// The length is checked before the file system is touched. In create_empty this matters most,
// because the next step there deletes the existing file.
TEST(RecordFile, RecordLengthZeroIsAProgrammingError) {
  TempDirectory directory;
  EXPECT_THROW(RecordFile(directory / "DATA.DAT", 0), std::invalid_argument);
  EXPECT_THROW(RecordFile::create_empty(directory / "DATA.DAT", 0), std::invalid_argument);
}

TEST(RecordFile, MissingRequiredRecordNamesFileAndRecord) {
  TempDirectory directory;
  write_file(directory / "EOD04.DAT", "12345");
  RecordFile file(directory / "EOD04.DAT", 5);
  EXPECT_EQ(file.read_required(1), "12345");
  std::string message = message_of([&] { file.read_required(2); });
  // The record and the reason are looked for separately, so the test does not depend on how
  // PlatformError joins them.
  EXPECT_NE(message.find("record 2 of " + (directory / "EOD04.DAT").string()), std::string::npos) << message;
  EXPECT_NE(message.find("missing"), std::string::npos) << message;
}

TEST(RecordFile, SystemFailuresArePlatformErrorsNamingTheFile) {
  TempDirectory directory;
  // Opening creates a missing file but not a missing directory, so this fails even though
  // RecordFile normally creates what it opens.
  std::filesystem::path unreachable = directory / "NO-SUCH-DIRECTORY" / "DATA.DAT";
  std::string message = message_of([&] { RecordFile file(unreachable, 10); });
  EXPECT_NE(message.find(unreachable.string()), std::string::npos) << message;
  EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;

  SmallDisk disk(64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
  // Declared after disk, so it is destroyed first and its descriptor is closed before the disk
  // goes.
  RecordFile full(disk / "DATA.DAT", 1000);
  const std::string record(1000, 'r');
  std::uint32_t written = 0;
  message = message_of([&] {
    // Only the exception ends this loop. The number is raised before the write, so written names
    // the record that failed, which the message must name too. That write may first take part of
    // its 1000 bytes; it is carried on until the system gives the reason.
    for (;;) full.write(++written, record);
  });
  EXPECT_NE(message.find("cannot write record " + std::to_string(written) + " of " + (disk / "DATA.DAT").string()),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
}

// A wait on the FIFO would show as a test that hangs, not as a failed expectation. Both ways of
// opening are tried because one may create the file and the other may not.
TEST(RecordFile, RefusesAnythingButARegularFileWithoutWaiting) {
  TempDirectory directory;
  ASSERT_EQ(::mkfifo((directory / "FIFO.DAT").c_str(), 0600), 0);
  std::filesystem::create_directory(directory / "DIRECTORY.DAT");
  struct Case {
    std::filesystem::path path;
    std::string kind;
  };
  for (const Case& c : {Case{directory / "FIFO.DAT", "a FIFO"}, Case{directory / "DIRECTORY.DAT", "Is a directory"},
                        Case{"/dev/null", "a character device"}}) {
    if (!std::filesystem::exists(c.path)) continue;
    for (const auto& open : std::initializer_list<std::function<void()>>{
             [&] { RecordFile file(c.path, 10); }, [&] { RecordFile::open_existing(c.path, 10); }}) {
      const std::string message = message_of(open);
      EXPECT_NE(message.find("cannot open " + c.path.string()), std::string::npos) << message;
      EXPECT_NE(message.find(c.kind), std::string::npos) << message;
    }
  }
}

TEST(FileHelpers, CopyFileContentsCopiesEveryByte) {
  TempDirectory directory;
  std::string bytes;
  // Since 7 is odd, 256 steps in a row give all 256 byte values, zero and line ends among them.
  // The 200000 bytes exceed the 64 KiB copy buffer, so the copy takes four rounds: three full ones
  // and one of 3392 bytes.
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7);
  write_file(directory / "ZKR04003.DAT", bytes);
  write_file(directory / "ZKR04003.DAT.NEW", "left from earlier, and longer than nothing");
  write_file(directory / "EMPTY.DAT", "");
  copy_file_contents(directory / "ZKR04003.DAT", directory / "ZKR04003.DAT.NEW");
  // The first read already reports the end, so nothing is written, yet the target must exist
  // because it is opened before the loop.
  copy_file_contents(directory / "EMPTY.DAT", directory / "EMPTY.DAT.NEW");
  EXPECT_EQ(read_file(directory / "ZKR04003.DAT.NEW"), bytes);
  EXPECT_EQ(read_file(directory / "EMPTY.DAT.NEW"), "");
}

TEST(FileHelpers, CopyFileContentsFailingLeavesNoCopy) {
  TempDirectory directory;
  ASSERT_EQ(::mkfifo((directory / "FIFO.DAT").c_str(), 0600), 0);
  write_file(directory / "FIFO.DAT.NEW", "stale");
  // No writer is on the FIFO: a plain open for reading would wait for one.
  std::string message = message_of([&] { copy_file_contents(directory / "FIFO.DAT", directory / "FIFO.DAT.NEW"); });
  EXPECT_NE(message.find("cannot open " + (directory / "FIFO.DAT").string() + ": it is a FIFO"), std::string::npos)
      << message;
  // The source is refused before the target is ever opened, but the stale target goes all the
  // same: the clean-up in copy_file_contents covers every failure.
  EXPECT_FALSE(std::filesystem::exists(directory / "FIFO.DAT.NEW"));

  message = message_of([&] { copy_file_contents(directory / "MISSING.DAT", directory / "MISSING.DAT.NEW"); });
  EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(directory / "MISSING.DAT.NEW"));

  SmallDisk disk(64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
  // 200 KiB cannot fit on the 64 KiB disk, so the copy breaks off with part of the target written.
  // The source lies elsewhere, so only the writing side runs out of space.
  write_file(directory / "ZKR04001.DAT", std::string(200 * 1024, 'i'));
  message = message_of([&] { copy_file_contents(directory / "ZKR04001.DAT", disk / "ZKR04001.DAT.NEW"); });
  EXPECT_NE(message.find("cannot copy " + (directory / "ZKR04001.DAT").string()), std::string::npos) << message;
  EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(disk / "ZKR04001.DAT.NEW"));
}

// The old contents are 12 bytes, which would count as four records of 3 if they survived. The
// second call shows that having nothing to delete is no error.
TEST(RecordFile, CreateEmptyStartsAfresh) {
  TempDirectory directory;
  write_file(directory / "WORK.TMP", "old contents");
  RecordFile file = RecordFile::create_empty(directory / "WORK.TMP", 3);
  EXPECT_EQ(file.record_count(), 0u);
  EXPECT_EQ(std::filesystem::file_size(directory / "WORK.TMP"), 0u);
  RecordFile missing = RecordFile::create_empty(directory / "OTHER.TMP", 3);
  EXPECT_EQ(missing.record_count(), 0u);
}

TEST(RecordFile, MovedFileKeepsItsDescriptor) {
  TempDirectory directory;
  RecordFile first(directory / "DATA.DAT", 2);
  first.write(1, "ab");
  RecordFile second(std::move(first));
  second.write(2, "cd");
  RecordFile third(directory / "OTHER.DAT", 2);
  third = std::move(second);
  EXPECT_EQ(third.path(), directory / "DATA.DAT");
  EXPECT_EQ(third.read_required(2), "cd");
  EXPECT_EQ(read_file(directory / "DATA.DAT"), "abcd");
}

TEST(FileHelpers, RemoveRenameAndTheirFailures) {
  TempDirectory directory;
  EXPECT_NO_THROW(remove_file(directory / "MISSING.DAT"));
  write_file(directory / "A.DAT", "new");
  write_file(directory / "B.DAT", "old");
  rename_file(directory / "A.DAT", directory / "B.DAT");
  EXPECT_FALSE(std::filesystem::exists(directory / "A.DAT"));
  EXPECT_EQ(read_file(directory / "B.DAT"), "new");
  remove_file(directory / "B.DAT");
  EXPECT_FALSE(std::filesystem::exists(directory / "B.DAT"));

  std::filesystem::create_directory(directory / "SUB");
  // The deletion uses unlink, which does not remove directories. Only a missing file is passed
  // over in silence.
  std::string message = message_of([&] { remove_file(directory / "SUB"); });
  EXPECT_NE(message.find("cannot delete " + (directory / "SUB").string()), std::string::npos) << message;
  // A.DAT was renamed away above, so the source of this rename is missing.
  message = message_of([&] { rename_file(directory / "A.DAT", directory / "B.DAT"); });
  EXPECT_NE(message.find("cannot rename"), std::string::npos) << message;
}

TEST(RecordFile, OpenExistingCreatesNothing) {
  TempDirectory dir;
  EXPECT_THROW(RecordFile::open_existing(dir / "FDMAST.DAT", 120), PlatformError);
  EXPECT_FALSE(std::filesystem::exists(dir / "FDMAST.DAT"));
  write_file(dir / "FDMAST.DAT", std::string(120, 'M'));
  // The temporary RecordFile lives until the end of the statement, and read_required returns the
  // record by value, so the comparison does not depend on the open file.
  EXPECT_EQ(RecordFile::open_existing(dir / "FDMAST.DAT", 120).read_required(1), std::string(120, 'M'));
}

}  // namespace
}  // namespace firedesk
