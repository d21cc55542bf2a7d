#include "platform/zksort.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <random>

#include "foundation/platform_error.h"
#include "foundation/sort_handoff.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::write_file;

std::vector<std::string> records_of(const std::string& bytes, std::size_t length) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at < bytes.size(); at += length) records.push_back(bytes.substr(at, length));
  return records;
}

TEST(Zksort, SortsRecordsByTheirBytesOverTheWholeLength) {
  TempDirectory dir;
  std::mt19937 random(7);
  for (std::size_t length : {1u, 3u, 8u, 16u, 19u}) {
    std::string bytes;
    for (int i = 0; i < 500; ++i) {
      // Few distinct leading bytes, so that ties are decided past byte 8;
      // bytes above 127 must sort after the others.
      for (std::size_t b = 0; b < length; ++b) {
        bytes += static_cast<char>(b < 9 ? "A\xE9 "[random() % 3] : static_cast<char>(random() % 256));
      }
    }
    write_file(dir / "FILE.IDX", bytes);
    sort_record_file(dir / "FILE.IDX", length);
    std::vector<std::string> expected = records_of(bytes, length);
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
      });
    });
    EXPECT_EQ(records_of(read_file(dir / "FILE.IDX"), length), expected) << "record length " << length;
  }
}

TEST(Zksort, RefusesAndLeavesTheFileAsItWas) {
  TempDirectory dir;
  write_file(dir / "ODD.IDX", std::string(33, 'x'));
  EXPECT_THROW(sort_record_file(dir / "ODD.IDX", 16), PlatformError);
  EXPECT_THROW(sort_record_file(dir / "ODD.IDX", 0), PlatformError);
  EXPECT_EQ(read_file(dir / "ODD.IDX"), std::string(33, 'x'));
  EXPECT_THROW(sort_record_file(dir / "MISSING.IDX", 16), PlatformError);
  EXPECT_FALSE(std::filesystem::exists(dir / "MISSING.IDX"));

  // The sorted file cannot be written: the file to sort stays as it was.
  write_file(dir / "BLOCKED.IDX", "BA");
  std::filesystem::create_directories(dir / "BLOCKED.IDX.NEW" / "in the way");
  EXPECT_THROW(sort_record_file(dir / "BLOCKED.IDX", 1), PlatformError);
  EXPECT_EQ(read_file(dir / "BLOCKED.IDX"), "BA");
}

// Neither the file to sort nor a work file in the way may hold the sort on
// a FIFO that nothing writes to or reads from.
TEST(Zksort, RefusesAFifoWithoutWaitingOnIt) {
  TempDirectory dir;
  ASSERT_EQ(::mkfifo((dir / "FIFO.IDX").c_str(), 0600), 0);
  try {
    sort_record_file(dir / "FIFO.IDX", 16);
    ADD_FAILURE() << "a FIFO was sorted";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.what(), "sort file " + (dir / "FIFO.IDX").string() + ": it is a FIFO, not a regular file");
  }

  write_file(dir / "WAY.IDX", "BA");
  ASSERT_EQ(::mkfifo((dir / "WAY.IDX.NEW").c_str(), 0600), 0);
  EXPECT_THROW(sort_record_file(dir / "WAY.IDX", 1), PlatformError);
  EXPECT_EQ(read_file(dir / "WAY.IDX"), "BA");
}

TEST(Zksort, AnEmptyFileStaysEmpty) {
  TempDirectory dir;
  write_file(dir / "EMPTY.RDX", "");
  sort_record_file(dir / "EMPTY.RDX", 18);
  EXPECT_EQ(read_file(dir / "EMPTY.RDX"), "");
}

// A kill between a sort request and the program that reads it: the next
// start sorts again whatever the request asks to have sorted, and leaves the
// request for the program it names.
TEST(FinishInterruptedSort, SortsAgainOnlyWhatARequestLeftBehindAsksFor) {
  struct Case {
    SortHandoffRecord request;
    bool sorted;
  };
  const Case cases[] = {
      {{"TOOLMENU", '3', "ZKR04901.RDX", 2}, true},
      {{"TOOLMENU", '2', "TOOLMENU", 0}, false},
      {{"TOOLMENU", ' ', "", 19}, false},
      {{"TOOLMENU", '3', "../ZKR04901.RDX", 2}, false},
      {{"TOOLMENU", '3', "ZKR04901.RDX", 2.5}, false},
      {{"TOOLMENU", '3', "MISSING.RDX", 2}, false},
      {{"TOOLMENU", '3', "ZKR04901.RDX", 4}, false},
      {{"ZKSORT", '3', "ZKR04901.RDX", 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.sort_file_name);
    TempDirectory dir;
    write_file(dir / "ZKR04901.RDX", "CCAABB");
    write_sort_handoff(dir.path(), c.request);
    const std::string request = read_file(dir / "ZKSORTK.DAT");
    finish_interrupted_sort(dir.path());
    EXPECT_EQ(read_file(dir / "ZKR04901.RDX"), c.sorted ? "AABBCC" : "CCAABB");
    EXPECT_EQ(read_file(dir / "ZKSORTK.DAT"), request);
    EXPECT_FALSE(std::filesystem::exists(dir / "MISSING.RDX"));
  }
  TempDirectory nothing_asked;
  write_file(nothing_asked / "ZKR04901.RDX", "CCAABB");
  finish_interrupted_sort(nothing_asked.path());
  EXPECT_EQ(read_file(nothing_asked / "ZKR04901.RDX"), "CCAABB");
}

}  // namespace
}  // namespace firedesk
