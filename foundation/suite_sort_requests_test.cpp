#include "foundation/suite_sort_requests.h"

#include <gtest/gtest.h>

namespace firedesk {
namespace {

TEST(SuiteSortRequests, EveryRequestOfTheSuiteIsOneAndNoNearMiss) {
  const SortHandoffRecord made_by_the_suite[] = {
      {"DELREPRT", '1', "ZKR04001.IDX", 16},
      {"DELREPRT", '2', "ZKR04002.IDX", 19},
      {"DELREPRT", '3', "ZKR04003.IDX", 19},
      {"DELREPRT", '4', "ZKR04004.IDX", 19},
      {"BACKREST", '1', "ZKR04001.IDX", 16},
      {"BACKREST", '2', "ZKR04002.IDX", 19},
      {"BACKREST", '3', "ZKR04003.IDX", 19},
      {"BACKREST", '4', "ZKR04004.IDX", 19},
      {"BACKREST", '6', "HSTY4001.IDX", 16},
      {"BACKREST", '7', "HSTY4002.IDX", 19},
      {"BACKREST", '8', "HSTY4004.IDX", 19},
      {"CALLLIST", '0', "ZKR04001.RDX", 18},
      {"SUMUPDAT", '0', "ZKR04007.RDX", 17},
      {"TOOLMENU", '3', "ZKR04901.RDX", 23},
      {"YTDPURGE", '1', "HSTY4001.IDX", 16},
      {"YTDPURGE", '2', "HSTY4002.IDX", 19},
      {"TOOLMENU", ' ', "HSTY4004.IDX", 19},
      // A department's files copied from an old disk are often in lower case.
      {"CALLLIST", '0', "zkr04001.rdx", 18},
  };
  for (const SortHandoffRecord& request : made_by_the_suite) {
    EXPECT_TRUE(is_suite_sort_request(request)) << request.next_program << " " << request.sort_file_name;
    EXPECT_FALSE(asks_for_no_sort(request)) << request.next_program << " " << request.sort_file_name;
  }
  const SortHandoffRecord near_misses[] = {
      {"CALLLIST", '0', "ZKR04001.DAT", 1},     // the incident file, byte by byte
      {"DELREPRT", '1', "ZKR04001.IDX", 19},    // the right file, the wrong length
      {"DELREPRT", '2', "ZKR04002.IDX", 16},    //
      {"DELREPRT", '1', "ZKR04001.IDX", 16.5},  //
      {"DELREPRT", '1', "ZKR04001.DAT", 16},    // the data file in place of its index
      {"DELREPRT", '1', "./ZKR04001.IDX", 16},  // path separators
      {"DELREPRT", '1', "A:\\ZKR04001.IDX", 16}, {"DELREPRT", '1', "ZKR04001.IDX ", 16},
      {"DELREPRT", '1', "ZKR06401.IDX", 16},  // an index of the suite that no program has sorted
      {"REPORTER", '0', "ZKR04001.IDX", 16},  // a request no program makes for this program
      {"FRONTDSK", '0', "ZKR04001.IDX", 16},     {"CALLLIST", '0', "ZKR04007.RDX", 17},
      {"calllist", '0', "ZKR04001.RDX", 18},     {"TOOLMENU", '3', "ZKR04901.RDX", 0},
  };
  for (const SortHandoffRecord& request : near_misses) {
    EXPECT_FALSE(is_suite_sort_request(request)) << request.next_program << " " << request.sort_file_name;
  }
}

TEST(SuiteSortRequests, TheReturnsToAMenuAskForNoSort) {
  struct Case {
    SortHandoffRecord record;
    bool no_sort;
  };
  const Case cases[] = {
      {{"TOOLMENU", '2', "TOOLMENU", 0}, true},   {{"TOOLMENU", '1', "TOOLMENU", 0}, true},
      {{"XXXXXXXX", 'X', "XXXXXXXX", 0}, true},   {{"TOOLMENU", ' ', "", 19}, true},
      {{"REPORTER", 'X', "", 0}, true},           {{"TOOLMENU", '2', "ZKR04901.RDX", 0}, false},
      {{"TOOLMENU", ' ', "", 16}, false},         {{"REPORTER", ' ', "", 19}, false},
      {{"TOOLMENU", '2', "TOOLMENU", 19}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(asks_for_no_sort(c.record), c.no_sort)
        << c.record.next_program << " " << c.record.sort_file_name << " " << c.record.sort_record_length;
  }
}

}  // namespace
}  // namespace firedesk
