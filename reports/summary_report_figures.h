#pragma once

#include <string>

namespace firedesk {

// The arithmetic of the monthly summary reports. Every figure is read from
// the report summary file; the reports only divide, cut and format.

// The share of `part` in `whole` in percent, cut (never rounded) to a tenth:
// 2 of 3 is 66.6. A whole that is not greater than 0 gives 0.
double percentage_of(double part, double whole);

// Minutes per call, the quotient as it stands: 0 when there are no calls
// (`calls` not greater than 0). The calls-per-shift report prints it through
// its mask, which rounds it (12.5 prints 13).
double average_minutes(double minutes, double calls);

// The same quotient cut to whole minutes, as the response time and out of
// service reports print it (12.5 prints 12).
double whole_average_minutes(double minutes, double calls);

// A number of minutes as hours and minutes, 8 characters: the whole hours
// right-aligned in 5 (a 0 below one hour), ":", the rest as 2 digits. 125
// minutes are "    2:05". A fraction of a minute is cut; hours too many for
// 5 characters are printed whole and widen the text.
std::string hours_and_minutes(double minutes);

}  // namespace firedesk
