/*
 * Does the date arithmetic of the sample months by turning two-digit years into full ones,
 * counting days from a fixed March, and walking minutes forward month by month.
 */
#include "tools/sample_calendar.h"

#include <array>
#include <cstddef>

namespace firedesk {

namespace {

int full_year(int year) { return year < 50 ? 2000 + year : 1900 + year; }

// Days from 1 March of the year 0 of the proleptic Gregorian calendar.
long day_number(int year, int month, int day) {
  const int y = full_year(year) - (month <= 2 ? 1 : 0);
  const int era = y / 400;
  const int year_of_era = y - era * 400;
  // The month counts from March as 0, which puts the leap day at the end of the year. January is
  // then 10, and (153 * 10 + 2) / 5 = 306, the days from March through December.
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097L + day_of_era;
}

}  // namespace

int days_in_month(int month, int year) {
  static constexpr std::array<int, 12> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && year % 4 == 0) return 29;
  return DAYS.at(static_cast<std::size_t>(month - 1));
}

// 1 March of the year 0 was a Wednesday.
int SampleTime::day_of_week() const { return static_cast<int>((day_index() + 3) % 7) + 1; }

long SampleTime::day_index() const { return day_number(year, month, day); }

SampleTime time_in(int month, int year, long minutes) {
  SampleTime time{month, 1, year, static_cast<int>(minutes % MINUTES_PER_DAY)};
  long days = minutes / MINUTES_PER_DAY;
  // Takes off whole months while the days reach past the end of the current one: 28 days from 1
  // February 85 leave 0 days and give 1 March.
  while (days >= days_in_month(time.month, time.year) - time.day + 1) {
    days -= days_in_month(time.month, time.year) - time.day + 1;
    time.day = 1;
    if (++time.month > 12) {
      time.month = 1;
      time.year = (time.year + 1) % 100;
    }
  }
  time.day += static_cast<int>(days);
  return time;
}

int hhmm_after(int minute_of_day, int minutes) {
  const int later = (minute_of_day + minutes) % MINUTES_PER_DAY;
  return later / 60 * 100 + later % 60;
}

}  // namespace firedesk
