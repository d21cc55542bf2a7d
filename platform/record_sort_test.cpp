#include "platform/record_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace firedesk {
namespace {

// The order the sort must give: records ordered by memcmp of their bytes,
// equal records kept in the order they came (which no one can tell apart,
// as they are the same bytes).
std::string stably_sorted(const std::string& bytes, std::size_t length) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at < bytes.size(); at += length) records.push_back(bytes.substr(at, length));
  std::stable_sort(records.begin(), records.end(), [length](const std::string& a, const std::string& b) {
    return std::memcmp(a.data(), b.data(), length) < 0;
  });
  std::string sorted;
  for (const std::string& record : records) sorted += record;
  return sorted;
}

struct Records {
  const char* name;
  std::size_t count;
  std::size_t length;
  std::string alphabet;  // the bytes drawn from; few of them make many equal keys
  std::size_t shared;    // leading bytes that every record has the same
};

void PrintTo(const Records& records, std::ostream* out) { *out << records.name; }

class SortFixedRecords : public ::testing::TestWithParam<Records> {};

TEST_P(SortFixedRecords, GivesTheOrderOfAStableSortByMemcmp) {
  const Records& records = GetParam();
  std::mt19937 random(17);
  std::string bytes;
  for (std::size_t i = 0; i < records.count; ++i) {
    for (std::size_t b = 0; b < records.length; ++b) {
      bytes += b < records.shared ? 'Y' : records.alphabet[random() % records.alphabet.size()];
    }
  }
  std::string sorted(bytes.size(), '\0');
  sort_fixed_records(bytes.data(), records.count, records.length, sorted.data());
  EXPECT_EQ(sorted, stably_sorted(bytes, records.length));
}

const std::string EVERY_BYTE = [] {
  std::string all;
  for (int value = 0; value < 256; ++value) all += static_cast<char>(value);
  return all;
}();

// Sizes on both sides of the point where a bucket is no longer split but
// put in order by insertion, records longer and shorter than a word, bytes
// above 127 (which come after the others), and records that agree on long
// runs of bytes or are wholly the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortFixedRecords,
    ::testing::Values(Records{"OneRecord", 1, 16, "AB", 0}, Records{"TwoRecords", 2, 16, "AB", 0},
                      Records{"BelowInsertionLimit", 31, 16, EVERY_BYTE, 0},
                      Records{"AtInsertionLimit", 32, 5, "AB", 0}, Records{"AboveInsertionLimit", 33, 5, "AB", 0},
                      Records{"SingleBytes", 5000, 1, "Z\x01\xE9\x80 ", 0},
                      Records{"ManyEqualKeys", 20000, 3, "AB\xFF", 0},
                      Records{"IndexEntries", 50000, 16, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0},
                      Records{"EveryByteValue", 20000, 19, EVERY_BYTE, 0},
                      Records{"LongSharedPrefix", 3000, 300, "\x7F\x80", 290},
                      Records{"AllTheSame", 1000, 40, "Q", 0}),
    [](const ::testing::TestParamInfo<Records>& records) { return std::string(records.param.name); });

TEST(SortFixedRecordsAlone, NoRecordsOrNoLengthWritesNothing) {
  const std::string bytes = "BA";
  std::string sorted = "--";
  sort_fixed_records(bytes.data(), 0, 1, sorted.data());
  sort_fixed_records(bytes.data(), 2, 0, sorted.data());
  EXPECT_EQ(sorted, "--");
  sort_fixed_records(nullptr, 0, 16, nullptr);
}

}  // namespace
}  // namespace firedesk
