#pragma once

namespace firedesk {

// The calendar of the sample months: dates of two-digit years, as the
// incident records keep them.
inline constexpr int MINUTES_PER_DAY = 24 * 60;

// February has 29 days when the two-digit year divides by 4, as the month
// end counts them.
int days_in_month(int month, int year);

// A moment of a sample month.
struct SampleTime {
  int month = 1;
  int day = 1;
  int year = 0;  // two digits
  int minute_of_day = 0;

  int hhmm() const { return minute_of_day / 60 * 100 + minute_of_day % 60; }
  // 1 Sunday to 7 Saturday, the years 50 to 99 taken as 1950 to 1999 and 00
  // to 49 as 2000 to 2049.
  int day_of_week() const;
  // Days counted on from a fixed day, for the rotation of shifts.
  long day_index() const;
};

// The moment `minutes` after midnight at the start of the first of the
// month, running on into the months (and years) after it.
SampleTime time_in(int month, int year, long minutes);

// The time of day, hhmm, `minutes` after `minute_of_day` (past midnight it
// starts again from 0000).
int hhmm_after(int minute_of_day, int minutes);

}  // namespace firedesk
