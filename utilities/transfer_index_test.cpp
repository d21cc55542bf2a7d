#include "utilities/transfer_index.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace firedesk {
namespace {

TEST(TransferIndex, EntryIsReportPartKindAndRecordNumber) {
  std::string line = "10ABCDE12345678";
  line += "03";
  line.resize(82, '.');
  EXPECT_EQ(transfer_sort_key(line), "ABCDE1234567810");
  EXPECT_EQ(encode_transfer_index_entry(line, 7), "ABCDE1234567810000007  ");
  EXPECT_EQ(encode_transfer_index_entry(line, 999999), "ABCDE1234567810999999  ");
  EXPECT_EQ(TRANSFER_INDEX_RECORD_LENGTH, 23u);

  // Sorted as bytes, entries order the lines by report, then by kind, then
  // by their place in the file.
  std::string other = line;
  other[0] = '0';
  EXPECT_LT(encode_transfer_index_entry(other, 9), encode_transfer_index_entry(line, 1));
  other[14] = '9';
  EXPECT_GT(encode_transfer_index_entry(other, 1), encode_transfer_index_entry(line, 9));
}

TEST(TransferIndex, RefusesWhatDoesNotFit) {
  EXPECT_THROW(encode_transfer_index_entry(std::string(82, '1'), 1000000), std::out_of_range);
  EXPECT_THROW(transfer_sort_key("10ABCDE1234567"), std::out_of_range);
}

}  // namespace
}  // namespace firedesk
