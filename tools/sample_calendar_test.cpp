/*
 * Pins the sample calendar at its edges: leap years, the change of century, and the passing of
 * midnight, month end and year end.
 */
#include "tools/sample_calendar.h"

#include <gtest/gtest.h>

namespace firedesk {
namespace {

TEST(SampleCalendar, CountsDaysTheWayTheMonthEndDoes) {
  EXPECT_EQ(days_in_month(2, 84), 29);
  // Year 0 stands for 2000, a leap year in the Gregorian calendar too, so the simple division by 4
  // agrees with it.
  EXPECT_EQ(days_in_month(2, 0), 29);
  EXPECT_EQ(days_in_month(2, 85), 28);
  EXPECT_EQ(days_in_month(4, 85), 30);
  EXPECT_EQ(days_in_month(12, 85), 31);
}

TEST(SampleCalendar, KnowsTheDayOfTheWeek) {
  const struct {
    int month, day, year, day_of_week;
  } cases[] = {
      {3, 1, 86, 7},    // Saturday
      {7, 4, 88, 2},    // Monday
      {1, 1, 0, 7},     // Saturday, 2000
      {2, 29, 84, 4},   // Wednesday
      {12, 25, 49, 7},  // Saturday, 2049
  };
  for (const auto& c : cases) {
    EXPECT_EQ((SampleTime{c.month, c.day, c.year, 0}.day_of_week()), c.day_of_week)
        << c.month << '/' << c.day << '/' << c.year;
  }
}

TEST(SampleCalendar, RunsOnIntoTheNextMonthAndYear) {
  const SampleTime leap = time_in(2, 84, 28L * MINUTES_PER_DAY + 61);
  EXPECT_EQ(leap.month, 2);
  EXPECT_EQ(leap.day, 29);
  EXPECT_EQ(leap.hhmm(), 101);
  const SampleTime march = time_in(2, 85, 28L * MINUTES_PER_DAY);
  EXPECT_EQ(march.month, 3);
  EXPECT_EQ(march.day, 1);
  // December takes 31 of the 32 days, the month wraps to 1 and the year from 99 to 0; the day left
  // over makes it 2 January.
  const SampleTime new_year = time_in(12, 99, 32L * MINUTES_PER_DAY + 23 * 60 + 59);
  EXPECT_EQ(new_year.month, 1);
  EXPECT_EQ(new_year.day, 2);
  EXPECT_EQ(new_year.year, 0);
  EXPECT_EQ(new_year.hhmm(), 2359);
  // The day index has to run on without a gap where the two-digit year falls back from 99 to 0.
  EXPECT_EQ(time_in(12, 99, 31L * MINUTES_PER_DAY).day_index() + 1, new_year.day_index());
}

TEST(SampleCalendar, TimesOfDayStartAgainAtMidnight) {
  EXPECT_EQ(hhmm_after(23 * 60 + 50, 15), 5);
  EXPECT_EQ(hhmm_after(8 * 60, 75), 915);
}

}  // namespace
}  // namespace firedesk
