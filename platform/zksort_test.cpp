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
// start sorts again whatever a request of the suite asks to have sorted,
// and leaves the request for the program it names. A request that no
// program of the suite makes stops the start and changes nothing.
TEST(FinishInterruptedSort, SortsAgainOnlyWhatARequestOfTheSuiteAsksFor) {
  enum class Outcome { sorted, left, refused };
  struct Case {
    SortHandoffRecord request;
    Outcome outcome;
  };
  const Case cases[] = {
      {{"TOOLMENU", '3', "ZKR04901.RDX", 23}, Outcome::sorted},
      {{"TOOLMENU", '3', "zkr04901.rdx", 23}, Outcome::sorted},
      {{"TOOLMENU", '2', "TOOLMENU", 0}, Outcome::left},
      {{"TOOLMENU", ' ', "", 19}, Outcome::left},
      {{"XXXXXXXX", 'X', "XXXXXXXX", 0}, Outcome::left},
      // A request of the suite whose file is missing or not of whole
      // records is left to the program that reads the file.
      {{"CALLLIST", '0', "ZKR04001.RDX", 18}, Outcome::left},
      {{"SUMUPDAT", '0', "ZKR04007.RDX", 17}, Outcome::left},
      {{"CALLLIST", '0', "ZKR04001.DAT", 1}, Outcome::refused},
      {{"TOOLMENU", '3', "ZKR04901.RDX", 1}, Outcome::refused},
      {{"TOOLMENU", '3', "ZKR04901.RDX", 0}, Outcome::refused},
      {{"TOOLMENU", '3', "ZKR04901.RDX", 2.5}, Outcome::refused},
      {{"TOOLMENU", '3', "../ZKR04901.RDX", 23}, Outcome::refused},
      {{"TOOLMENU", '3', "MISSING.RDX", 23}, Outcome::refused},
      {{"CALLLIST", '0', "ZKR04901.RDX", 23}, Outcome::refused},
      {{"ZKSORT", '3', "ZKR04901.RDX", 23}, Outcome::refused},
  };
  const std::string unsorted = std::string(23, 'C') + std::string(23, 'A') + std::string(23, 'B');
  const std::string sorted = std::string(23, 'A') + std::string(23, 'B') + std::string(23, 'C');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.next_program + " " + c.request.sort_file_name);
    TempDirectory dir;
    write_file(dir / "ZKR04901.RDX", unsorted);
    write_file(dir / "ZKR04001.DAT", "BA");
    write_file(dir / "ZKR04007.RDX", std::string(20, 'x'));
    write_sort_handoff(dir.path(), c.request);
    const std::string request = read_file(dir / "ZKSORTK.DAT");
    if (c.outcome == Outcome::refused) {
      try {
        finish_interrupted_sort(dir.path());
        ADD_FAILURE() << "the request was taken";
      } catch (const PlatformError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("ZKSORTK.DAT: ")) << error.what();
        EXPECT_TRUE(std::string(error.what()).ends_with("; nothing was sorted (remove ZKSORTK.DAT to start afresh)"))
            << error.what();
      }
    } else {
      finish_interrupted_sort(dir.path());
    }
    EXPECT_EQ(read_file(dir / "ZKR04901.RDX"), c.outcome == Outcome::sorted ? sorted : unsorted);
    EXPECT_EQ(read_file(dir / "ZKR04001.DAT"), "BA");
    EXPECT_EQ(read_file(dir / "ZKR04007.RDX"), std::string(20, 'x'));
    EXPECT_EQ(read_file(dir / "ZKSORTK.DAT"), request);
    EXPECT_FALSE(std::filesystem::exists(dir / "MISSING.RDX"));
    EXPECT_FALSE(std::filesystem::exists(dir / "ZKR04001.RDX"));
  }
  TempDirectory nothing_asked;
  write_file(nothing_asked / "ZKR04901.RDX", unsorted);
  finish_interrupted_sort(nothing_asked.path());
  EXPECT_EQ(read_file(nothing_asked / "ZKR04901.RDX"), unsorted);
}

TEST(SortRequestProblem, SaysWhyARequestIsRefused) {
  const struct {
    SortHandoffRecord request;
    const char* problem;
  } cases[] = {
      {{"CALLLIST", '0', "ZKR04001.DAT", 1},
       "no program of the suite has ZKR04001.DAT sorted in records of 1 byte and then starts CALLLIST"},
      {{"REPORTER", 'X', "ZKR04001.IDX", 16},
       "no program of the suite has ZKR04001.IDX sorted in records of 16 bytes and then starts REPORTER"},
      {{"DELREPRT", '1', "LETTER.DOC", 16}, "\"LETTER.DOC\" is no file of the suite"},
      {{"DELREPRT", '1', "A/ZKR04001.IDX", 16}, "\"A/ZKR04001.IDX\" is not a file of the data directory"},
  };
  for (const auto& c : cases) EXPECT_EQ(sort_request_problem(c.request).value_or("accepted"), c.problem);
  EXPECT_EQ(sort_request_problem({"DELREPRT", '1', "zkr04001.idx", 16}), std::nullopt);
}

}  // namespace
}  // namespace firedesk
