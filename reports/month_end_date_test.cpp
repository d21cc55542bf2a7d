#include "reports/month_end_date.h"

#include <gtest/gtest.h>

namespace firedesk {
namespace {

TEST(MonthEndDate, IsTheLastDayOfTheEnteredMonth) {
  struct Case {
    int month, year, expected;
  };
  const Case cases[] = {
      {1, 86, 860131},  {3, 86, 860331}, {4, 85, 850430}, {6, 85, 850630}, {9, 85, 850930}, {11, 85, 851130},
      {12, 99, 991231}, {2, 85, 850228}, {2, 84, 840229}, {2, 0, 229},     {7, 86, 860731}, {8, 86, 860831},
  };
  for (const Case& c : cases) EXPECT_EQ(month_end_date(c.month, c.year), c.expected) << c.month << "/" << c.year;
}

}  // namespace
}  // namespace firedesk
