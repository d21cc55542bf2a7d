#include "utilities/backrest_files.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace firedesk {
namespace {

TEST(BackrestFiles, EachFileWithItsDisketteNameTitleColumnAndIndex) {
  const struct {
    int number;
    std::string_view backup_name;
    int title_column;
    std::size_t index_record_length;  // 0: no index
    bool counted;
  } cases[] = {
      {1, "ZKR04001.BUP", 33, 16, true},  {2, "ZKR04002.BUP", 32, 19, true},  {3, "ZKR04003.BUP", 37, 19, true},
      {4, "ZKR04004.BUP", 30, 19, true},  {5, "ZKR04010.BUP", 34, 0, false},  {6, "HSTY4001.BUP", 30, 16, false},
      {7, "HSTY4002.BUP", 29, 19, false}, {8, "HSTY4004.BUP", 32, 19, false},
  };
  for (const auto& c : cases) {
    const BackedUpFile& file = backed_up_file(c.number);
    EXPECT_EQ(file.number, c.number);
    EXPECT_EQ(backup_file_name(file), c.backup_name) << c.number;
    EXPECT_EQ(title_column(file.title), c.title_column) << file.title;
    EXPECT_EQ(file.has_index() ? file.key_length + 8 : 0, c.index_record_length) << c.number;
    EXPECT_EQ(file.count_value.has_value(), c.counted) << c.number;
  }
  EXPECT_EQ(backed_up_file(3).count_value, EntryCountValue::comment_count);
}

TEST(BackrestFiles, OnlyFilesOneToEight) {
  for (int number : {0, 9, -1}) EXPECT_THROW(backed_up_file(number), std::out_of_range) << number;
}

}  // namespace
}  // namespace firedesk
