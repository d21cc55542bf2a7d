#include "foundation/index_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;

TEST(IndexEntry, EncodesKeyRecordNumberAndBlanks) {
  EXPECT_EQ(encode_index_entry({"12345", 42}, 8), "12345   000042  ");
  EXPECT_EQ(encode_index_entry({"ABCDEFGHIJ", 7}, 8), "ABCDEFGH000007  ");
  EXPECT_EQ(encode_index_entry({"", 999999}, 3), "   999999  ");
  EXPECT_EQ(encode_index_entry({"K", 0}, 1), "K000000  ");
  EXPECT_THROW(encode_index_entry({"K", 1000000}, 1), std::out_of_range);
}

TEST(IndexEntry, DecodesRecordNumbersLeniently) {
  struct Case {
    std::string digits;
    std::uint32_t record_number;
  };
  const Case cases[] = {
      {"000042", 42}, {"999999", 999999}, {"    42", 42}, {"  4 2 ", 4},          {"42abcd", 42},
      {"ABCDEF", 0},  {"-00003", 0},      {"      ", 0},  {"\xff\x01\x02zz9", 0}, {"+12345", 0},
  };
  for (const Case& c : cases) {
    const std::string bytes = "KEY" + c.digits + "  ";
    EXPECT_EQ(decode_index_entry(bytes, 3), (IndexEntry{"KEY", c.record_number})) << c.digits;
    EXPECT_EQ(decode_index_record_number(bytes, 3), c.record_number) << c.digits;
  }
  EXPECT_THROW(decode_index_record_number("AB  00001", 4), std::invalid_argument);
  EXPECT_EQ(decode_index_entry("AB  000012", 4), (IndexEntry{"AB  ", 12})) << "the unused bytes may be absent";
  EXPECT_THROW(decode_index_entry("AB  00001", 4), std::invalid_argument);
  const IndexEntry entry{"ZKR 0042", 123456};
  EXPECT_EQ(decode_index_entry(encode_index_entry(entry, 8), 8), entry);
}

// An index held in memory that notes which entries the search reads.
struct ProbedIndex {
  std::vector<std::string> keys;  // entry i is keys[i - 1], record number 100 + i
  std::vector<std::uint32_t> probes;

  IndexSearchResult find(std::string_view key) {
    probes.clear();
    return find_index_entry(static_cast<std::uint32_t>(keys.size()), key, [this](std::uint32_t entry_number) {
      probes.push_back(entry_number);
      EXPECT_GE(entry_number, 1u);
      EXPECT_LE(entry_number, keys.size());
      return IndexEntry{keys.at(entry_number - 1), 100 + entry_number};
    });
  }
};

TEST(FindIndexEntry, ProbesEntriesInTheFixedOrder) {
  struct Case {
    std::vector<std::string> keys;
    std::string key;
    std::uint32_t found_entry;  // 0: not found
    std::vector<std::uint32_t> probes;
  };
  const std::vector<std::string> five = {"A", "C", "E", "G", "I"};
  const Case cases[] = {
      {{}, "A", 0, {}},
      {{"M"}, "M", 1, {1}},
      {{"M"}, "A", 0, {1}},
      {{"M"}, "Z", 0, {1, 1}},  // one entry: the loop is never entered
      {five, "E", 3, {1, 5, 2, 3}},
      {five, "F", 0, {1, 5, 2, 3, 4, 3}},
      {five, "A", 1, {1}},
      {five, "I", 5, {1, 5}},
      {five, "0", 0, {1}},
      {five, "J", 0, {1, 5}},
      {five, "C", 2, {1, 5, 2}},
      {five, "G", 4, {1, 5, 2, 3, 4}},
      {five, "B", 0, {1, 5, 2, 1}},
      {{"B", "D"}, "C", 0, {1, 2, 1}},
      {{"B", "D"}, "D", 2, {1, 2}},
      // Bytes order as unsigned characters: 0xE9 sorts after "Z".
      {{"A", "Z", "\xE9"}, "\xE9", 3, {1, 3}},
      {{"A", "Z", "\xE9"}, "Z", 2, {1, 3, 1, 2}},
      // A prefix sorts before the longer text, so an unpadded key misses.
      {{"AB", "ABC", "ABD"}, "ABC", 2, {1, 3, 1, 2}},
      {{"123     ", "456     "}, "123", 0, {1}},
  };
  for (const Case& c : cases) {
    ProbedIndex index{c.keys, {}};
    const IndexSearchResult result = index.find(c.key);
    const IndexSearchResult expected = c.found_entry == 0 ? IndexSearchResult{false, result.record_number}
                                                          : IndexSearchResult{true, 100 + c.found_entry};
    EXPECT_EQ(result, expected) << c.key << " among " << c.keys.size();
    EXPECT_EQ(index.probes, c.probes) << c.key << " among " << c.keys.size();
  }
}

TEST(FindIndexEntry, FindsEveryKeyOfRandomIndexesInFewReads) {
  std::mt19937 random(20240917);
  std::vector<std::uint32_t> sizes;
  for (std::uint32_t n = 1; n <= 300; ++n) sizes.push_back(n);
  for (std::uint32_t n : {511u, 512u, 513u, 1000u, 4095u, 4096u, 4097u, 65537u, 100000u}) sizes.push_back(n);

  for (std::uint32_t n : sizes) {
    // Keys are even numbers, so every odd number (and those below and above)
    // is absent.
    std::set<std::uint32_t> chosen;
    while (chosen.size() < n) chosen.insert(2 + 2 * static_cast<std::uint32_t>(random() % (4 * n)));
    ProbedIndex index;
    std::vector<std::uint32_t> numbers(chosen.begin(), chosen.end());
    auto key_of = [](std::uint32_t number) {
      char text[16];
      std::snprintf(text, sizeof text, "%08u", number);
      return std::string(text);
    };
    for (std::uint32_t number : numbers) index.keys.push_back(key_of(number));

    // ceil(log2 n) + 3: the first pass through the loop may read entry 1
    // again, and a miss may cost one read after the range has closed.
    std::size_t max_reads = 3;
    while ((std::uint64_t{1} << (max_reads - 3)) < n) ++max_reads;
    const std::uint32_t step = n > 1000 ? n / 500 : 1;
    for (std::uint32_t i = 0; i < n; i += step) {
      const IndexSearchResult present = index.find(key_of(numbers[i]));
      ASSERT_EQ(present, (IndexSearchResult{true, 101 + i})) << "entry " << i + 1 << " of " << n;
      ASSERT_LE(index.probes.size(), max_reads) << "entry " << i + 1 << " of " << n;
      for (std::uint32_t absent : {numbers[i] - 1, numbers[i] + 1}) {
        ASSERT_FALSE(index.find(key_of(absent)).found) << absent << " among " << n;
        ASSERT_LE(index.probes.size(), max_reads) << absent << " among " << n;
      }
    }
    ASSERT_FALSE(index.find(key_of(0)).found);
    ASSERT_FALSE(index.find(key_of(99999999)).found);
  }
}

TEST(FindIndexEntry, DuplicateKeysFindOneOfTheirEntries) {
  ProbedIndex index{{"A", "B", "B", "B", "C"}, {}};
  const IndexSearchResult result = index.find("B");
  EXPECT_TRUE(result.found);
  EXPECT_GE(result.record_number, 102u);
  EXPECT_LE(result.record_number, 104u);
  ProbedIndex same{{"B", "B", "B"}, {}};
  EXPECT_EQ(same.find("B"), (IndexSearchResult{true, 101}));
  EXPECT_FALSE(same.find("C").found);
  EXPECT_FALSE(same.find("A").found);
}

TEST(FindIndexEntry, SelfContradictingReaderStaysInRangeAndEnds) {
  // A file rewritten during a search answers differently each time; the
  // search must still read only entries 1 to n and come to an end.
  std::mt19937 random(7);
  const char* keys[] = {"A", "B", "C"};
  for (std::uint32_t n : {1u, 2u, 3u, 5u, 17u, 1000u}) {
    for (int round = 0; round < 300; ++round) {
      std::size_t reads = 0;
      find_index_entry(n, "B", [&](std::uint32_t entry_number) {
        ++reads;
        EXPECT_GE(entry_number, 1u);
        EXPECT_LE(entry_number, n);
        if (reads > 2 * static_cast<std::size_t>(n) + 2) throw std::runtime_error("the search does not end");
        return IndexEntry{keys[random() % 3 == 0 ? 1 : random() % 2 * 2], entry_number};
      });
    }
  }
}

class IndexFileTest : public ::testing::Test {
 protected:
  // Index entries keyed "K01" ... for records 10, 20, ...
  RecordFile make_index(std::uint32_t entries) {
    RecordFile index(directory_ / "TEST.IDX", index_record_length(3));
    for (std::uint32_t i = 1; i <= entries; ++i) {
      index.write(i, encode_index_entry({"K" + std::to_string(10 + i), 10 * i}, 3));
    }
    return index;
  }
  TempDirectory directory_;
};

TEST_F(IndexFileTest, SearchesTheFileUpToItsEntryCount) {
  RecordFile index = make_index(5);
  EXPECT_EQ(find_index_entry(index, 5, "K13", 3), (IndexSearchResult{true, 30}));
  EXPECT_EQ(index.reads(), 4u);
  EXPECT_EQ(find_index_entry(index, 5, "K15", 3), (IndexSearchResult{true, 50}));
  EXPECT_FALSE(find_index_entry(index, 5, "K16", 3).found);
  // The entry count, not the file length, bounds the search.
  EXPECT_FALSE(find_index_entry(index, 4, "K15", 3).found);
  EXPECT_FALSE(find_index_entry(index, 0, "K11", 3).found);
  EXPECT_THROW(find_index_entry(index, 5, "K13", 4), std::invalid_argument);
}

TEST_F(IndexFileTest, FileShorterThanItsEntryCountIsAPlatformError) {
  RecordFile index = make_index(5);
  for (std::uint32_t count : {6u, 1000u}) {
    try {
      find_index_entry(index, count, "K13", 3);
      ADD_FAILURE() << "no PlatformError for " << count << " entries";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find("shorter than its entry count"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("TEST.IDX"), std::string::npos) << error.what();
    }
  }
  RecordFile empty = RecordFile::create_empty(directory_ / "EMPTY.IDX", 11);
  EXPECT_THROW(find_index_entry(empty, 1, "K11", 3), PlatformError);
}

TEST_F(IndexFileTest, FoundEntryWithoutARecordNumberIsAPlatformError) {
  RecordFile index = make_index(3);
  index.write(2, "K12ABCDEF  ");
  EXPECT_THROW(find_index_entry(index, 3, "K12", 3), PlatformError);
  EXPECT_EQ(find_index_entry(index, 3, "K13", 3), (IndexSearchResult{true, 30}));
}

}  // namespace
}  // namespace firedesk
