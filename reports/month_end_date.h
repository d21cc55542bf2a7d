#pragma once

namespace firedesk {

// The last day of a month of a two-digit year: 31, 30, or for February 29
// in a year that divides by 4 (there is no century) and 28 otherwise. A month
// outside 1 to 12 has 31 days, as the month-end date check allows.
int last_day_of_month(int month, int year);

// The month-end date as the number yymmdd that incident dates are compared
// with: the entered month and year with the month's last day, whatever day
// was typed (03/05/86 gives 860331).
int month_end_date(int month, int year);

}  // namespace firedesk
